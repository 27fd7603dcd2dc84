import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';
import type { Probe, Run } from './wedding/harness';

// The wedding card drawn on real canvases in Chromium and in WebKitGTK, read back pixel by pixel.
const harness = '/tests/e2e/wedding/harness.ts';
const A5_H = (1000 * 210) / 148;
const A5_LANDSCAPE_H = (1000 * 148) / 210;
const row = (y: number): Probe => ({ row: y });
const col = (x: number): Probe => ({ col: x });

let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

/** Runs whose ends lie within one pixel of the expected ones (anti-aliased edges). */
function expectRuns(actual: Run[], expected: Run[]) {
  expect(actual.map((r) => r[0])).toEqual(expected.map((r) => r[0]));
  actual.forEach(([, a, b], i) => {
    expect(Math.abs(a - expected[i][1])).toBeLessThanOrEqual(1);
    expect(Math.abs(b - expected[i][2])).toBeLessThanOrEqual(1);
  });
}

/** Runs with the one-pixel blends at fractional edges merged into their neighbours. */
function settle(runs: Run[]): Run[] {
  const out: Run[] = [];
  for (const [c, a, b] of runs) {
    if (c === '?' && b - a === 1 && out.length) {
      out[out.length - 1][2] = a + 0.5;
      continue;
    }
    const last = out[out.length - 1];
    if (last && last[2] === a - 0.5) out.push([c, a - 0.5, b]);
    else out.push([c, a, b]);
  }
  const merged: Run[] = [];
  for (const r of out) {
    const last = merged[merged.length - 1];
    if (last && last[0] === r[0]) last[2] = r[2];
    else merged.push([...r]);
  }
  return merged;
}

const background: Record<string, Record<string, number[][]>> = {};

describe.each(engineNames)('the wedding card in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });
  const runs = (opts: object) => engine.call<Run[][]>(harness, 'cardRuns', opts);
  const white = { '-': '#ffffff' };

  it('tints "lin" lines every 12 down and every 14 across', async () => {
    const [down, across] = await runs({ doc: { background: '#ffffff', texture: 'lin' }, palette: white, tolerance: 0, probes: [col(7), row(6)] });
    const tinted = (r: Run[]) => r.filter(([c]) => c === '?').map(([, a, b]) => [a, b]);
    const lines = (step: number, length: number) => {
      const out = [[0, 1]];
      for (let p = step; p < length; p += step) out.push([p - 1, p + 1]);
      return out;
    };
    expect(tinted(down)).toEqual(lines(12, 1419));
    expect(tinted(across)).toEqual(lines(14, 1000));
  });

  it('shifts each confetti row by its y modulo 13', async () => {
    const ys = [18, 65, 112, 159];
    const rows = await runs({ doc: { background: '#ffffff', texture: 'confettis' }, palette: white, tolerance: 0, probes: ys.map(row) });
    // Whole dots only: the last of a row may be cut by the page edge.
    const centres = rows.map((r) => r.filter(([c, , b]) => c === '?' && b < 1000).map(([, a, b]) => (a + b) / 2));
    expect(centres.map((c) => c[0])).toEqual([23, 18, 26, 21]);
    for (const c of centres) expect(c.slice(1).map((x, i) => x - c[i])).toEqual(Array(c.length - 1).fill(49));
    const [between] = await runs({ doc: { background: '#ffffff', texture: 'confettis' }, palette: white, tolerance: 0, probes: [row(41)] });
    expect(between).toEqual([['-', 0, 1000]]);
  });

  it('draws the double line at scale 1.2 at 10 and 25 from the edge', async () => {
    const [across] = await runs({
      doc: { background: '#ffffff', border: 'filet-or', borderScale: 1.2 },
      palette: { ...white, L: '#b99a5d' },
      probes: [row(700)],
    });
    expectRuns(across, [
      ['-', 0, 6], ['?', 6, 7], ['L', 7, 13], ['?', 13, 14], ['-', 14, 24], ['L', 24, 26], ['-', 26, 974],
      ['L', 974, 976], ['-', 976, 986], ['?', 986, 987], ['L', 987, 993], ['?', 993, 994], ['-', 994, 1000],
    ]);
  });

  it.each([0.75, 1, 1.2])('draws a 3 mm solid border on A5 20.27 units wide at scale %s', async (borderScale) => {
    const [across] = await runs({
      doc: { background: '#ffffff', border: 'uni-rose', solidColor: '#00ff00', borderScale },
      palette: { ...white, C: '#00ff00' },
      scale: 10,
      canvas: [400, 400],
      probes: [row(300)],
    });
    expectRuns(across, [['C', 0, 202], ['?', 202, 203], ['-', 203, 400]]);
  });

  it.each([
    ['at scale 1', 1, [['B', 0, 900], ['A', 900, 1000]]],
    ['at scale 0.75', 0.75, [['-', 0, 125], ['B', 125, 800], ['A', 800, 875], ['-', 875, 1000]]],
  ] as [string, number, Run[]][])('turns a Madagascar border on a landscape card %s', async (_, borderScale, across) => {
    const [mid, down] = await runs({
      doc: { background: '#ffffff', border: 'ravinala', orientation: 'paysage', borderScale },
      store: { '/assets/wedding/ravinala-orchidees.webp': 'crown' },
      palette: { ...white, A: '#ff0000', B: '#0000ff' },
      smoothing: false,
      probes: [row(352), col(500)],
    });
    expectRuns(settle(mid), across);
    const inset = ((1 - borderScale) * A5_LANDSCAPE_H) / 2;
    expectRuns(settle(down), borderScale === 1 ? [['B', 0, 705]] : [['-', 0, inset], ['B', inset, 705 - inset], ['-', 705 - inset, 705]]);
  });

  it('keeps a Madagascar border upright on a portrait card', async () => {
    const [down] = await runs({
      doc: { background: '#ffffff', border: 'raphia' },
      store: { '/assets/wedding/raphia-jasmin.webp': 'crown' },
      palette: { ...white, A: '#ff0000', B: '#0000ff' },
      smoothing: false,
      probes: [col(500)],
    });
    expectRuns(settle(down), [['A', 0, 141.9], ['B', 141.9, 1419]]);
  });

  it('lays the border over an ornament and the selection over the border', async () => {
    const ornament = { id: 'o', kind: 'image', src: '@solidA', x: 0, y: 0, w: 1000, h: A5_H, rotation: 0, opacity: 1 };
    const palette = { ...white, A: '#ff0000', B: '#0000ff', C: '#00ff00' };
    const doc = { border: 'uni-noir', solidColor: '#00ff00', solidBorderMm: 10, items: [ornament] };
    const [plain] = await runs({ doc, palette, smoothing: false, probes: [row(709)] });
    expectRuns(settle(plain), [['C', 0, 67.6], ['A', 67.6, 932.4], ['C', 932.4, 1000]]);
    const [selected] = await runs({ doc, palette, smoothing: false, selectedId: 'o', probes: [row(709)] });
    expectRuns(settle(selected), [['B', 0, 40], ['C', 40, 67.6], ['A', 67.6, 932.4], ['C', 932.4, 1000]]);
  });

  it('draws "[PRÉNOM]  &  [PRÉNOM]" with single spaces', async () => {
    const line = { id: 't', kind: 'text', x: 150, y: 576.6, w: 700, h: 96, rotation: 0, opacity: 1, fontSize: 69, font: 'Georgia, serif', color: '#4b3540', bold: false, align: 'center' };
    const { prints, raw } = await engine.call<{ prints: { hash: number; ink: number }[]; raw: { hash: number } }>(
      harness, 'textPrints', ['[PRÉNOM]  &  [PRÉNOM]', '[PRÉNOM] & [PRÉNOM]'], line,
    );
    expect(prints[0].ink).toBeGreaterThan(500);
    expect(prints[0].hash).toBe(prints[1].hash);
    // As typed, the double spaces would show.
    expect(raw.hash).not.toBe(prints[0].hash);
  });

  it('lays the background photo at 35 % and 150 % over the page, the layer made once', async () => {
    const points: [number, number][] = [[250, 355], [750, 355], [250, 1064], [750, 1064]];
    type Pixels = Record<'preview' | 'again' | 'dim' | 'exported' | 'exportedDim', number[][]> & { buildsAfterTwo: number; builds: number };
    const px = await engine.call<Pixels>(harness, 'cardPixels', {
      doc: { backgroundImage: '@quad', backgroundOpacity: 0.35, backgroundBrightness: 150 },
      points,
      exportSize: [1748, 2480],
    });
    const page = [255, 250, 244];
    const photo = [[200, 100, 50], [20, 180, 240], [120, 120, 120], [250, 10, 170]];
    const expected = (a: number) =>
      photo.map((rgb) => [...rgb.map((v, k) => Math.round(page[k] * 0.65 + Math.min(255, Math.round(v * a)) * 0.35)), 255]);
    const near = (pixels: number[][], want: number[][]) =>
      pixels.forEach((p, i) => p.forEach((v, k) => expect(Math.abs(v - want[i][k])).toBeLessThanOrEqual(1)));
    for (const pixels of [px.preview, px.again, px.exported]) near(pixels, expected(1.5));
    for (const pixels of [px.dim, px.exportedDim]) near(pixels, expected(0.2));
    expect(px.builds).toBe(2);
    expect(px.buildsAfterTwo).toBe(1);
    background[name] = { preview: px.preview, exported: px.exported };
  });
});

describe('both engines', () => {
  it('give the same background pixels within 1', () => {
    const [a, b] = engineNames.map((n) => background[n]);
    expect(a && b).toBeTruthy();
    for (const key of ['preview', 'exported']) {
      a[key].forEach((p, i) => p.forEach((v, k) => expect(Math.abs(v - b[key][i][k])).toBeLessThanOrEqual(1)));
    }
  });
});
