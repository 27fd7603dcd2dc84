import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';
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
    engine.call<{ runs: Run[][]; stateKept: boolean }>(harness, 'frameImageRuns', { image, w: 1000, h: A4_H, thickness, probes });
  const layerRuns = (opts: object) => engine.call<Run[][]>(harness, 'layerRuns', opts);

  describe('drawFrameImage on A4 portrait', () => {
    it.each([
      // thickness, [row 700], [column 500]
      [undefined, [['A', 0, 1000]], [['A', 0, A4_H]]],
      [1, [['A', 0, 1000]], [['A', 0, A4_H]]],
      [0.5, [['A', 0, 160], ['-', 160, 840], ['A', 840, 1000]], [['A', 0, 198], ['-', 198, A4_H - 198], ['A', A4_H - 198, A4_H]]],
      [0.1, [['A', 0, 96], ['-', 96, 904], ['A', 904, 1000]], [['A', 0, 118.8], ['-', 118.8, A4_H - 118.8], ['A', A4_H - 118.8, A4_H]]],
    ] as [number | undefined, Run[], Run[]][])('paints an opaque image only on the ring at thickness %s', async (t, across, down) => {
      const { runs, stateKept } = await imageRuns('solidA', t, [row(700), col(500)]);
      expectRuns(runs[0], across);
      expectRuns(runs[1], down);
      expect(stateKept).toBe(true);
    });

    it.each([1.7, 2.4])('adds a copy of 888 × 1255.886 at (56, 79.2) at thickness %s', async (t) => {
      const { runs } = await imageRuns('bands', t, [row(700), col(500)]);
      expectRuns(runs[0], bandRuns(1000, [[0, 1000], [56, 888]]));
      expectRuns(runs[1], bandRuns(A4_H, [[0, A4_H], [79.2, 1255.886]]));
    });

    it('draws a frame image once at thickness 1', async () => {
      const { runs } = await imageRuns('bands', 1, [row(700)]);
      expectRuns(runs[0], bandRuns(1000, [[0, 1000]]));
    });
  });

  describe('solid layers', () => {
    it('strokes 3 mm as 14.2857 units at index 0 and index 3', async () => {
      const outer = await layerRuns({ project: doc([{ asset: 'solid' }]), probes: [row(700)] });
      expectRuns(outer[0], [['C', 0, 14.2857], ['-', 14.2857, 985.714], ['C', 985.714, 1000]]);
      const unknown = { asset: 'pas-un-cadre' };
      const deep = await layerRuns({
        project: doc([unknown, unknown, unknown, { asset: 'solid' }]),
        probes: [row(700), col(500)],
      });
      expectRuns(deep[0], [['-', 0, 66], ['C', 66, 80.2857], ['-', 80.2857, 919.714], ['C', 919.714, 934], ['-', 934, 1000]]);
      const top = 93.343;
      const bottom = A4_H - 93.343;
      expectRuns(deep[1], [
        ['-', 0, top], ['C', top, top + 14.2857], ['-', top + 14.2857, bottom - 14.2857],
        ['C', bottom - 14.2857, bottom], ['-', bottom, A4_H],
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
    it.each([
      ['l10', 220, 311.143],
      ['l11', 230, 325.286],
      ['l12', 230, 325.286],
      ['l13', 230, 325.286],
    ])('draws %s inset %s × %s', async (id, dx, dy) => {
      const runs = await layerRuns({ project: doc(fourteen), onlyLayerId: id, probes: [row(700), col(500)] });
      expectRuns(runs[0], [['-', 0, dx], ['A', dx, 1000 - dx], ['-', 1000 - dx, 1000]]);
      expectRuns(runs[1], [['-', 0, dy], ['A', dy, A4_H - dy], ['-', A4_H - dy, A4_H]]);
    });

    it('puts the outermost layer on top, and draws only the layer asked for at its own inset', async () => {
      const project = doc([{ source: '@solidA' }, { source: '@solidB' }]);
      const all = await layerRuns({ project, probes: [row(700)] });
      expectRuns(all[0], [['A', 0, 1000]]);
      const only = await layerRuns({ project, onlyLayerId: 'l1', probes: [row(700)] });
      expectRuns(only[0], [['-', 0, 22], ['B', 22, 978], ['-', 978, 1000]]);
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
