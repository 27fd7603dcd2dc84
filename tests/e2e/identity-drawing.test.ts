import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { adjustPixels } from '../../ui/identity/pixels/adjustPixels';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';
import { patternBytes, type Run } from './identity/harness';

// The ID sheet drawn on real canvases in Chromium and WebKitGTK and read back.
const harness = '/tests/e2e/identity/harness.ts';
let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

/** Run edges within one pixel at the given scale; a blended pixel on an edge is left out. */
function expectRuns(actual: Run[], expected: Run[], scale: number) {
  const clean = actual.filter((r) => !(r[0] === '?' && r[2] - r[1] <= 1 / scale + 1e-9));
  expect(clean.map((r) => r[0]), JSON.stringify(actual)).toEqual(expected.map((r) => r[0]));
  clean.forEach((r, i) => {
    expect(Math.abs(r[1] - expected[i][1]), JSON.stringify(actual)).toBeLessThanOrEqual(1 / scale + 1e-9);
    expect(Math.abs(r[2] - expected[i][2]), JSON.stringify(actual)).toBeLessThanOrEqual(1 / scale + 1e-9);
  });
}

const all = { brightness: 112, contrast: 91, saturation: 140, warmth: -17, sharpness: 63 };
const nodeBytes = (w: number, h: number, adjustments: typeof all) => {
  const d = new Uint8ClampedArray(patternBytes(w, h));
  adjustPixels(d, w, h, adjustments);
  return Buffer.from(d).toString('base64');
};

describe.each(engineNames)('ID sheet drawing in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });

  const sheetRuns = (opts: object) => engine.call<{ rows: Run[][]; cols: Run[][] }>(harness, 'sheetRuns', opts);

  it.each([
    // style, width, scale, runs across the slot (x 2..22 mm on a 24 mm page)
    ['simple', 1, 20, [['W', 0, 2], ['R', 2, 3], ['-', 3, 21], ['R', 21, 22], ['W', 22, 24]]],
    ['double', 0.1, 100, [
      // The inner line is 0.08 mm, centred 1.1 mm inside the slot's edge.
      ['W', 0, 2], ['R', 2, 2.1], ['-', 2.1, 3.06], ['R', 3.06, 3.14], ['-', 3.14, 20.86], ['R', 20.86, 20.94], ['-', 20.94, 21.9], ['R', 21.9, 22], ['W', 22, 24],
    ]],
    ['double', 1.5, 20, [
      // 0.975 mm centred 2.5 mm inside.
      ['W', 0, 2], ['R', 2, 3.5], ['-', 3.5, 4.0125], ['R', 4.0125, 4.9875], ['-', 4.9875, 19.0125], ['R', 19.0125, 19.9875], ['-', 19.9875, 20.5], ['R', 20.5, 22], ['W', 22, 24],
    ]],
  ] as [string, number, number, Run[]][])('draws a %s outline of %s mm inside the slot', async (style, width, scale, across) => {
    const { rows, cols } = await sheetRuns({
      pageW: 24, pageH: 24, scale, slots: [{ x: 2, y: 2, w: 20, h: 20 }], outline: { style, width }, rows: [7], cols: [7],
    });
    expectRuns(rows[0], across, scale);
    expectRuns(cols[0], across, scale);
  });

  it.each([
    // slot w × h, arm
    [40, 40, 4],
    [20, 30, 3.2],
  ])('marks the corners of a %s × %s mm slot with arms of %s mm', async (w, h, arm) => {
    const scale = 20;
    const lw = 0.5;
    const { rows, cols } = await sheetRuns({
      pageW: w + 4, pageH: h + 4, scale, slots: [{ x: 2, y: 2, w, h }], outline: { style: 'coins', width: lw },
      rows: [2.25, 2 + h * 0.3], cols: [2.25],
    });
    const reach = lw / 2 + arm;
    expectRuns(rows[0], [['W', 0, 2], ['R', 2, 2 + reach], ['-', 2 + reach, 2 + w - reach], ['R', 2 + w - reach, 2 + w], ['W', 2 + w, w + 4]], scale);
    expectRuns(rows[1], [['W', 0, 2], ['-', 2, 2 + w], ['W', 2 + w, w + 4]], scale);
    expectRuns(cols[0], [['W', 0, 2], ['R', 2, 2 + reach], ['-', 2 + reach, 2 + h - reach], ['R', 2 + h - reach, 2 + h], ['W', 2 + h, h + 4]], scale);
  });

  it('leaves a sheet without slots white', async () => {
    const { rows } = await sheetRuns({ pageW: 30, pageH: 30, scale: 4, slots: [], outline: {}, rows: [15] });
    expect(rows[0]).toEqual([['W', 0, 30]]);
  });

  it('writes the placeholder 3.4 mm high in a 40 mm slot and 2 mm in a 20 mm slot, centred', async () => {
    const wide = await engine.call<{ top: number; bottom: number; left: number; right: number }>(harness, 'placeholderInk', 40, 40, 40);
    const narrow = await engine.call<{ top: number; bottom: number; left: number; right: number }>(harness, 'placeholderInk', 20, 20, 40);
    const ratio = (wide.bottom - wide.top) / (narrow.bottom - narrow.top);
    expect(ratio).toBeGreaterThan(1.6);
    expect(ratio).toBeLessThan(1.8);
    // Capitals stand about 0.7 of the font size.
    expect((wide.bottom - wide.top) / 3.4).toBeGreaterThan(0.6);
    expect((wide.bottom - wide.top) / 3.4).toBeLessThan(0.8);
    expect((wide.left + wide.right) / 2).toBeCloseTo(30, 0);
    expect((narrow.left + narrow.right) / 2).toBeCloseTo(20, 0);
  });

  it('gives the same adjusted bytes as the pipeline in node', async () => {
    for (const [w, h] of [[31, 23], [2, 9]]) {
      expect(await engine.call<string>(harness, 'adjustedPattern', w, h, all)).toBe(nodeBytes(w, h, all));
    }
  });

  it.each([
    [1, [['G', 0, 20], ['R', 20, 100]]],
    [-1, [['R', 0, 80], ['B', 80, 100]]],
    [0, [['R', 0, 100]]],
  ] as [number, Run[]][])('puts the picture’s edge on the slot’s edge at pan %s', async (panX, expected) => {
    const r = await engine.call<Run[]>(harness, 'panRuns', panX, 1);
    expectRuns(r, expected, 1);
  });

  it('draws a big photo from the smallest halved copy still as large as the rendering needs', async () => {
    expect(await engine.call(harness, 'halvedSizes', [1, 0.5, 0.4, 0.25, 0.2, 0.01])).toEqual([
      [1000, 800], [1000, 800], [500, 400], [250, 200], [250, 200], [63, 50],
    ]);
  });

  it('gives the preview a 2400-pixel copy of a big photo and the photo itself otherwise', async () => {
    expect(await engine.call(harness, 'previewCopySizes')).toEqual({ big: [2400, 600], small: true });
  });

  it('shows the paper through a transparent part of the photo', async () => {
    const { left, right } = await engine.call<{ left: string; right: string }>(harness, 'transparentPhotoSheet');
    expect(right).toBe('255,255,255,255');
    expect(left).not.toBe(right);
  });

  it('exports the same pixels on the print canvas kept from an export before, its rendering kept too', async () => {
    const r = await engine.call<{ reused: boolean; fresh: number; kept: number; again: number }>(harness, 'keptCanvasSheets');
    expect(r.reused).toBe(true);
    expect([r.kept, r.again]).toEqual([r.fresh, r.fresh]);
  });
});
