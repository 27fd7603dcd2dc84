import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';

// The decoration page drawn on real canvases and read back, in Chromium and in WebKitGTK.
const harness = '/tests/e2e/decoration/harness.ts';
const A4_H = (1000 * 297) / 210;
type Pixel = [number, number, number, number];

let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

const image = (extra: object) => ({ id: 'i', kind: 'image', rotation: 0, opacity: 1, ...extra });
const near = (p: Pixel, q: Pixel, tol = 3) => p.every((v, i) => Math.abs(v - q[i]) <= tol);

describe.each(engineNames)('decoration page in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });
  const call = <T>(fn: string, ...args: unknown[]) => engine.call<T>(harness, fn, ...args);

  describe('texts', () => {
    type Ink = { centres: number[]; left: number; right: number; strokes: number };

    it('puts three lines at −67.2, 0 and +67.2 from the box centre, one line on the centre whatever the box height', async () => {
      const three = await call<Ink>('textInk', { text: 'H\nH\nH', x: 200, y: 450, w: 600, h: 100 });
      const lowBox = await call<Ink>('textInk', { text: 'H', x: 200, y: 450, w: 600, h: 100 });
      const tallBox = await call<Ink>('textInk', { text: 'H', x: 200, y: 350, w: 600, h: 300 });
      expect(three.centres).toHaveLength(3);
      expect(three.centres[1] - three.centres[0]).toBeCloseTo(67.2, 0);
      expect(three.centres[2] - three.centres[1]).toBeCloseTo(67.2, 0);
      // The middle line is where a single line sits: on the box centre (y 500).
      expect(Math.abs(three.centres[1] - lowBox.centres[0])).toBeLessThanOrEqual(0.5);
      expect(tallBox.centres).toEqual(lowBox.centres);
    });

    it('squeezes a line wider than w − 12 into it, neither cut nor wrapped', async () => {
      const text = 'I'.repeat(30);
      const free = await call<Ink>('textInk', { text, x: 0, y: 450, w: 1000, h: 100, row: 500 });
      const squeezed = await call<Ink>('textInk', { text, x: 400, y: 450, w: 200, h: 100, row: 500 });
      expect(free.right - free.left).toBeGreaterThan(250);
      expect(squeezed.left).toBeGreaterThanOrEqual(405);
      expect(squeezed.right).toBeLessThanOrEqual(595);
      expect(squeezed.right - squeezed.left).toBeGreaterThan(160);
      expect([squeezed.strokes, squeezed.centres.length]).toEqual([30, 1]);
    });
  });

  it('draws frames over a full-page photo and the selection above the frames', async () => {
    const [photo, frameEdge, corner, rim, knob] = await call<Pixel[]>('screenPixels', {
      doc: {
        items: [image({ id: 'p', role: 'photo', src: '@solidC', x: 60, y: 100, w: 880, h: 1214 })],
        frameLayers: [{ id: 'a', asset: 'custom', source: '@bands', thickness: 1, color: '#000', strokeMm: 3 }],
      },
      selected: 'p',
      // Photo middle; a frame band over the photo; a corner disc; its rim; the rotation knob.
      points: [[500, 700], [75, 700], [60, 100], [60, 100 - 10.5], [500, 52]],
    });
    expect(near(photo, [0, 255, 0, 255])).toBe(true);
    expect(near(frameEdge, [0, 0, 255, 255])).toBe(true);
    expect(near(corner, [255, 255, 255, 255])).toBe(true);
    expect(near(rim, [0x78, 0x53, 0xb4, 255], 60)).toBe(true);
    expect(near(knob, [255, 255, 255, 255])).toBe(true);
  });

  it('draws no selection in an export-style drawing and none for an id that is gone', async () => {
    const [corner] = await call<Pixel[]>('screenPixels', {
      doc: { items: [image({ id: 'p', src: '@solidC', x: 60, y: 100, w: 880, h: 1214 })], background: '#ffffff' },
      selected: 'removed',
      points: [[60, 100]],
    });
    expect(near(corner, [0, 255, 0, 255])).toBe(true);
  });

  it.each<[string, boolean, [number, number][], Pixel[]]>([
    // A disc on the picture's right half (B) at u 0.9: rubbed at the mirrored item's left edge.
    ['mirrored: the hole at the left edge', true, [[140, 200], [460, 200], [220, 200]], [[0, 0, 0, 0], [255, 0, 0, 255], [0, 0, 255, 255]]],
    ['mirrored back: the hole at the right edge', false, [[140, 200], [460, 200], [380, 200]], [[255, 0, 0, 255], [0, 0, 0, 0], [0, 0, 255, 255]]],
  ])('%s, on the same spot of the picture', async (_name, flipped, points, want) => {
    const pixels = await call<Pixel[]>('screenPixels', {
      doc: {
        background: 'rgba(0,0,0,0)',
        items: [image({ src: '@halves', x: 100, y: 100, w: 400, h: 200, flipped, erasures: [{ x: 0.9, y: 0.5, r: 0.2 }] })],
      },
      points,
    });
    pixels.forEach((p, i) => expect(near(p, want[i]), `${points[i]}: ${p}`).toBe(true));
  });

  it('keeps holes fully transparent on a half-transparent image', async () => {
    const [hole, rest] = await call<Pixel[]>('screenPixels', {
      doc: {
        background: 'transparent',
        items: [image({ src: '@solidA', x: 100, y: 100, w: 400, h: 200, opacity: 0.5, erasures: [{ x: 0.25, y: 0.5, r: 0.2 }] })],
      },
      points: [[200, 200], [400, 200]],
    });
    expect(hole[3]).toBe(0);
    expect(Math.abs(rest[3] - 128)).toBeLessThanOrEqual(1);
    expect(rest[0]).toBeGreaterThan(250);
  });

  it.each<[string, object, 'export' | 'screen', [number, number]]>([
    ['an A3 paysage export at 4 pixels per unit (4.961 capped)', { page: { width: 297, height: 420, label: 'A3' }, orientation: 'paysage' }, 'export', [400, 200]],
    ['an A4 export at 2.48', {}, 'export', [248, 124]],
    ['the screen at 1', {}, 'screen', [100, 50]],
  ])('makes the erased copy of %s', async (_name, page, target, size) => {
    const sizes = await call<[number, number][]>('erasedCopySizes', {
      ...page,
      items: [image({ src: '@solidA', x: 10, y: 10, w: 100, h: 50, erasures: [{ x: 0.5, y: 0.5, r: 0.1 }] })],
    }, target);
    expect(sizes).toEqual([size]);
  });

  it('draws an empty page as the page colour alone', async () => {
    const colours = await call<Record<string, number>>('screenColours', { background: '#223545', frameLayers: [] });
    expect(colours).toEqual({ '34,53,69,255': 1000 * 1414, size: 1000 * 10000 + 1414 });
  });

  it('draws the cached redraw like a fresh one after each kind of edit, and close to the direct drawing', async () => {
    const results = await call<Record<string, { fresh: { pixels: number }; direct: { sizes: boolean; max: number; pixels: number }; rebuilt: Record<string, number> }>>('cachedAgainstFresh');
    for (const [edit, r] of Object.entries(results)) {
      expect(r.fresh, edit).toEqual({ sizes: true, pixels: 0, max: 0 });
      expect(r.direct.sizes, edit).toBe(true);
      // Copies are rendered on the canvas's own pixel grid: only the rounding of blending differs.
      expect(r.direct.max, edit).toBeLessThanOrEqual(2);
    }
    // What an edit costs: the moved item alone is drawn again; a stroke that goes on cuts only
    // its new discs; a layer's colour redoes that layer alone, nothing else.
    expect(results.move.rebuilt).toEqual({ frames: 0, layers: 0, placed: 1, erased: 0, cuts: 0 });
    expect(results['erase more'].rebuilt).toEqual({ frames: 0, layers: 0, placed: 1, erased: 0, cuts: 1 });
    expect(results['layer colour'].rebuilt).toEqual({ frames: 0, layers: 1, placed: 0, erased: 0, cuts: 0 });
  });

  it('redraws a drag, a stroke and a slider from kept copies, only the edited item or layer made again', async () => {
    type Difference = { sizes: boolean; pixels: number; max: number };
    type Drawing = { rebuilt: Record<string, number>; kept: number; fresh: Difference; whole: Difference; redone: number | 'whole' | null };
    const r = await call<Record<string, Drawing[]>>('editStreams');
    // The page holds the page colour, four items and the two frame layers: 7 steps.
    const drag = r.drag.slice(0, -1);
    // The dragged photo (the second item) comes from one scaled copy, never from its picture.
    expect(drag.map((d) => d.rebuilt)).toEqual([{ scaled: 1 }, {}, {}, {}, {}]);
    expect(drag.map((d) => d.kept)).toEqual([2, 2, 2, 2, 2]);
    // Resampling a smooth picture twice instead of once: a rounding's worth of difference.
    for (const d of drag) expect(d.fresh.sizes && d.fresh.max <= 3).toBe(true);
    // After the drag the photo is drawn from its picture again, exactly as a fresh drawing.
    expect(r.drag.at(-1)).toMatchObject({ rebuilt: { placed: 1 }, kept: 2, fresh: { sizes: true, pixels: 0, max: 0 } });
    // The next drag of the same photo takes the last drag's copy as it is; after a resize it
    // makes one at the photo's new size rather than stretching the old one.
    const again = r['drag again'];
    expect(again.map((d) => d.rebuilt)).toEqual([{ scaled: 1 }, { placed: 1 }, {}, { placed: 1 }, { placed: 1 }, { scaled: 1 }, { placed: 1 }]);
    for (const d of [again[0], again[2], again[5]]) expect(d.fresh.sizes && d.fresh.max <= 3, JSON.stringify(d.fresh)).toBe(true);
    for (const d of [again[1], again[3], again[4], again[6]]) expect(d.fresh).toEqual({ sizes: true, pixels: 0, max: 0 });
    // A stroke under a drag cuts its new discs into the kept erased copy, and nothing else.
    const stroke = r.stroke.slice(0, -1);
    expect(stroke.map((d) => [d.rebuilt, d.kept])).toEqual(Array(3).fill([{ erasedCuts: 1 }, 3]));
    for (const d of stroke) expect(d.fresh.sizes && d.fresh.max <= 3).toBe(true);
    expect(r.stroke.at(-1)).toMatchObject({ rebuilt: { placed: 1 }, kept: 3, fresh: { sizes: true, pixels: 0, max: 0 } });
    // While the stroke goes on, only the pixels around its new discs are drawn again, exactly as a
    // whole drawing of the same state; the outline is drawn again where a disc reaches it.
    const canvasArea = 1000 * 1414;
    for (const s of [r.stroke, r['edge stroke']]) {
      const during = s.slice(1, -1);
      for (const d of during) expect(typeof d.redone === 'number' && d.redone < canvasArea / 100, JSON.stringify(d.redone)).toBe(true);
      for (const d of s) expect(d.whole).toEqual({ sizes: true, pixels: 0, max: 0 });
    }
    expect(r.stroke.map((d) => d.redone).at(-1)).toBe('whole');
    // The same state drawn again redraws nothing; a turned copy is always drawn whole.
    expect(r['edge stroke'].at(-1)!.redone).toBeNull();
    expect(r['turned stroke'].map((d) => d.redone)).toEqual(['whole', 'whole', 'whole', null, 'whole']);
    for (const d of r['turned stroke']) expect(d.whole).toEqual({ sizes: true, pixels: 0, max: 0 });
    for (const d of r.erase) expect(d).toMatchObject({ rebuilt: { erasedCuts: 1, placed: 1 }, kept: 3, fresh: { sizes: true, pixels: 0, max: 0 } });
    // The outermost layer lies on top of the stack: everything under it is kept in the page's copy.
    // Above 1 the layer's plain picture is drawn once and copied at every further step.
    expect(r.slider.map((d) => d.rebuilt)).toEqual([{ layers: 1, plainLayers: 1 }, ...Array(3).fill({ layers: 1 })]);
    for (const d of r.slider) expect(d).toMatchObject({ kept: 6, fresh: { sizes: true, pixels: 0, max: 0 } });
    // Nudged by part of a pixel, the item is shown on the nearest whole pixels, and exactly where
    // it is once the drag ends.
    const nudge = r.nudge.slice(0, -1);
    for (const d of nudge) expect(d.fresh.sizes && d.fresh.max <= 3, JSON.stringify(d.fresh)).toBe(true);
    expect(r.nudge.at(-1)).toMatchObject({ rebuilt: { placed: 1 }, fresh: { sizes: true, pixels: 0, max: 0 } });
  });

  it('draws the steps of a repeating slider from the layer\'s plain copy, and exactly once they stop', async () => {
    type Drawing = { approximate: boolean; kept: boolean; rebuilt: Record<string, number>; fresh: { sizes: boolean; pixels: number; max: number } };
    const r = await call<Record<string, Drawing[]>>('quickSteps');
    for (const name of ['outer', 'inner', 'landscape']) {
      const steps = r[name];
      const during = steps.slice(0, -1);
      // Every repeated step is a quick frame, the layer's own copy left as it was, but where the
      // thickness comes back to that of the copy: the copy is drawn.
      expect(during.map((d) => d.approximate), name).toEqual(during.map((d) => !d.kept));
      for (const d of during.filter((k) => k.kept)) expect(d.fresh, name).toEqual({ sizes: true, pixels: 0, max: 0 });
      expect(during.flatMap((d) => Object.keys(d.rebuilt)).filter((k) => k !== 'plainLayers'), name).toEqual([]);
      // Only the ring's edge and the blending of the second copy round differently, by a level or so.
      for (const d of during) expect(d.fresh.sizes && d.fresh.max <= 2, `${name} ${JSON.stringify(d.fresh)}`).toBe(true);
      // The drawing owed after the last step remakes the layer's copy and equals a fresh drawing.
      expect(steps.at(-1), name).toMatchObject({ approximate: false, rebuilt: { layers: 1 }, fresh: { sizes: true, pixels: 0, max: 0 } });
    }
    expect(r.plain).toEqual([{ approximate: false, fresh: { sizes: true, pixels: 0, max: 0 } }]);
  });

  it('draws an image that arrives later at the next drawing, frames included', async () => {
    const r = await call<{ first: Pixel[]; notices: number; second: Pixel[] }>('lateImage');
    expect(near(r.first[0], [255, 255, 255, 255])).toBe(true);
    expect(near(r.first[1], [255, 255, 255, 255])).toBe(true);
    expect(r.notices).toBeGreaterThanOrEqual(1);
    expect(near(r.second[0], [0, 255, 0, 255])).toBe(true);
    expect(near(r.second[1], [255, 0, 0, 255])).toBe(true);
  });
});
