import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';
import { A4_W, frameImageGeometry, layerInset, layerInsets, SOLID_3MM } from '../../ui/frames/testing/a4Geometry';
import { A4_H, A4_LANDSCAPE_H, bandRuns, doc, harness } from './frames/fixtures';
import type { Probe, Run } from './frames/harness';
import { expectRuns } from './frames/runs';

// Frame drawing read back pixel by pixel on real canvases, in Chromium and in WebKitGTK.
let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

const row = (y: number): Probe => ({ row: y });
const col = (x: number): Probe => ({ col: x });

describe.each(engineNames)('frames in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });

  const imageRuns = (image: string, thickness: number | undefined, probes: Probe[]) =>
    engine.call<{ runs: Run[][]; stateKept: boolean }>(harness, 'frameImageRuns', { image, w: A4_W, h: A4_H, thickness, probes });
  const layerRuns = (opts: object) => engine.call<Run[][]>(harness, 'layerRuns', opts);

  // The opaque image along a line of `length` with the ring's inner edge at `inset` (none: whole).
  const ringRuns = (length: number, inset: number | undefined): Run[] =>
    inset === undefined ? [['A', 0, length]] : [['A', 0, inset], ['-', inset, length - inset], ['A', length - inset, length]];

  describe('drawFrameImage on A4 portrait', () => {
    it.each(frameImageGeometry.filter((g) => !g.copy))('paints an opaque image only on the ring at thickness $thickness', async ({ thickness, ring }) => {
      const { runs, stateKept } = await imageRuns('solidA', thickness, [row(700), col(500)]);
      expectRuns(runs[0], ringRuns(A4_W, ring?.[0]));
      expectRuns(runs[1], ringRuns(A4_H, ring?.[1]));
      expect(stateKept).toBe(true);
    });

    it.each(frameImageGeometry.filter((g) => g.copy))('adds a copy $copy at thickness $thickness', async ({ thickness, copy }) => {
      const [x, y, w, h] = copy!;
      const { runs } = await imageRuns('bands', thickness, [row(700), col(500)]);
      expectRuns(runs[0], bandRuns(A4_W, [[0, A4_W], [x, w]]));
      expectRuns(runs[1], bandRuns(A4_H, [[0, A4_H], [y, h]]));
    });

    it('draws a frame image once at thickness 1', async () => {
      const { runs } = await imageRuns('bands', 1, [row(700)]);
      expectRuns(runs[0], bandRuns(1000, [[0, 1000]]));
    });
  });

  describe('solid layers', () => {
    it('strokes 3 mm as 14.2857 units at index 0 and index 3', async () => {
      const outer = await layerRuns({ project: doc([{ asset: 'solid' }]), probes: [row(700)] });
      const line = SOLID_3MM;
      expectRuns(outer[0], [['C', 0, line], ['-', line, A4_W - line], ['C', A4_W - line, A4_W]]);
      const unknown = { asset: 'pas-un-cadre' };
      const deep = await layerRuns({
        project: doc([unknown, unknown, unknown, { asset: 'solid' }]),
        probes: [row(700), col(500)],
      });
      const [left, top] = layerInset(3);
      const right = A4_W - left;
      const bottom = A4_H - top;
      expectRuns(deep[0], [['-', 0, left], ['C', left, left + line], ['-', left + line, right - line], ['C', right - line, right], ['-', right, A4_W]]);
      expectRuns(deep[1], [
        ['-', 0, top], ['C', top, top + line], ['-', top + line, bottom - line],
        ['C', bottom - line, bottom], ['-', bottom, A4_H],
      ]);
    });

    it.each([
      [0.05, 9.524],
      [0.1, 9.524],
      [0.5, 47.619],
    ])('draws %s mm as %s pixels at 20 pixels per unit', async (strokeMm, px) => {
      const runs = await layerRuns({
        project: doc([{ asset: 'solid', strokeMm }]),
        scale: 20,
        canvas: [200, 200],
        probes: [row(100)],
      });
      expectRuns(runs[0], [['C', 0, px], ['-', px, 200]]);
    });
  });

  describe('the stack', () => {
    const fourteen = Array.from({ length: 14 }, () => ({ source: '@solidA' }));
    it.each(layerInsets.filter(([i]) => i >= 10).map(([i, x, y]) => [`l${i}`, x, y] as const))('draws %s inset %s × %s', async (id, dx, dy) => {
      const runs = await layerRuns({ project: doc(fourteen), onlyLayerId: id, probes: [row(700), col(500)] });
      expectRuns(runs[0], [['-', 0, dx], ['A', dx, A4_W - dx], ['-', A4_W - dx, A4_W]]);
      expectRuns(runs[1], [['-', 0, dy], ['A', dy, A4_H - dy], ['-', A4_H - dy, A4_H]]);
    });

    it('puts the outermost layer on top, and draws only the layer asked for at its own inset', async () => {
      const project = doc([{ source: '@solidA' }, { source: '@solidB' }]);
      const all = await layerRuns({ project, probes: [row(700)] });
      expectRuns(all[0], [['A', 0, 1000]]);
      const only = await layerRuns({ project, onlyLayerId: 'l1', probes: [row(700)] });
      const [inset] = layerInset(1);
      expectRuns(only[0], [['-', 0, inset], ['B', inset, A4_W - inset], ['-', A4_W - inset, A4_W]]);
    });

    it('lays the artwork’s top edge along the right side of a landscape page', async () => {
      const runs = await layerRuns({ project: doc([{ source: '@crown' }], 'paysage'), probes: [row(353), col(500)] });
      expectRuns(runs[0], [['B', 0, 900], ['A', 900, 1000]]);
      expectRuns(runs[1], [['B', 0, Math.round(A4_LANDSCAPE_H)]]);
    });

    it.each(['portrait', 'paysage'])('never turns the artwork on a square page (%s)', async (orientation) => {
      const runs = await layerRuns({
        project: doc([{ source: '@crown' }], orientation, { width: 100, height: 100 }),
        probes: [row(500), col(500)],
      });
      expectRuns(runs[0], [['B', 0, 1000]]);
      expectRuns(runs[1], [['A', 0, 100], ['B', 100, 1000]]);
    });
  });

  describe('image cache', () => {
    it('notifies the first requester only, keeps failures, and names the broken source', async () => {
      const r = await engine.call<Record<string, unknown>>(harness, 'cacheRules');
      expect(r.answers).toEqual([null, null, null]);
      expect(r.calls).toEqual({ first: 1, second: 0, brokenNotice: 0 });
      expect(r.preload).toBe(r.expected);
      expect(r.again).toBe(r.expected);
      expect(r.expected).toBe(`Error: Image introuvable : data:image/png;base64,iVBORw0KGgo${'A'.repeat(47)}`);
      expect(r.decodedWidth).toBe(10);
      expect(r.brokenState).toBe('failed');
      expect(r.painted).toBe(false);
    });
  });
});
