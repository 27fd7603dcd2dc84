import { sheetMargin, slotClearance, type SheetSlot } from './layout';

// Hand moves: the whole group or one photo, kept inside the margin; one photo never comes
// nearer than the clearance to another.

function tooClose(a: SheetSlot, b: SheetSlot, clearance: number): boolean {
  return (
    a.x < b.x + b.w + clearance &&
    a.x + a.w + clearance > b.x &&
    a.y < b.y + b.h + clearance &&
    a.y + a.h + clearance > b.y
  );
}

/**
 * Moves every slot (`index` undefined) or the one at `index` by as much of (dx, dy) as the
 * margin allows. Returns `slots` itself when nothing moves or the move is refused.
 */
export function moveSlots(
  slots: readonly SheetSlot[],
  pageW: number,
  pageH: number,
  dx: number,
  dy: number,
  index?: number,
  margin = sheetMargin,
  clearance = slotClearance,
): readonly SheetSlot[] {
  if (slots.length === 0) return slots;
  const single = index !== undefined;
  if (single && !(Number.isInteger(index) && index >= 0 && index < slots.length)) return slots;
  const moved = single ? [slots[index]] : slots;

  let minDx = -Infinity;
  let maxDx = Infinity;
  let minDy = -Infinity;
  let maxDy = Infinity;
  for (const s of moved) {
    minDx = Math.max(minDx, margin - s.x);
    maxDx = Math.min(maxDx, pageW - margin - s.x - s.w);
    minDy = Math.max(minDy, margin - s.y);
    maxDy = Math.min(maxDy, pageH - margin - s.y - s.h);
  }
  const useDx = Math.min(maxDx, Math.max(minDx, dx));
  const useDy = Math.min(maxDy, Math.max(minDy, dy));
  const shift = (s: SheetSlot): SheetSlot => ({ ...s, x: s.x + useDx, y: s.y + useDy });

  if (!single) return slots.map(shift);
  const next = shift(slots[index]);
  if (slots.some((other, i) => i !== index && tooClose(next, other, clearance))) return slots;
  return slots.map((s, i) => (i === index ? next : s));
}
