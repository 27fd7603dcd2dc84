/** Pixels per inch of every export. */
export const printDpi = 300;

/** 300 / 0.0254 = 11811.02, rounded down: what the PNG pHYs chunk carries. */
export const pngPixelsPerMetre = 11811;

/** Pixels for a length in millimetres at 300 DPI (halves round up). */
export function mmToPrintPixels(mm: number): number {
  return Math.round((mm / 25.4) * printDpi);
}
