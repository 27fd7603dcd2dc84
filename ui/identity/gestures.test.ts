import { describe, expect, it } from 'vitest';
import { defaultAdjustments } from './model/adjustments';
import { layoutIdSheet } from './model/layout';
import { continueSheetDrag, hitSlot, startSheetDrag, type SheetView } from './gestures';

// A4 shown 420 pixels wide at (100, 50): 0.5 mm per pixel.
const box = { left: 100, top: 50, width: 420, height: 594 };
const slots = layoutIdSheet(210, 297, 40, 40, 24).slots;
const view = (over: Partial<SheetView> = {}): SheetView => ({
  mode: 'groupe',
  photo: { width: 1200, height: 1600 },
  pageW: 210,
  pageH: 297,
  photoW: 40,
  photoH: 40,
  slots,
  adjustments: { ...defaultAdjustments },
  layoutKey: 'k',
  ...over,
});
/** The screen point of a sheet point. */
const screen = (x: number, y: number): [number, number] => [box.left + x * 2, box.top + y * 2];

describe('hitSlot', () => {
  it.each([
    [20.5, 21, 0],
    [60.5, 61, 0],
    [62, 30, -1],
    [63.5, 21, 1],
    [5, 5, -1],
  ])('at %s, %s mm hits slot %s (edges included)', (x, y, hit) => {
    expect(hitSlot(slots, x, y)).toBe(hit);
  });
});

describe('startSheetDrag', () => {
  it.each([
    ['groupe', 30, 30, { kind: 'placement', index: undefined }],
    ['photo', 70, 30, { kind: 'placement', index: 1 }],
    ['groupe', 62, 30, undefined],
    ['photo', 5, 5, undefined],
    ['cadrage', 5, 5, { kind: 'cadrage', panX: 0.2, panY: -0.3 }],
  ] as const)('in %s at %s, %s mm', (mode, x, y, expected) => {
    const drag = startSheetDrag(view({ mode, adjustments: { ...defaultAdjustments, panX: 0.2, panY: -0.3 } }), ...screen(x, y), box);
    if (expected === undefined) expect(drag).toBeUndefined();
    else expect(drag).toMatchObject({ ...expected, x: screen(x, y)[0], y: screen(x, y)[1] });
  });

  it('starts nothing without a photo', () => {
    for (const mode of ['groupe', 'photo', 'cadrage'] as const) {
      expect(startSheetDrag(view({ mode, photo: undefined }), ...screen(30, 30), box)).toBeUndefined();
    }
  });

  it('keeps a copy of the slots, not the slots themselves', () => {
    const drag = startSheetDrag(view(), ...screen(30, 30), box);
    expect(drag?.kind === 'placement' && drag.startSlots).toEqual(slots);
    expect(drag?.kind === 'placement' && drag.startSlots[0]).not.toBe(slots[0]);
  });
});

describe('continueSheetDrag', () => {
  it('moves the group from the start slots, 0.5 mm per pixel, and stores them with the layout key', () => {
    const v = view();
    const drag = startSheetDrag(v, ...screen(30, 30), box)!;
    const [sx, sy] = screen(30, 30);
    const edit = continueSheetDrag(drag, { ...v, slots: [] }, sx + 10, sy - 4, box);
    expect(edit).toEqual({ customSlots: { key: 'k', slots: slots.map((s) => ({ ...s, x: s.x + 5, y: s.y - 2 })) } });
    // Far away: the group stops at the margin.
    const far = continueSheetDrag(drag, v, sx - 1000, sy - 1000, box);
    expect(far && 'customSlots' in far && far.customSlots.slots[0]).toMatchObject({ x: 10, y: 10 });
  });

  it('shows a refused single move at the start place', () => {
    const v = view({ mode: 'photo' });
    const drag = startSheetDrag(v, ...screen(30, 30), box)!;
    const [sx, sy] = screen(30, 30);
    const edit = continueSheetDrag(drag, v, sx + 5, sy, box); // 2.5 mm: too near its neighbour
    expect(edit && 'customSlots' in edit && edit.customSlots.slots).toEqual(slots);
    const ok = continueSheetDrag(drag, v, sx + 4, sy, box); // 2 mm: 1 mm left
    expect(ok && 'customSlots' in ok && ok.customSlots.slots[0].x).toBe(22.5);
  });

  it('moves the crop millimetre for millimetre over the overflow, within −1..1', () => {
    // 1200 × 1600 in 40 × 40 at zoom 1.06: s = 1/30 × 1.06, overflow 1.2 mm across, 8.27 mm down.
    const v = view({ mode: 'cadrage' });
    const drag = startSheetDrag(v, 0, 0, box)!;
    const s = (40 / 1200) * 1.06;
    const ox = (1200 * s - 40) / 2;
    const oy = (1600 * s - 40) / 2;
    const edit = continueSheetDrag(drag, v, 1, 4, box);
    expect(edit && 'pan' in edit && edit.pan.panX).toBeCloseTo(0.5 / ox, 12);
    expect(edit && 'pan' in edit && edit.pan.panY).toBeCloseTo(2 / oy, 12);
    expect(continueSheetDrag(drag, v, 100, -100, box)).toEqual({ pan: { panX: 1, panY: -1 } });
  });

  it('gives a crop on a photo without overflow the 0.01 mm floor, so it still reaches the ends', () => {
    const v = view({ mode: 'cadrage', photo: { width: 400, height: 400 }, adjustments: { ...defaultAdjustments, zoom: 1 } });
    const drag = startSheetDrag(v, 0, 0, box)!;
    expect(continueSheetDrag(drag, v, 1, 0, box)).toEqual({ pan: { panX: 1, panY: 0 } });
  });

  it.each([
    ['no drag', undefined, view()],
    ['no photo', { kind: 'cadrage', x: 0, y: 0, panX: 0, panY: 0 } as const, view({ photo: undefined })],
    ['a width that is no number', { kind: 'cadrage', x: 0, y: 0, panX: 0, panY: 0 } as const, view({ photoW: NaN })],
  ])('does nothing with %s', (_what, drag, v) => {
    expect(continueSheetDrag(drag, v, 10, 10, box)).toBeUndefined();
  });
});
