import { describe, expect, it } from 'vitest';
import { layoutIdSheet } from './layout';
import { moveSlots } from './moveSlots';

const grid = layoutIdSheet(210, 297, 40, 40, 24).slots;
const at = (s: { x: number; y: number }) => [s.x, s.y];

describe('moveSlots', () => {
  it('starts from the 24-photo grid at 20.5, 21', () => {
    expect(at(grid[0])).toEqual([20.5, 21]);
  });

  it.each([
    [-50, -50, 0, [10, 10]],
    [50, 50, 23, [160, 247]],
    [5, -3, 0, [25.5, 18]],
  ])('moves the group by %s, %s, stopping at the margin (slot %s at %j)', (dx, dy, index, where) => {
    const moved = moveSlots(grid, 210, 297, dx, dy);
    expect(at(moved[index])).toEqual(where);
    // The group keeps its shape.
    expect(moved[1].x - moved[0].x).toBe(43);
    expect(moved[6].y - moved[0].y).toBe(43);
  });

  it.each([
    ['exactly 1 mm from its neighbour', 2, true],
    ['0.5 mm from its neighbour', 2.5, false],
  ])('moves the first photo alone to %s: accepted %s', (_what, dx, accepted) => {
    const moved = moveSlots(grid, 210, 297, dx, 0, 0);
    if (accepted) {
      expect(moved).not.toBe(grid);
      expect(at(moved[0])).toEqual([22.5, 21]);
      expect(moved.slice(1)).toEqual(grid.slice(1));
    } else {
      expect(moved).toBe(grid);
    }
  });

  it('refuses a single photo dropped onto another one', () => {
    expect(moveSlots(grid, 210, 297, 43, 43, 0)).toBe(grid);
  });

  it('stops a single photo dragged far to the top left at 10, 10', () => {
    const one = layoutIdSheet(210, 297, 40, 40, 1).slots;
    expect(at(moveSlots(one, 210, 297, -1000, -1000, 0)[0])).toEqual([10, 10]);
  });

  it('never refuses a group move and never changes its input', () => {
    const copy = structuredClone(grid);
    moveSlots(grid, 210, 297, 7, 7);
    moveSlots(grid, 210, 297, 2, 0, 0);
    expect(grid).toEqual(copy);
  });

  it.each([
    ['an empty list', [], undefined],
    ['an index past the end', grid, 24],
    ['a negative index', grid, -1],
  ])('returns %s unchanged', (_what, slots, index) => {
    expect(moveSlots(slots, 210, 297, 5, 5, index)).toBe(slots);
  });

  it('takes the largest bound when the slot is wider than the space between the margins', () => {
    const wide = [{ x: 5, y: 20, w: 195, h: 40 }];
    // smallest dx 5 exceeds largest dx 0: the result is the largest.
    expect(at(moveSlots(wide, 210, 297, 30, 0, 0)[0])).toEqual([5, 20]);
  });
});
