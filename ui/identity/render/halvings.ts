import { naturalSize, type SheetPhoto } from './adjustedPhoto';

// Halved copies of a photo for the preview: a big photo drawn straight down to a few hundred
// pixels costs a full pass over its pixels on every redraw of a drag. Each copy is half the one
// before; the preview draws from the smallest one still at least the size it needs.

const copies = new WeakMap<object, SheetPhoto[]>();

function half(source: SheetPhoto): HTMLCanvasElement {
  const { width, height } = naturalSize(source);
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, Math.round(width / 2));
  canvas.height = Math.max(1, Math.round(height / 2));
  const ctx = canvas.getContext('2d');
  if (ctx) {
    // At exactly half size, plain bilinear sampling averages each 2 × 2 block: a clean halving,
    // and far cheaper than the engines' high-quality filters on a big photo.
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    ctx.drawImage(source, 0, 0, canvas.width, canvas.height);
  }
  return canvas;
}

/** The copy to draw from when the rendering shows `scale` rendering pixels per photo pixel. */
export function sourceForScale(photo: SheetPhoto, scale: number): SheetPhoto {
  if (!(scale > 0) || scale >= 0.5) return photo;
  let list = copies.get(photo);
  if (!list) copies.set(photo, (list = [photo]));
  let level = 0;
  while (2 ** -(level + 1) >= scale && Math.min(naturalSize(list[level]).width, naturalSize(list[level]).height) > 64) {
    if (!list[level + 1]) list[level + 1] = half(list[level]);
    level++;
  }
  return list[level];
}

/** The longest side of the copy the preview works from. */
export const previewCopySide = 2400;

/**
 * A copy of a big photo for the preview, decoded once at a size the preview never outgrows (its
 * largest slot at the largest zoom). An engine may otherwise decode a 100-megapixel photo again
 * on every draw. The export always draws from the photo itself.
 */
export async function previewCopy(photo: SheetPhoto): Promise<SheetPhoto> {
  const { width, height } = naturalSize(photo);
  const k = previewCopySide / Math.max(width, height);
  if (!(k < 1) || typeof createImageBitmap !== 'function') return photo;
  try {
    return await createImageBitmap(photo, {
      resizeWidth: Math.max(1, Math.round(width * k)),
      resizeHeight: Math.max(1, Math.round(height * k)),
      resizeQuality: 'medium',
    });
  } catch {
    return photo;
  }
}
