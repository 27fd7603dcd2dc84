// Eraser strokes: discs laid along the pointer's path, in fractions of the unmirrored image so
// that a hole stays on its spot of the picture when the item is mirrored or resized.
import { boxFractions, type Point } from './geometry';
import { isFlipped } from './hit';
import type { Erasure, ImageItem } from './items';
import type { EditingProfile } from './profile';

/** Distance between discs along a stroke, in page units. */
export function eraserStep(profile: EditingProfile, brushSize: number, item: Pick<ImageItem, 'w' | 'h'>): number {
  return brushSize * Math.min(item.w, item.h) * profile.eraserStepFactor;
}

/** Discs one move adds over a distance: enough to leave no gap, never more than the limit. */
export function discCount(profile: EditingProfile, distance: number, step: number): number {
  return Math.min(profile.eraserMaxSteps, Math.ceil(distance / Math.max(step, 1)));
}

function storedU(profile: EditingProfile, item: ImageItem, u: number): number {
  return profile.mirroring && isFlipped(item) ? 1 - u : u;
}

/** The disc a press lays, or null when the press is outside the box. */
export function pressDisc(profile: EditingProfile, item: ImageItem, point: Point, brushSize: number): Erasure | null {
  const { u, v } = boxFractions(point, item);
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return null;
  return { x: storedU(profile, item, u), y: v, r: brushSize };
}

const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

/** The discs a move adds after the item's last one; the last lands on the pointer. */
export function strokeDiscs(profile: EditingProfile, item: ImageItem, point: Point, brushSize: number): Erasure[] {
  const { min, max } = profile.erasureClamp;
  const f = boxFractions(point, item);
  const t = { x: storedU(profile, item, clamp(f.u, min, max)), y: clamp(f.v, min, max) };
  const discs = item.erasures ?? [];
  const last = discs[discs.length - 1];
  // A stroke always starts with its press disc; without one, this move starts it.
  if (!last) return [{ x: t.x, y: t.y, r: brushSize }];
  const distance = Math.hypot((t.x - last.x) * item.w, (t.y - last.y) * item.h);
  const n = discCount(profile, distance, eraserStep(profile, brushSize, item));
  const added: Erasure[] = [];
  for (let k = 1; k < n; k++) {
    added.push({ x: last.x + ((t.x - last.x) * k) / n, y: last.y + ((t.y - last.y) * k) / n, r: brushSize });
  }
  if (n > 0) added.push({ x: t.x, y: t.y, r: brushSize });
  return added;
}
