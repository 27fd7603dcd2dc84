// An image item: stretched into its box, turned about the box centre, with its opacity, mirrored
// when asked, and with its erasures cut out of an offscreen copy first, so the holes stay fully
// transparent whatever the opacity and move with mirroring and turning.
import type { Erasure } from '../items';
import { createSurface, horizontalScale, type Surface } from './surface';

export interface DrawableImageItem {
  x: number;
  y: number;
  w: number;
  h: number;
  rotation: number;
  opacity: number;
  flipped?: boolean;
  erasures?: readonly Erasure[];
}

/** Pixels per unit of an erased copy: the drawing's own scale, kept within 1..4. */
export function erasureScale(pixelsPerUnit: number): number {
  return Math.min(4, Math.max(1, pixelsPerUnit));
}

/** Cuts the discs out of a surface of the item's box, centres and radii as fractions of it. */
export function cutErasures(ctx: OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D, width: number, height: number, erasures: readonly Erasure[], from = 0): void {
  ctx.save();
  ctx.globalCompositeOperation = 'destination-out';
  ctx.fillStyle = '#000';
  const side = Math.min(width, height);
  for (let i = from; i < erasures.length; i += 1) {
    const e = erasures[i];
    ctx.beginPath();
    ctx.arc(e.x * width, e.y * height, e.r * side, 0, Math.PI * 2);
    ctx.fill();
  }
  ctx.restore();
}

/** The image stretched onto a surface of width × height pixels, erasures cut; none without a surface. */
export function erasedCopy(image: CanvasImageSource, width: number, height: number, erasures: readonly Erasure[]): Surface | null {
  const made = createSurface(width, height);
  if (!made) return null;
  made.ctx.drawImage(image, 0, 0, width, height);
  cutErasures(made.ctx, width, height, erasures);
  return made.surface;
}

/** Moves the origin to the box centre, turns, sets the alpha and mirrors; the caller saves and restores. */
export function enterItemTransform(ctx: CanvasRenderingContext2D, item: DrawableImageItem, mirror: boolean): void {
  ctx.translate(item.x + item.w / 2, item.y + item.h / 2);
  ctx.rotate((item.rotation * Math.PI) / 180);
  ctx.globalAlpha = item.opacity;
  if (mirror && item.flipped === true) ctx.scale(-1, 1);
}

/** Draws the item; `mirror` false for workspaces whose items are never mirrored. */
export function drawImageItem(
  ctx: CanvasRenderingContext2D,
  image: CanvasImageSource,
  item: DrawableImageItem,
  options: { mirror?: boolean } = {},
): void {
  const { w, h } = item;
  ctx.save();
  enterItemTransform(ctx, item, options.mirror ?? true);
  if (!item.erasures || item.erasures.length === 0) {
    ctx.drawImage(image, -w / 2, -h / 2, w, h);
  } else {
    const c = erasureScale(horizontalScale(ctx));
    const copy = erasedCopy(image, Math.max(1, Math.round(w * c)), Math.max(1, Math.round(h * c)), item.erasures);
    if (copy) ctx.drawImage(copy, -w / 2, -h / 2, w, h);
  }
  ctx.restore();
}
