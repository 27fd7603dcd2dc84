// Random sheets and random hand moves: no photo ever enters the margin, and no two photos ever
// come nearer than the clearance.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { propertyRuns } from '../../editing/testing/hostileFiles';
import { layoutIdSheet, sheetMargin, slotClearance, type SheetSlot } from './layout';
import { moveSlots } from './moveSlots';

// Sums of millimetre fractions are not exact in floating point.
const eps = 1e-6;

const sheet = fc.record({
  page: fc.constantFrom<[number, number]>([210, 297], [297, 210], [148, 210], [100, 150], [216, 279]),
  photo: fc.tuple(fc.double({ min: 5, max: 120, noNaN: true }), fc.double({ min: 5, max: 120, noNaN: true })),
  count: fc.integer({ min: 1, max: 24 }),
  alignment: fc.constantFrom('grille', 'horizontal', 'vertical'),
});
const distance = fc.oneof(fc.double({ min: -400, max: 400, noNaN: true }), fc.integer({ min: -60, max: 60 }), fc.constant(0));
const move = fc.record({ dx: distance, dy: distance, alone: fc.boolean(), pick: fc.nat() });

function apart(a: SheetSlot, b: SheetSlot): boolean {
  return (
    a.x + a.w + slotClearance <= b.x + eps ||
    b.x + b.w + slotClearance <= a.x + eps ||
    a.y + a.h + slotClearance <= b.y + eps ||
    b.y + b.h + slotClearance <= a.y + eps
  );
}

describe('ID sheet moves on random sheets', () => {
  it('keep every photo inside the margin and every pair at least the clearance apart', () => {
    fc.assert(
      fc.property(sheet, fc.array(move, { maxLength: 60 }), ({ page: [pageW, pageH], photo, count, alignment }, moves) => {
        let slots: readonly SheetSlot[] = layoutIdSheet(pageW, pageH, photo[0], photo[1], count, undefined, undefined, alignment).slots;
        for (const m of moves) {
          const index = m.alone && slots.length > 0 ? m.pick % slots.length : undefined;
          const before = slots;
          slots = moveSlots(slots, pageW, pageH, m.dx, m.dy, index);
          if (index !== undefined) {
            // Only the photo moved alone may change.
            slots.forEach((s, i) => i !== index && expect(s).toBe(before[i]));
          }
          for (const s of slots) {
            expect(s.x).toBeGreaterThanOrEqual(sheetMargin - eps);
            expect(s.y).toBeGreaterThanOrEqual(sheetMargin - eps);
            expect(s.x + s.w).toBeLessThanOrEqual(pageW - sheetMargin + eps);
            expect(s.y + s.h).toBeLessThanOrEqual(pageH - sheetMargin + eps);
          }
          for (let i = 0; i < slots.length; i++)
            for (let j = i + 1; j < slots.length; j++) expect(apart(slots[i], slots[j])).toBe(true);
        }
      }),
      { numRuns: propertyRuns },
    );
  });
});
