import { describe, expect, it } from 'vitest';
import { defaultAdjustments, defaultOutline } from '../model/adjustments';
import { coverPlacement } from './cover';
import { outlineStrokes } from './outline';
import { drawIdSheetOn, lastRenderingCache, placeholderFontSize, type RenderPhoto } from './sheet';

const close = (actual: number[], expected: number[]) => actual.forEach((v, i) => expect(v).toBeCloseTo(expected[i], 9));

describe('coverPlacement', () => {
  it.each([
    // natural, target, zoom, pan, x y w h
    [[400, 500], [80, 100], 1, [1, -1], [0, 0, 80, 100]],
    [[1000, 500], [100, 100], 1, [0, 0], [-50, 0, 200, 100]],
    [[1000, 500], [100, 100], 1, [1, 0], [0, 0, 200, 100]],
    [[1000, 500], [100, 100], 1, [-1, 0], [-100, 0, 200, 100]],
    [[100, 100], [100, 100], 1.5, [0, 1], [-25, 0, 150, 150]],
    [[100, 100], [100, 100], 1.5, [0.5, -1], [-12.5, -50, 150, 150]],
  ])('%j into %j at zoom %s, pan %j', ([nw, nh], [w, h], zoom, [px, py], expected) => {
    const p = coverPlacement(nw, nh, w, h, zoom, px, py);
    close([p.x, p.y, p.w, p.h], expected);
  });
});

describe('outlineStrokes', () => {
  const slot = { x: 10, y: 20, w: 40, h: 40 };
  it.each([
    ['simple', 0.12, [{ kind: 'rect', lineWidth: 0.12, x: 10.06, y: 20.06, w: 39.88, h: 39.88 }]],
    ['autre', 1, [{ kind: 'rect', lineWidth: 1, x: 10.5, y: 20.5, w: 39, h: 39 }]],
    ['double', 0.1, [
      { kind: 'rect', lineWidth: 0.1, x: 10.05, y: 20.05, w: 39.9, h: 39.9 },
      { kind: 'rect', lineWidth: 0.08, x: 11.1, y: 21.1, w: 37.8, h: 37.8 },
    ]],
    ['double', 1.5, [
      { kind: 'rect', lineWidth: 1.5, x: 10.75, y: 20.75, w: 38.5, h: 38.5 },
      { kind: 'rect', lineWidth: 0.975, x: 12.5, y: 22.5, w: 35, h: 35 },
    ]],
  ] as const)('%s at %s mm', (style, width, expected) => {
    const strokes = outlineStrokes(slot, { style: style as 'simple', width });
    expect(strokes).toHaveLength(expected.length);
    strokes.forEach((s, i) => {
      const e = expected[i];
      expect(s.kind).toBe('rect');
      if (s.kind !== 'rect') return;
      close([s.lineWidth, s.x, s.y, s.w, s.h], [e.lineWidth, e.x, e.y, e.w, e.h]);
    });
  });

  it.each([
    [{ x: 0, y: 0, w: 40, h: 40 }, 4],
    [{ x: 0, y: 0, w: 20, h: 30 }, 3.2],
  ])('marks four corners of %j with arms of %s mm, in order top-left, bottom-left, top-right, bottom-right', (s, arm) => {
    const strokes = outlineStrokes(s, { style: 'coins', width: 1 });
    const r = s.w - 0.5;
    const b = s.h - 0.5;
    const expected = [
      [[0.5 + arm, 0.5], [0.5, 0.5], [0.5, 0.5 + arm]],
      [[0.5 + arm, b], [0.5, b], [0.5, b - arm]],
      [[r - arm, 0.5], [r, 0.5], [r, 0.5 + arm]],
      [[r - arm, b], [r, b], [r, b - arm]],
    ];
    strokes.forEach((st, i) => {
      expect(st.kind).toBe('path');
      if (st.kind === 'path') {
        expect(st.lineWidth).toBe(1);
        close(st.points.flat(), expected[i].flat());
      }
    });
  });
});

it.each([
  [40, 3.4],
  [20, 2],
  [10, 2],
  [60, 5.1],
])('writes the placeholder of a %s mm slot %s mm high', (w, size) => {
  expect(placeholderFontSize(w)).toBeCloseTo(size, 12);
});

/** A context that records what is drawn, enough to follow the sheet's steps in node. */
function recorder() {
  const calls: unknown[][] = [];
  const ctx = new Proxy({} as Record<string, unknown>, {
    get: (target, key: string) => (key in target ? target[key] : (...args: unknown[]) => calls.push([key, ...args])),
    set: (target, key: string, value) => {
      calls.push([`=${key}`, value]);
      target[key] = value;
      return true;
    },
  });
  return { ctx: ctx as unknown as CanvasRenderingContext2D, calls };
}

describe('drawIdSheetOn', () => {
  const slots = [
    { x: 10, y: 10, w: 40, h: 40 },
    { x: 60, y: 10, w: 40, h: 40 },
  ];
  const photo = { width: 100, height: 100 } as ImageBitmap;

  it('scales to millimetres and leaves a sheet without slots white', () => {
    const { ctx, calls } = recorder();
    drawIdSheetOn(ctx, 840, 1188, 210, 297, [], photo, defaultAdjustments, defaultOutline, () => {
      throw new Error('no rendering without slots');
    });
    expect(calls).toEqual([['setTransform', 4, 0, 0, 4, 0, 0], ['=fillStyle', '#fff'], ['fillRect', 0, 0, 210, 297]]);
  });

  it('renders the photo once at the first slot’s pixel size and draws it into every slot', () => {
    const { ctx, calls } = recorder();
    const sizes: number[][] = [];
    const rendering = { tag: 'rendering' } as unknown as HTMLCanvasElement;
    const render: RenderPhoto = (_p, w, h) => (sizes.push([w, h]), rendering);
    drawIdSheetOn(ctx, 840, 1188, 210, 297, slots, photo, defaultAdjustments, { ...defaultOutline, enabled: false }, render);
    expect(sizes).toEqual([[160, 160]]);
    expect(calls.filter((c) => c[0] === 'drawImage')).toEqual([
      ['drawImage', rendering, 10, 10, 40, 40],
      ['drawImage', rendering, 60, 10, 40, 40],
    ]);
    expect(calls.some((c) => c[0] === 'stroke')).toBe(false);
  });

  it('draws placeholders without a photo, with the outline over them', () => {
    const { ctx, calls } = recorder();
    drawIdSheetOn(ctx, 840, 1188, 210, 297, slots.slice(0, 1), undefined, defaultAdjustments, defaultOutline);
    const names = calls.map((c) => c[0]);
    expect(calls).toContainEqual(['=fillStyle', '#f2f0f1']);
    expect(calls).toContainEqual(['fillRect', 10, 10, 40, 40]);
    const font = calls.find((c) => c[0] === '=font')![1] as string;
    expect(parseFloat(font)).toBeCloseTo(3.4, 12);
    expect(font).toMatch(/^[\d.]+px sans-serif$/);
    expect(calls).toContainEqual(['fillText', 'PHOTO', 30, 30]);
    expect(calls).toContainEqual(['=strokeStyle', '#9d9a9c']);
    expect(calls).toContainEqual(['=lineWidth', 0.12]);
    expect(names.indexOf('stroke')).toBeGreaterThan(names.indexOf('fillText'));
    expect(names.indexOf('restore')).toBeGreaterThan(names.indexOf('stroke'));
  });
});

describe('lastRenderingCache', () => {
  it('renders again only when the photo, the size or an adjustment changes', () => {
    let made = 0;
    const cached = lastRenderingCache(() => ({ n: ++made }) as unknown as HTMLCanvasElement);
    const a = { width: 1, height: 1 } as ImageBitmap;
    const b = { width: 1, height: 1 } as ImageBitmap;
    const first = cached(a, 160, 160, defaultAdjustments);
    expect(cached(a, 160.2, 160, { ...defaultAdjustments })).toBe(first);
    cached(a, 160, 160, { ...defaultAdjustments, panX: 0.5 });
    cached(b, 160, 160, { ...defaultAdjustments, panX: 0.5 });
    cached(b, 170, 160, { ...defaultAdjustments, panX: 0.5 });
    expect(made).toBe(4);
  });
});
