// Offscreen drawing surfaces for erased copies and redraw caches.

export type Surface = HTMLCanvasElement | OffscreenCanvas;
export type SurfaceContext = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

/** Canvas pixels [x0, x1) × [y0, y1). */
export interface PixelArea {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** The engines refuse larger canvases (and a side above 32767 pixels in Chromium). */
export const maxSurfaceSide = 32767;
export const maxSurfaceArea = 268_435_456;

/** A surface of that size with its 2D context, or nothing when none can be had. */
export function createSurface(width: number, height: number): { surface: Surface; ctx: SurfaceContext } | null {
  if (!(width >= 1 && height >= 1) || width > maxSurfaceSide || height > maxSurfaceSide || width * height > maxSurfaceArea) {
    return null;
  }
  let surface: Surface;
  if (typeof document !== 'undefined') {
    surface = document.createElement('canvas');
    surface.width = width;
    surface.height = height;
  } else if (typeof OffscreenCanvas !== 'undefined') {
    surface = new OffscreenCanvas(width, height);
  } else {
    return null;
  }
  // A CPU canvas: without a GPU, WebKitGTK draws to and from these several times faster.
  const ctx = surface.getContext('2d', { willReadFrequently: true }) as SurfaceContext | null;
  return ctx ? { surface, ctx } : null;
}

/** Length of the current transform's x axis: pixels per unit along the drawing's width. */
export function horizontalScale(ctx: { getTransform(): DOMMatrix }): number {
  const m = ctx.getTransform();
  return Math.hypot(m.a, m.b);
}
