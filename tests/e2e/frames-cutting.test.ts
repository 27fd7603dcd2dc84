import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';
import { A4_H, doc, harness } from './frames/fixtures';

// Cutting a frame layer into pieces on real canvases, in Chromium and in WebKitGTK: each piece
// sits at its exact cell and holds the pixels the layer painted there.
let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

interface Piece {
  keys: string[];
  part: string;
  rect: number[];
  png: boolean;
  idOk: boolean;
  kind: string;
  role: string;
  rotation: number;
  opacity: number;
  natural: [number, number];
  mismatches: number;
  maxAlpha: number;
}
interface Split {
  pieces: Piece[];
  samples: [string, string][];
  unique: number;
}

const pieceKeys = ['id', 'kind', 'role', 'part', 'src', 'x', 'y', 'w', 'h', 'rotation', 'opacity'];
// Three layers: a frame image, an opaque image (second, inset 0.022) and a plain border (third).
const three = doc([{ source: '@bands' }, { source: '@solidA' }, { asset: 'solid' }]);

describe.each(engineNames)('frame cutting in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });
  const split = (opts: object) => engine.call<Split>(harness, 'splitPieces', opts);

  it('cuts the second of three layers into eight pieces at the grid’s cells, at its own inset', async () => {
    const r = await split({
      project: three,
      layerId: 'l1',
      cornersOnly: false,
      points: [
        [10, 10], [30, 40], [500, 20], [500, 40], [5, 700], [30, 700], [990, 700], [970, 700],
        [990, 1400], [970, 1380],
      ],
    });
    expect(r.pieces.map((p) => [p.part, ...p.rect])).toEqual([
      ['coin supérieur gauche', 0, 0, 320, 396],
      ['bord supérieur', 320, 0, 360, 396],
      ['coin supérieur droit', 680, 0, 320, 396],
      ['bord gauche', 0, 396, 320, 622],
      ['bord droit', 680, 396, 320, 622],
      ['coin inférieur gauche', 0, 1018, 320, 396],
      ['bord inférieur', 320, 1018, 360, 396],
      ['coin inférieur droit', 680, 1018, 320, 396],
    ]);
    for (const p of r.pieces) {
      expect(p.keys).toEqual(pieceKeys);
      expect(p).toMatchObject({ kind: 'image', role: 'frame-part', rotation: 0, opacity: 1, png: true, idOk: true, mismatches: 0 });
      expect(p.natural).toEqual([p.rect[2], p.rect[3]]);
    }
    expect(r.unique).toBe(8);
    // Transparent margins on the outer side (inset 22 × 31.1), the layer's own pixels inside.
    expect(r.samples).toEqual([
      ['coin supérieur gauche', '-'], ['coin supérieur gauche', 'A'],
      ['bord supérieur', '-'], ['bord supérieur', 'A'],
      ['bord gauche', '-'], ['bord gauche', 'A'],
      ['bord droit', '-'], ['bord droit', 'A'],
      ['coin inférieur droit', '-'], ['coin inférieur droit', 'A'],
    ]);
  });

  it('cuts a plain border: its pieces show the line', async () => {
    const r = await split({ project: three, layerId: 'l2', cornersOnly: false, points: [[40, 700], [51, 700], [62, 700]] });
    expect(r.pieces.every((p) => p.mismatches === 0)).toBe(true);
    expect(r.samples).toEqual([['bord gauche', '-'], ['bord gauche', 'C'], ['bord gauche', '-']]);
  });

  it('keeps four corners, and gives fully transparent pieces where the layer painted nothing', async () => {
    const corner = doc([{ source: '@corner' }]);
    const eight = await split({ project: corner, layerId: 'l0', cornersOnly: false });
    expect(eight.pieces.map((p) => [p.part, p.maxAlpha, p.mismatches])).toEqual([
      ['coin supérieur gauche', 255, 0],
      ['bord supérieur', 0, 0],
      ['coin supérieur droit', 0, 0],
      ['bord gauche', 0, 0],
      ['bord droit', 0, 0],
      ['coin inférieur gauche', 0, 0],
      ['bord inférieur', 0, 0],
      ['coin inférieur droit', 0, 0],
    ]);
    const four = await split({ project: three, layerId: 'l0', cornersOnly: true });
    expect(four.pieces.map((p) => [p.part, ...p.rect])).toEqual([
      ['coin supérieur gauche', 0, 0, 320, 396],
      ['coin supérieur droit', 680, 0, 320, 396],
      ['coin inférieur gauche', 0, 1018, 320, 396],
      ['coin inférieur droit', 680, 1018, 320, 396],
    ]);
    expect(four.pieces.every((p) => p.mismatches === 0 && p.maxAlpha === 255)).toBe(true);
  });

  it('cuts a landscape layer as it is drawn there, turned', async () => {
    const r = await split({
      project: doc([{ source: '@crown' }], 'paysage'),
      layerId: 'l0',
      cornersOnly: false,
      points: [[990, 100], [10, 100]],
    });
    expect(r.pieces.map((p) => p.rect[1])).toEqual([0, 0, 0, 198, 198, 509, 509, 509]);
    expect(r.pieces.map((p) => p.rect[3])).toEqual([198, 198, 198, 311, 311, 198, 198, 198]);
    expect(r.pieces.every((p) => p.mismatches === 0)).toBe(true);
    expect(r.samples).toEqual([['coin supérieur droit', 'A'], ['coin supérieur gauche', 'B']]);
  });

  it('ends the A5 bottom row at the 1419-pixel canvas edge', async () => {
    const r = await split({ project: doc([{ source: '@solidA' }], 'portrait', { width: 148, height: 210 }), layerId: 'l0', cornersOnly: true });
    expect(r.pieces.map((p) => p.rect)).toEqual([
      [0, 0, 320, 397], [680, 0, 320, 397], [0, 1022, 320, 397], [680, 1022, 320, 397],
    ]);
    expect(r.pieces.map((p) => p.natural[1])).toEqual([397, 397, 397, 397]);
  });

  it('detaches a whole layer as one piece covering the page exactly', async () => {
    const piece = await engine.call<Piece & { corner: string; middle: string }>(harness, 'wholePiece', {
      project: three,
      layerId: 'l1',
    });
    expect(piece).toMatchObject({ part: 'cadre entier', kind: 'image', role: 'frame-part', png: true, natural: [1000, 1414] });
    expect(piece.keys).toEqual(pieceKeys);
    expect(piece.rect).toEqual([0, 0, 1000, A4_H]);
    expect([piece.corner, piece.middle]).toEqual(['-', 'A']);
  });

  it('fails with the preload’s text when any image of the page cannot be decoded', async () => {
    const broken = `data:image/png;base64,${'iVBORw0KGgo'}${'A'.repeat(120)}`;
    const project = { ...three, items: [{ kind: 'image', src: '@broken' }] };
    expect(await engine.call<string>(harness, 'failingSplit', { project, layerId: 'l1' })).toBe(
      `Error: Image introuvable : ${broken.slice(0, 80)}`,
    );
  });
});
