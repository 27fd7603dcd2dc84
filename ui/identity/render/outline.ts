import type { PhotoOutline } from '../model/adjustments';
import type { SheetSlot } from '../model/layout';

// The outline around one slot as plain strokes in millimetres, so that its geometry is checked
// without a canvas.

export type OutlineStroke =
  | { kind: 'rect'; lineWidth: number; x: number; y: number; w: number; h: number }
  | { kind: 'path'; lineWidth: number; points: [number, number][] };

export function outlineStrokes(slot: SheetSlot, outline: Pick<PhotoOutline, 'width' | 'style'>): OutlineStroke[] {
  const { x, y, w, h } = slot;
  const lw = outline.width;
  const half = lw / 2;
  if (outline.style === 'coins') {
    const arm = Math.min(4, 0.16 * w, 0.16 * h);
    const left = x + half;
    const right = x + w - half;
    const top = y + half;
    const bottom = y + h - half;
    // Corner point in the middle: horizontal arm end, corner, vertical arm end.
    const mark = (cx: number, cy: number, sx: number, sy: number): OutlineStroke => ({
      kind: 'path',
      lineWidth: lw,
      points: [[cx + sx * arm, cy], [cx, cy], [cx, cy + sy * arm]],
    });
    return [mark(left, top, 1, 1), mark(left, bottom, 1, -1), mark(right, top, -1, 1), mark(right, bottom, -1, -1)];
  }
  const outer: OutlineStroke = { kind: 'rect', lineWidth: lw, x: x + half, y: y + half, w: w - lw, h: h - lw };
  if (outline.style !== 'double') return [outer];
  const d = lw + 1;
  return [outer, { kind: 'rect', lineWidth: Math.max(0.08, 0.65 * lw), x: x + d, y: y + d, w: w - 2 * d, h: h - 2 * d }];
}
