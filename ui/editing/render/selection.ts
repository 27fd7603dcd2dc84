// The selected item's outline and handles, drawn in the item's own axes above everything else.
// Each workspace passes its own style.
import type { PixelArea } from './surface';

export interface SelectionStyle {
  color: string;
  lineWidth: number;
  /** Drawn, blank. */
  dash: readonly [number, number];
  handleFill: string;
  cornerRadius: number;
  knobRadius: number;
  /** Centre of the rotation knob above the middle of the top edge. */
  knobOffset: number;
}

export interface SelectionBox {
  x: number;
  y: number;
  w: number;
  h: number;
  rotation: number;
}

function disc(ctx: CanvasRenderingContext2D, x: number, y: number, r: number): void {
  ctx.beginPath();
  ctx.arc(x, y, r, 0, Math.PI * 2);
  ctx.fill();
  ctx.stroke();
}

export function drawSelection(ctx: CanvasRenderingContext2D, box: SelectionBox, style: SelectionStyle): void {
  const { w, h } = box;
  ctx.save();
  ctx.translate(box.x + w / 2, box.y + h / 2);
  ctx.rotate((box.rotation * Math.PI) / 180);
  ctx.globalAlpha = 1;
  ctx.strokeStyle = style.color;
  ctx.lineWidth = style.lineWidth;
  ctx.setLineDash([...style.dash]);
  ctx.strokeRect(-w / 2, -h / 2, w, h);
  ctx.setLineDash([]);
  ctx.fillStyle = style.handleFill;
  for (const [cx, cy] of [[-w / 2, -h / 2], [w / 2, -h / 2], [-w / 2, h / 2], [w / 2, h / 2]]) {
    disc(ctx, cx, cy, style.cornerRadius);
  }
  const knobY = -h / 2 - style.knobOffset;
  ctx.beginPath();
  ctx.moveTo(0, -h / 2);
  ctx.lineTo(0, knobY);
  ctx.stroke();
  disc(ctx, 0, knobY, style.knobRadius);
  ctx.restore();
}

/** A 2D transform as a canvas gives it. */
export interface Affine {
  a: number;
  b: number;
  c: number;
  d: number;
  e: number;
  f: number;
}

/**
 * Whether the selection drawn with `m` (page units to pixels) may put ink into the area: false
 * only when the area lies wholly inside the box, clear of the outline and the corner handles.
 */
export function selectionMayTouch(box: SelectionBox, style: SelectionStyle, m: Affine, area: PixelArea): boolean {
  const det = m.a * m.d - m.b * m.c;
  const turn = (-box.rotation * Math.PI) / 180;
  const cos = Math.cos(turn);
  const sin = Math.sin(turn);
  const cx = box.x + box.w / 2;
  const cy = box.y + box.h / 2;
  let left = Infinity;
  let right = -Infinity;
  let top = Infinity;
  let bottom = -Infinity;
  for (const [px, py] of [[area.x0, area.y0], [area.x1, area.y0], [area.x0, area.y1], [area.x1, area.y1]]) {
    // Pixels back to page units.
    const qx = px - m.e;
    const qy = py - m.f;
    const dx = (m.d * qx - m.c * qy) / det - cx;
    const dy = (m.a * qy - m.b * qx) / det - cy;
    const lx = dx * cos - dy * sin;
    const ly = dx * sin + dy * cos;
    left = Math.min(left, lx);
    right = Math.max(right, lx);
    top = Math.min(top, ly);
    bottom = Math.max(bottom, ly);
  }
  // Two pixels of slack for antialiasing, in page units.
  const slack = 2 / Math.max(1e-9, Math.hypot(m.a, m.b));
  const reach = Math.max(style.cornerRadius, style.knobRadius) + style.lineWidth + slack;
  const hw = Math.abs(box.w) / 2;
  const hh = Math.abs(box.h) / 2;
  const outside = right < -hw - reach || left > hw + reach || bottom < -hh - style.knobOffset - reach || top > hh + reach;
  if (outside) return false;
  const inset = style.cornerRadius + style.lineWidth + slack;
  const inside = left > -hw + inset && right < hw - inset && top > -hh + inset && bottom < hh - inset;
  return !inside;
}
