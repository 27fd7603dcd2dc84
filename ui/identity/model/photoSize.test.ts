import { describe, expect, it } from 'vitest';
import { effectiveDpi } from './adjustments';
import { isUsableSize, presetTexts, readCentimetres, typedMillimetres } from './photoSize';

describe('typed sizes', () => {
  it.each([
    ['4', 40],
    ['3,5', 35],
    ['3.5', 35],
    ['  4.5 ', 45],
    ['', 0],
    ['   ', 0],
    ['0', 0],
    ['-2', -20],
    ['+3', 30],
    ['.5', 5],
    ['1e1', 100],
    ['3,5,1', NaN],
    ['3.5,1', NaN],
    ['abc', NaN],
    ['4 cm', NaN],
    ['0x10', NaN],
    ['Infinity', NaN],
    ['10,000', 100],
  ])('reads %j as %s mm', (text, mm) => {
    expect(typedMillimetres(text)).toBe(mm);
  });

  it.each([
    ['4', true],
    ['0', false],
    ['-2', false],
    ['', false],
    ['abc', false],
    ['1e400', false],
  ])('keeps %j on leaving the field: %s', (text, usable) => {
    expect(isUsableSize(text)).toBe(usable);
  });

  it('writes preset sizes with a point and leaves the custom entry alone', () => {
    expect(presetTexts('3,5 × 4,5 cm')).toEqual({ widthText: '3.5', heightText: '4.5' });
    expect(presetTexts('4 × 6 cm')).toEqual({ widthText: '4', heightText: '6' });
    expect(presetTexts('Personnalisé')).toBeUndefined();
    expect(readCentimetres(presetTexts('3,5 × 4,5 cm')!.widthText)).toBe(3.5);
  });
});

describe('effectiveDpi', () => {
  it.each([
    [35, 45, 1200, 1600, 1.06, 822],
    [35, 45, 1200, 1600, 2.2, 396],
    [40, 40, 800, 800, 1, 508],
    [0, 45, 1200, 1600, 1.06, 0],
    [NaN, 45, 1200, 1600, 1.06, 0],
    [35, -4, 1200, 1600, 1.06, 0],
    [35, 45, 0, 0, 1.06, 0],
  ])('%s × %s mm from %s × %s pixels at zoom %s: %s DPI', (w, h, nw, nh, zoom, dpi) => {
    expect(effectiveDpi(w, h, nw, nh, zoom)).toBe(dpi);
  });
});
