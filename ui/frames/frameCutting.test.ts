import { describe, expect, it } from 'vitest';
import { frameCutCells, frameCutX, frameCutY, framePartGrid, isEdgePart, splitFrame, wholeFramePiece } from './frameCutting';
import { ImageCache, type DecodedImage } from './imageCache';
import { pageGeometry } from './pageGeometry';
import type { FramedProject } from './types';

const page = (width: number, height: number, orientation = 'portrait'): FramedProject => ({
  page: { width, height },
  orientation,
  items: [],
  frameLayers: [{ id: 'l', asset: 'solid', thickness: 1, color: '#000', strokeMm: 3 }],
});

describe('cut grid', () => {
  it.each([
    ['A4 portrait', page(210, 297), [1000, 1414], [0, 396, 1018, 1414]],
    ['A4 paysage', page(210, 297, 'paysage'), [1000, 707], [0, 198, 509, 707]],
    ['Carré 10 × 10', page(100, 100, 'paysage'), [1000, 1000], [0, 280, 720, 1000]],
    ['A5 portrait', page(148, 210), [1000, 1419], [0, 397, 1022, 1419]],
  ])('%s', (_name, doc, canvas, Y) => {
    const { w, h } = pageGeometry(doc);
    expect([Math.round(w), Math.round(h)]).toEqual(canvas);
    expect(frameCutX(w)).toEqual([0, 320, 680, 1000]);
    expect(frameCutY(h)).toEqual(Y);
  });

  it('ends at the cut canvas’s own size, not the page’s', () => {
    expect(frameCutY(1418.919, 1419)).toEqual([0, 397, 1022, 1419]);
    expect(frameCutX(500, 640)).toEqual([0, 160, 340, 640]);
  });

  it('names eight cells (four corners) in piece order, never the centre', () => {
    const { w, h } = pageGeometry(page(210, 297));
    const cells = frameCutCells(w, h, 1000, 1414, false);
    expect(cells).toEqual([
      { part: 'coin supérieur gauche', x: 0, y: 0, w: 320, h: 396 },
      { part: 'bord supérieur', x: 320, y: 0, w: 360, h: 396 },
      { part: 'coin supérieur droit', x: 680, y: 0, w: 320, h: 396 },
      { part: 'bord gauche', x: 0, y: 396, w: 320, h: 622 },
      { part: 'bord droit', x: 680, y: 396, w: 320, h: 622 },
      { part: 'coin inférieur gauche', x: 0, y: 1018, w: 320, h: 396 },
      { part: 'bord inférieur', x: 320, y: 1018, w: 360, h: 396 },
      { part: 'coin inférieur droit', x: 680, y: 1018, w: 320, h: 396 },
    ]);
    expect(frameCutCells(w, h, 1000, 1414, true).map((c) => c.part)).toEqual([
      'coin supérieur gauche', 'coin supérieur droit', 'coin inférieur gauche', 'coin inférieur droit',
    ]);
    expect(framePartGrid[1][1]).toBe('centre');
    expect(cells.filter((c) => isEdgePart(c.part)).map((c) => c.part)).toEqual([
      'bord supérieur', 'bord gauche', 'bord droit', 'bord inférieur',
    ]);
  });
});

describe('splitFrame and wholeFramePiece without a canvas', () => {
  const noContext = () => ({ width: 0, height: 0, getContext: () => null }) as unknown as HTMLCanvasElement;
  const ready = new ImageCache(async () => ({ width: 1 }) as unknown as DecodedImage);

  it('gives nothing for a layer that is not in the stack, without touching a canvas', async () => {
    expect(await splitFrame(page(210, 297), false, 'autre', ready, noContext)).toEqual([]);
    expect(await wholeFramePiece(page(210, 297), 'autre', ready, noContext)).toBeUndefined();
  });

  it('fails with the texts of each command when no 2D context can be had', async () => {
    await expect(splitFrame(page(210, 297), false, 'l', ready, noContext)).rejects.toThrow(/^Découpage impossible$/);
    await expect(wholeFramePiece(page(210, 297), 'l', ready, noContext)).rejects.toThrow(/^Image indisponible$/);
  });

  it('fails with the preload’s error before drawing anything', async () => {
    const broken = new ImageCache(async () => Promise.reject(new Error('no')));
    const doc = { ...page(210, 297), items: [{ kind: 'image', src: 'data:image/png;base64,broken' }] };
    await expect(splitFrame(doc, false, 'l', broken, noContext)).rejects.toThrow(
      'Image introuvable : data:image/png;base64,broken',
    );
  });
});
