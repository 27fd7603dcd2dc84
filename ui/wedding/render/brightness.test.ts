import { describe, expect, it } from 'vitest';
import { brightenInto, brightenPixels, brightnessTable } from './brightness';

describe('brightness on pixels', () => {
  it.each([
    // per cent, RGBA in, RGBA out
    [100, [0, 128, 255, 77], [0, 128, 255, 77]],
    [150, [0, 100, 200, 128], [0, 150, 255, 128]],
    [150, [1, 3, 171, 255], [2, 5, 255, 255]],
    [20, [255, 128, 10, 0], [51, 26, 2, 0]],
    [180, [141, 142, 143, 200], [254, 255, 255, 200]],
    [0, [9, 99, 255, 255], [0, 0, 0, 255]],
    [-40, [9, 99, 255, 255], [0, 0, 0, 255]],
    [NaN, [9, 99, 255, 255], [9, 99, 255, 255]],
  ])('%s %% maps %j to %j, alpha untouched', (percent, rgba, expected) => {
    const data = new Uint8ClampedArray([...rgba, ...rgba]);
    const copy = new Uint8ClampedArray(8);
    brightenInto(data, copy, percent);
    brightenPixels(data, percent);
    expect([...data]).toEqual([...expected, ...expected]);
    expect([...copy]).toEqual([...expected, ...expected]);
  });

  it('rounds to the nearest value', () => {
    const table = brightnessTable(135);
    expect([table[1], table[3], table[10], table[188], table[189]]).toEqual([1, 4, 14, 254, 255]);
  });
});
