import type { PhotoAdjustments } from '../model/adjustments';
import { adjustPixels, needsPixelPass } from '../pixels/adjustPixels';
import { coverPlacement } from './cover';

/** A decoded photo, or anything drawable that knows its size. */
export type SheetPhoto = HTMLImageElement | HTMLCanvasElement | ImageBitmap | OffscreenCanvas;

export function naturalSize(photo: SheetPhoto): { width: number; height: number } {
  if (typeof HTMLImageElement !== 'undefined' && photo instanceof HTMLImageElement) {
    return { width: photo.naturalWidth, height: photo.naturalHeight };
  }
  return { width: photo.width, height: photo.height };
}

/** The photo cropped to a `width` × `height` pixel rendering and improved, on a canvas of its own. */
export function drawAdjustedPhoto(photo: SheetPhoto, width: number, height: number, adjustments: PhotoAdjustments): HTMLCanvasElement {
  const W = Math.max(1, Math.round(width));
  const H = Math.max(1, Math.round(height));
  const target = document.createElement('canvas');
  target.width = W;
  target.height = H;
  const pixelPass = needsPixelPass(adjustments);
  const ctx = target.getContext('2d', pixelPass ? { willReadFrequently: true } : undefined);
  if (!ctx) return target;
  const natural = naturalSize(photo);
  if (!(natural.width > 0 && natural.height > 0)) return target;
  const { zoom, panX, panY } = adjustments;
  const at = coverPlacement(natural.width, natural.height, W, H, zoom, panX, panY);
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'high';
  ctx.drawImage(photo, at.x, at.y, at.w, at.h);
  if (pixelPass) {
    const pixels = ctx.getImageData(0, 0, W, H);
    adjustPixels(pixels.data, W, H, adjustments);
    ctx.putImageData(pixels, 0, 0);
  }
  return target;
}
