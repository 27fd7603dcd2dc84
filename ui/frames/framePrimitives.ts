// The two frame primitives shared by the decoration and the wedding card. Lengths are in the
// caller's units (the box is (0, 0, w, h) of the current transform).

export const minThickness = 0.3;
export const maxThickness = 1.7;
/** Inner edge of the visible ring below thickness 1, as fractions of width and height per unit. */
export const ringInsetX = 0.32;
export const ringInsetY = 0.28;
/** How much the second copy shrinks per unit of thickness above 1. */
export const secondCopyShrink = 0.16;
export const thinnestBorderMm = 0.1;

export function clampThickness(thickness: number | null | undefined): number {
  // A missing or unreadable thickness (older files, hand-edited ones) is the default 1.
  if (typeof thickness !== 'number' || !Number.isFinite(thickness)) return 1;
  return Math.min(maxThickness, Math.max(minThickness, thickness));
}

/**
 * Draws a frame image stretched over the box. Below 1 only an outer ring of it shows; above 1 a
 * second, smaller copy thickens it inwards. The context's state is left as it was.
 */
export function drawFrameImage(
  ctx: CanvasRenderingContext2D,
  image: CanvasImageSource,
  w: number,
  h: number,
  thickness: number = 1,
): void {
  const t = clampThickness(thickness);
  ctx.save();
  if (t < 1) {
    const a = w * ringInsetX * t;
    const b = h * ringInsetY * t;
    ctx.beginPath();
    ctx.rect(0, 0, w, h);
    ctx.rect(a, b, w - 2 * a, h - 2 * b);
    ctx.clip('evenodd');
  }
  ctx.drawImage(image, 0, 0, w, h);
  ctx.restore();
  if (t > 1) {
    const m = 1 - (t - 1) * secondCopyShrink;
    ctx.drawImage(image, (w - w * m) / 2, (h - h * m) / 2, w * m, h * m);
  }
}

/** Strokes a plain border `strokeMm` millimetres wide on a paper `mmW` millimetres across. */
export function drawSolidBorder(
  ctx: CanvasRenderingContext2D,
  w: number,
  h: number,
  mmW: number,
  color: string,
  strokeMm: number,
): void {
  const mm = Number.isFinite(strokeMm) ? Math.max(thinnestBorderMm, strokeMm) : thinnestBorderMm;
  const lw = (mm * w) / mmW;
  ctx.save();
  ctx.strokeStyle = color;
  ctx.lineWidth = lw;
  ctx.strokeRect(lw / 2, lw / 2, w - lw, h - lw);
  ctx.restore();
}
