import { describe, expect, it } from 'vitest';
import { selectionMayTouch, type SelectionStyle } from './selection';

const style: SelectionStyle = { color: '#000', lineWidth: 3, dash: [10, 7], handleFill: '#fff', cornerRadius: 10, knobRadius: 12, knobOffset: 48 };
const identity = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 };
const doubled = { a: 2, b: 0, c: 0, d: 2, e: 0, f: 0 };
const square = (x: number, y: number, side = 10) => ({ x0: x, y0: y, x1: x + side, y1: y + side });

describe('selectionMayTouch', () => {
  const upright = { x: 100, y: 100, w: 400, h: 300, rotation: 0 };
  it.each([
    ['inside, clear of the outline', upright, square(250, 200), false],
    ['across the top edge', upright, square(250, 95), true],
    ['on a corner handle', upright, square(485, 385), true],
    ['just inside a corner handle', upright, square(105, 105), true],
    ['on the rotation knob above the box', upright, square(295, 40), true],
    ['beside the box, out of reach', upright, square(600, 200), false],
    ['below the box, out of reach', upright, square(300, 450), false],
    // Turned a quarter: the box stands 300 wide and 400 high about the same centre.
    ['turned: where the upright box had its edge', { ...upright, rotation: 90 }, square(295, 120), false],
    ['turned: on its left edge', { ...upright, rotation: 90 }, square(145, 200), true],
  ])('%s', (_name, box, area, touches) => {
    expect(selectionMayTouch(box, style, identity, area)).toBe(touches);
  });

  it('reads the area through the drawing transform', () => {
    // At two pixels per unit, pixels (500, 400) lie at page point (250, 200), inside the box.
    expect(selectionMayTouch(upright, style, doubled, square(500, 400))).toBe(false);
    expect(selectionMayTouch(upright, style, doubled, square(195, 400))).toBe(true);
  });
});
