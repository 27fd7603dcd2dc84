import type { PhotoAdjustments, PhotoOutline } from '../model/adjustments';
import type { SheetSlot } from '../model/layout';
import { drawAdjustedPhoto, type SheetPhoto } from './adjustedPhoto';
import { outlineStrokes } from './outline';

export const paperColour = '#fff';
export const emptySlotColour = '#f2f0f1';
export const placeholderColour = '#c5bac2';
export const placeholderText = 'PHOTO';

/** Millimetres; never below 2 so that small slots stay legible. */
export const placeholderFontSize = (slotW: number) => Math.max(2, 0.085 * slotW);

/** Renders the photo for a size, or hands back the rendering it made last for the same inputs. */
export type RenderPhoto = (photo: SheetPhoto, width: number, height: number, adjustments: PhotoAdjustments) => CanvasImageSource;

/** Keeps the last rendering, so redraws that only move slots skip the pixel work. */
export function lastRenderingCache(render: RenderPhoto = drawAdjustedPhoto): RenderPhoto {
  let last: { photo: SheetPhoto; key: string; rendering: CanvasImageSource } | undefined;
  return (photo, width, height, adjustments) => {
    const key = JSON.stringify([Math.round(width), Math.round(height), adjustments]);
    if (!last || last.photo !== photo || last.key !== key) last = { photo, key, rendering: render(photo, width, height, adjustments) };
    return last.rendering;
  };
}

function strokeOutline(ctx: CanvasRenderingContext2D, slot: SheetSlot, outline: PhotoOutline): void {
  ctx.save();
  ctx.strokeStyle = outline.color;
  ctx.lineJoin = 'miter';
  ctx.lineCap = 'butt';
  for (const stroke of outlineStrokes(slot, outline)) {
    ctx.lineWidth = stroke.lineWidth;
    ctx.beginPath();
    if (stroke.kind === 'rect') ctx.rect(stroke.x, stroke.y, stroke.w, stroke.h);
    else stroke.points.forEach(([px, py], i) => (i === 0 ? ctx.moveTo(px, py) : ctx.lineTo(px, py)));
    ctx.stroke();
  }
  ctx.restore();
}

function drawPlaceholder(ctx: CanvasRenderingContext2D, slot: SheetSlot): void {
  ctx.fillStyle = emptySlotColour;
  ctx.fillRect(slot.x, slot.y, slot.w, slot.h);
  ctx.fillStyle = placeholderColour;
  ctx.font = `${placeholderFontSize(slot.w)}px sans-serif`;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillText(placeholderText, slot.x + slot.w / 2, slot.y + slot.h / 2);
}

/**
 * The whole sheet on a context whose canvas is `canvasW` × `canvasH` pixels, in millimetres: white
 * paper, one rendering of the photo in every slot (or placeholders), then the outlines.
 */
export function drawIdSheetOn(
  ctx: CanvasRenderingContext2D,
  canvasW: number,
  canvasH: number,
  pageW: number,
  pageH: number,
  slots: readonly SheetSlot[],
  photo: SheetPhoto | undefined,
  adjustments: PhotoAdjustments,
  outline: PhotoOutline,
  render: RenderPhoto = drawAdjustedPhoto,
): void {
  const sx = canvasW / pageW;
  const sy = canvasH / pageH;
  ctx.setTransform(sx, 0, 0, sy, 0, 0);
  ctx.fillStyle = paperColour;
  ctx.fillRect(0, 0, pageW, pageH);
  if (slots.length === 0) return;
  const rendering = photo ? render(photo, slots[0].w * sx, slots[0].h * sy, adjustments) : undefined;
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'high';
  for (const slot of slots) {
    if (rendering) ctx.drawImage(rendering, slot.x, slot.y, slot.w, slot.h);
    else drawPlaceholder(ctx, slot);
    if (outline.enabled) strokeOutline(ctx, slot, outline);
  }
}

/** The sheet on `canvas`, whose pixel size the caller has set. */
export function drawIdSheet(
  canvas: HTMLCanvasElement,
  pageW: number,
  pageH: number,
  slots: readonly SheetSlot[],
  photo: SheetPhoto | undefined,
  adjustments: PhotoAdjustments,
  outline: PhotoOutline,
  render?: RenderPhoto,
): void {
  const ctx = canvas.getContext('2d');
  if (!ctx) return;
  drawIdSheetOn(ctx, canvas.width, canvas.height, pageW, pageH, slots, photo, adjustments, outline, render);
}

