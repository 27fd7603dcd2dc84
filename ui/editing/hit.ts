// Which item, or which handle of the selected item, lies under a page point.
import {
  boxFractions,
  cornerLocal,
  cornerOrder,
  rotateHandleLocal,
  toItemLocal,
  type Corner,
  type Point,
} from './geometry';
import type { ImageItem, PageItem } from './items';
import type { EditingProfile } from './profile';

/** What a probe can read a pixel from: a decoded image or a canvas. */
export type ProbeSource = HTMLImageElement | HTMLCanvasElement | ImageBitmap | OffscreenCanvas;

/**
 * Reads the alpha (0..255) of one source pixel, or null when no surface can be made. `draw`
 * paints what is to be read onto a 1 × 1 surface at (0, 0).
 */
export type AlphaProbe = (draw: (ctx: ProbeContext) => void) => number | null;

export type ProbeContext = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

export interface HitImages {
  /** The decoded image of an item, or nothing while it loads or when it failed. Never waits. */
  imageOf(item: ImageItem): ProbeSource | undefined;
  /** Defaults to `canvasAlphaProbe`. */
  probe?: AlphaProbe;
}

export function isFlipped(item: PageItem): boolean {
  return (item as { flipped?: unknown }).flipped === true;
}

function naturalSize(image: ProbeSource): { w: number; h: number } {
  if ('naturalWidth' in image) return { w: image.naturalWidth, h: image.naturalHeight };
  return { w: image.width, h: image.height };
}

let surface: ProbeContext | null | undefined;

function makeSurface(): ProbeContext | null {
  const options = { willReadFrequently: true };
  try {
    // A canvas element reads back faster than an OffscreenCanvas in WebKitGTK (make bench).
    if (typeof document !== 'undefined') {
      const c = document.createElement('canvas');
      c.width = 1;
      c.height = 1;
      return c.getContext('2d', options) as CanvasRenderingContext2D | null;
    }
    if (typeof OffscreenCanvas === 'function') {
      return new OffscreenCanvas(1, 1).getContext('2d', options) as OffscreenCanvasRenderingContext2D | null;
    }
  } catch {
    // No canvas at all: the caller treats the pixel as opaque.
  }
  return null;
}

/** The shared 1 × 1 surface made for frequent reads, created on first use and kept. */
export const canvasAlphaProbe: AlphaProbe = (draw) => {
  if (surface === undefined) surface = makeSurface();
  const ctx = surface;
  if (!ctx) return null;
  try {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.imageSmoothingEnabled = false;
    ctx.clearRect(0, 0, 1, 1);
    draw(ctx);
    return ctx.getImageData(0, 0, 1, 1).data[3];
  } catch {
    // A tainted or broken image: treat it like a surface that could not be made.
    return null;
  }
};

/** Whether the page point is on the item. */
export function hitItem(profile: EditingProfile, point: Point, item: PageItem, images: HitImages): boolean {
  const { u, v } = boxFractions(point, item);
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false;
  if (item.kind !== 'image' || !profile.pixelHit(item)) return true;
  const uu = profile.mirroring && isFlipped(item) ? 1 - u : u;
  const side = Math.min(item.w, item.h);
  for (const e of item.erasures ?? []) {
    if (Math.hypot((e.x - uu) * item.w, (e.y - v) * item.h) < e.r * side) return false;
  }
  const image = images.imageOf(item);
  if (!image) return true;
  const natural = naturalSize(image);
  if (!(natural.w > 0 && natural.h > 0)) return true;
  const col = Math.min(natural.w - 1, Math.floor(uu * natural.w));
  const row = Math.min(natural.h - 1, Math.floor(v * natural.h));
  const alpha = (images.probe ?? canvasAlphaProbe)((ctx) => ctx.drawImage(image, col, row, 1, 1, 0, 0, 1, 1));
  return alpha === null || alpha > profile.alphaHitThreshold;
}

/** The frontmost item (last in list order) under the point. */
export function frontmostHit<Item extends PageItem>(
  profile: EditingProfile,
  point: Point,
  items: readonly Item[],
  images: HitImages,
): Item | undefined {
  for (let i = items.length - 1; i >= 0; i--) {
    if (hitItem(profile, point, items[i], images)) return items[i];
  }
  return undefined;
}

export type HandleHit = { kind: 'rotate'; corner: 0 } | { kind: 'resize'; corner: Corner };

/** The handle of the (selected) item under the point: the rotation handle first, then the corners in order. */
export function hitHandle(profile: EditingProfile, point: Point, item: PageItem): HandleHit | null {
  const l = toItemLocal(point, item);
  const knob = rotateHandleLocal(item, profile);
  if (Math.hypot(l.x - knob.x, l.y - knob.y) < profile.rotateHandleHitRadius) return { kind: 'rotate', corner: 0 };
  for (const corner of cornerOrder) {
    const c = cornerLocal(item, corner);
    if (Math.hypot(l.x - c.x, l.y - c.y) < profile.cornerHitRadius) return { kind: 'resize', corner };
  }
  return null;
}
