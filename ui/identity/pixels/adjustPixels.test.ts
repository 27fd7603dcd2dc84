import { describe, expect, it } from 'vitest';
import { adjustPixels, applyFilterChain, applySharpening, applyWarmth, needsPixelPass } from './adjustPixels';

const neutral = { brightness: 100, contrast: 100, saturation: 100, warmth: 0, sharpness: 0 };
const px = (...rgba: number[]) => new Uint8ClampedArray(rgba);

/** A w × h image of one colour, with `centre` at (cx, cy). */
function flat(w: number, h: number, rgba: number[], centre?: [number, number, number[]]): Uint8ClampedArray {
  const d = new Uint8ClampedArray(w * h * 4);
  for (let i = 0; i < w * h; i++) d.set(rgba, i * 4);
  if (centre) d.set(centre[2], (centre[1] * w + centre[0]) * 4);
  return d;
}

describe('the filter chain', () => {
  it.each([
    // brightness, contrast, saturation, input, output
    [150, 100, 100, [100, 200, 0, 77], [150, 255, 0, 77]],
    [60, 100, 100, [100, 200, 255, 255], [60, 120, 153, 255]],
    // 83.5 and 243.5 exactly: halves to the even neighbour.
    [100, 160, 100, [100, 200, 128, 255], [84, 244, 128, 255]],
    [100, 60, 100, [0, 255, 51, 9], [51, 204, 82, 9]],
    [100, 100, 0, [255, 0, 0, 255], [54, 54, 54, 255]],
    [100, 100, 0, [10, 200, 30, 255], [147, 147, 147, 255]],
    [100, 100, 170, [200, 100, 50, 255], [255, 88, 3, 255]],
    // Brightness clamps before contrast sees the value: 255 × 1.5 → 1, then contrast 60 % → 0.8.
    [150, 60, 100, [255, 0, 0, 255], [204, 51, 51, 255]],
  ])('brightness %s, contrast %s, saturation %s: %j → %j', (b, c, s, input, output) => {
    const d = px(...input);
    applyFilterChain(d, b, c, s);
    expect([...d]).toEqual(output);
  });

  it('leaves pixels alone at 100 % everywhere and asks for no pixel pass', () => {
    expect(needsPixelPass(neutral)).toBe(false);
    expect(needsPixelPass({ ...neutral, saturation: 99 })).toBe(true);
    const d = px(1, 2, 3, 4, 250, 128, 0, 255);
    adjustPixels(d, 2, 1, neutral);
    expect([...d]).toEqual([1, 2, 3, 4, 250, 128, 0, 255]);
  });
});

describe('warmth', () => {
  it.each([
    [40, [100, 100, 100, 200], [122, 100, 78, 200]],
    [-40, [100, 100, 100, 200], [78, 100, 122, 200]],
    [40, [250, 7, 10, 0], [255, 7, 0, 0]],
    [-40, [10, 7, 250, 255], [0, 7, 255, 255]],
    // 0.55 × 10 = 5.5: halves go to the even neighbour.
    [10, [100, 0, 100, 255], [106, 0, 94, 255]],
    [10, [101, 0, 101, 255], [106, 0, 96, 255]],
    [-10, [100, 0, 100, 255], [94, 0, 106, 255]],
  ])('warmth %s on %j gives %j', (warmth, input, output) => {
    const d = px(...input);
    applyWarmth(d, warmth);
    expect([...d]).toEqual(output);
  });
});

describe('sharpening', () => {
  it('keeps a flat area flat at 80 %', () => {
    const d = flat(5, 5, [100, 100, 100, 255]);
    applySharpening(d, 5, 5, 80);
    expect(d).toEqual(flat(5, 5, [100, 100, 100, 255]));
  });

  it('lifts a bright dot by k = 0.256 and darkens its neighbours, never the outer ring or alpha', () => {
    const d = flat(5, 5, [100, 100, 100, 255], [2, 2, [150, 100, 50, 200]]);
    applySharpening(d, 5, 5, 80);
    const at = (x: number, y: number) => [...d.slice((y * 5 + x) * 4, (y * 5 + x) * 4 + 4)];
    // 150 × 2.024 − 0.256 × 400 = 201.2; 50 × 2.024 − 102.4 = −1.2 → 0.
    expect(at(2, 2)).toEqual([201, 100, 0, 200]);
    // 100 × 2.024 − 0.256 × (150 + 300) = 87.2; blue: 202.4 − 0.256 × 350 = 112.8.
    expect(at(2, 1)).toEqual([87, 100, 113, 255]);
    for (let i = 0; i < 5; i++) {
      for (const [x, y] of [[i, 0], [i, 4], [0, i], [4, i]]) expect(at(x, y)).toEqual([100, 100, 100, 255]);
    }
  });

  it.each([
    [2, 5],
    [5, 2],
  ])('does nothing on a %s × %s target', (w, h) => {
    const d = flat(w, h, [100, 100, 100, 255], [1, 1, [200, 0, 0, 255]]);
    const before = d.slice();
    applySharpening(d, w, h, 80);
    expect(d).toEqual(before);
  });

  it('keeps a transparent area transparent', () => {
    const d = flat(4, 4, [0, 0, 0, 0], [1, 1, [200, 100, 50, 255]]);
    adjustPixels(d, 4, 4, { ...neutral, brightness: 130, warmth: 40, sharpness: 80 });
    for (let i = 0; i < 16; i++) expect(d[i * 4 + 3]).toBe(i === 5 ? 255 : 0);
  });
});

describe('the whole pipeline', () => {
  it('runs the filters, then warmth, then sharpening on the warmed values', () => {
    const d = flat(3, 3, [200, 100, 10, 255], [1, 1, [200, 100, 30, 255]]);
    adjustPixels(d, 3, 3, { brightness: 150, contrast: 100, saturation: 100, warmth: 40, sharpness: 50 });
    // Blue: 10 → 15 → 0 around, 30 → 45 → 23 in the centre; k = 0.16: 23 × 1.64 = 37.72.
    // Warmth before the filter would give 20, sharpening before warmth 42.
    expect([...d.slice(16, 20)]).toEqual([255, 150, 38, 255]);
    expect([...d.slice(0, 4)]).toEqual([255, 150, 0, 255]);
  });
});
