import { describe, expect, it } from 'vitest';
import { layoutIdSheet } from './layout';

const xs = (l: ReturnType<typeof layoutIdSheet>) => l.slots.map((s) => s.x);
const ys = (l: ReturnType<typeof layoutIdSheet>) => [...new Set(l.slots.map((s) => s.y))];

describe('layoutIdSheet', () => {
  it('centres seven 40 mm photos on A4 by the rows they use, each row on its own', () => {
    const l = layoutIdSheet(210, 297, 40, 40, 7);
    expect([l.cols, l.rows, l.capacity, l.count]).toEqual([4, 6, 24, 7]);
    expect(l.slots.slice(0, 4).map((s) => [s.x, s.y])).toEqual([[20.5, 107], [63.5, 107], [106.5, 107], [149.5, 107]]);
    expect(l.slots.slice(4).map((s) => [s.x, s.y])).toEqual([[42, 150], [85, 150], [128, 150]]);
    expect(l.slots.every((s) => s.w === 40 && s.h === 40)).toBe(true);
  });

  it.each([
    // alignment, cols, rows, capacity, xs, ys
    ['grille', 4, 6, 24, [20.5, 63.5, 106.5, 149.5], [21, 64, 107, 150, 193, 236]],
    ['horizontal', 4, 1, 4, [20.5, 63.5, 106.5, 149.5], [128.5]],
    ['vertical', 1, 6, 6, [85], [21, 64, 107, 150, 193, 236]],
    ['diagonale', 4, 6, 24, [20.5, 63.5, 106.5, 149.5], [21, 64, 107, 150, 193, 236]],
  ])('A4 with 40 × 40 mm in %s', (alignment, cols, rows, capacity, colXs, rowYs) => {
    const l = layoutIdSheet(210, 297, 40, 40, 24, 10, 3, alignment);
    expect([l.cols, l.rows, l.capacity, l.count]).toEqual([cols, rows, capacity, capacity]);
    expect([...new Set(xs(l))]).toEqual(colXs);
    expect(ys(l)).toEqual(rowYs);
  });

  it('lays three 35 × 45 mm photos across a landscape 10 × 15 cm paper', () => {
    const l = layoutIdSheet(150, 100, 35, 45, 3);
    expect([l.cols, l.rows, l.count]).toEqual([3, 1, 3]);
    expect(xs(l)).toEqual([19.5, 57.5, 95.5]);
    expect(ys(l)).toEqual([27.5]);
  });

  it('counts an exact fit: four 45.25 mm photos across 190 mm, the first on the margin line', () => {
    const l = layoutIdSheet(210, 297, 45.25, 40, 4);
    expect(l.cols).toBe(4);
    expect(l.slots[0].x).toBe(10);
  });

  it('keeps what fits when a photo is too wide to place', () => {
    expect(layoutIdSheet(210, 297, 200, 40, 24)).toEqual({ cols: 0, rows: 6, capacity: 0, count: 0, slots: [] });
  });

  it.each([
    [0, 0],
    [2.7, 2],
    [-1, 0],
    [99, 24],
  ])('places %s requested photos as %s', (requested, placed) => {
    const l = layoutIdSheet(210, 297, 40, 40, requested);
    expect([l.cols, l.rows, l.capacity]).toEqual([4, 6, 24]);
    expect(l.count).toBe(placed);
    expect(l.slots).toHaveLength(placed);
  });

  it.each([
    ['a photo width that is no number', 210, 297, NaN, 40, 4],
    ['an infinite height', 210, 297, 40, Infinity, 4],
    ['a count that is no number', 210, 297, 40, 40, NaN],
    ['a zero width', 210, 297, 0, 40, 4],
    ['a negative height', 210, 297, 40, -2, 4],
    ['a paper of twice the margin', 20, 297, 4, 4, 4],
    ['a paper narrower than the margins', 15, 297, 4, 4, 4],
  ])('gives the empty layout for %s', (_what, pw, ph, w, h, n) => {
    expect(layoutIdSheet(pw, ph, w, h, n)).toEqual({ cols: 0, rows: 0, capacity: 0, count: 0, slots: [] });
  });
});
