import type { PhotoAdjustments, PhotoOutline } from '../model/adjustments';
import type { SheetSlot } from '../model/layout';
import { drawAdjustedPhoto, naturalSize, type SheetPhoto } from './adjustedPhoto';
import { sourceForScale } from './halvings';
import { drawIdSheetOn, lastRenderingCache, type RenderPhoto } from './sheet';

/** The preview canvas's pixel width, whatever its displayed size. */
export const previewCanvasWidth = 840;

/** The preview's renderer: from a halved copy of a big photo, and the last rendering kept. */
export function previewRenderer(): RenderPhoto {
  return lastRenderingCache((photo, width, height, adjustments) => {
    const natural = naturalSize(photo);
    const scale = Math.max(width / natural.width, height / natural.height) * adjustments.zoom;
    return drawAdjustedPhoto(sourceForScale(photo, scale), width, height, adjustments);
  });
}

/**
 * Draws the sheet on the preview canvas at 840 pixels across. The canvas is a CPU canvas: without
 * a GPU, WebKitGTK draws the 24 copies there several times faster.
 */
export function drawPreview(
  canvas: HTMLCanvasElement,
  pageW: number,
  pageH: number,
  slots: readonly SheetSlot[],
  photo: SheetPhoto | undefined,
  adjustments: PhotoAdjustments,
  outline: PhotoOutline,
  render: RenderPhoto,
): void {
  const width = previewCanvasWidth;
  const height = Math.round((width * pageH) / pageW);
  // The sheet is painted whole, so a canvas of the right size needs no clearing by a resize.
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const ctx = canvas.getContext('2d', { willReadFrequently: true });
  if (!ctx) return;
  drawIdSheetOn(ctx, width, height, pageW, pageH, slots, photo, adjustments, outline, render);
}
