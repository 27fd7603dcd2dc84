import { describe, expect, it } from 'vitest';
import { layoutKey, slotsInForce } from './customSlots';
import { layoutIdSheet } from './layout';
import { moveSlots } from './moveSlots';

describe('layoutKey', () => {
  it('writes the settings in shortest form, with the requested count', () => {
    expect(layoutKey(210, 297, 40, 40, 24, 'grille')).toBe('210/297/40/40/24/grille');
    expect(layoutKey(150, 100, 35, 45, 2.5, 'horizontal')).toBe('150/100/35/45/2.5/horizontal');
  });

  it.each([
    [297, 210, 40, 40, 24, 'grille'],
    [210, 297, 35, 40, 24, 'grille'],
    [210, 297, 40, 40, 23, 'grille'],
    [210, 297, 40, 40, 24, 'vertical'],
  ])('tells %s/%s/%s/%s/%s/%s from A4 40 × 40 × 24 in a grid', (...settings) => {
    expect(layoutKey(...settings)).not.toBe(layoutKey(210, 297, 40, 40, 24, 'grille'));
  });
});

describe('slotsInForce', () => {
  const layout = layoutIdSheet(210, 297, 40, 40, 24);
  const key = layoutKey(210, 297, 40, 40, 24, 'grille');
  const moved = { key, slots: moveSlots(layout.slots, 210, 297, 5, 5) };

  it.each([
    ['nothing stored', undefined, layout, key, 'auto'],
    ['slots made on this layout', moved, layout, key, 'custom'],
    ['slots made on another layout', moved, layout, layoutKey(210, 297, 40, 40, 23, 'grille'), 'auto'],
    ['slots of another number', { key, slots: moved.slots.slice(1) }, layout, key, 'auto'],
  ] as const)('with %s', (_what, custom, lay, k, expected) => {
    const slots = slotsInForce(lay, k, custom);
    expect(slots).toBe(expected === 'custom' ? moved.slots : lay.slots);
  });

  it('brings the hand-moved slots back for the same settings after a count change', () => {
    const fewer = layoutIdSheet(210, 297, 40, 40, 23);
    expect(slotsInForce(fewer, layoutKey(210, 297, 40, 40, 23, 'grille'), moved)).toBe(fewer.slots);
    expect(slotsInForce(layout, key, moved)).toBe(moved.slots);
  });
});
