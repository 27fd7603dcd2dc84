// The one set of improvements and the outline that every copy on the sheet shares.

export interface PhotoAdjustments {
  /** Per cent, 100 = unchanged. */
  brightness: number;
  contrast: number;
  /** Per cent, 0 = grey. */
  saturation: number;
  /** Positive = warmer. */
  warmth: number;
  /** Sharpening strength in per cent. */
  sharpness: number;
  /** 1 = the picture just covers the slot. */
  zoom: number;
  /** Crop position −1..1, 0 = centred. */
  panX: number;
  panY: number;
}

export const defaultAdjustments: Readonly<PhotoAdjustments> = Object.freeze({
  brightness: 100,
  contrast: 100,
  saturation: 100,
  warmth: 0,
  sharpness: 0,
  zoom: 1.06,
  panX: 0,
  panY: 0,
});

export type OutlineStyle = 'simple' | 'double' | 'coins';

export interface PhotoOutline {
  enabled: boolean;
  color: string;
  /** Millimetres. */
  width: number;
  style: OutlineStyle;
}

export const defaultOutline: Readonly<PhotoOutline> = Object.freeze({
  enabled: true,
  color: '#9d9a9c',
  width: 0.12,
  style: 'simple',
});

export const lowDpiWarning = 200;

export const clamp = (value: number, low: number, high: number): number => Math.min(high, Math.max(low, value));

/** The resolution the photo prints at in a slot of `photoW` × `photoH` mm; 0 without a photo or a size. */
export function effectiveDpi(photoW: number, photoH: number, naturalW: number, naturalH: number, zoom: number): number {
  if (!(photoW > 0) || !(photoH > 0) || !(naturalW > 0) || !(naturalH > 0)) return 0;
  const mmPerPixel = Math.max(photoW / naturalW, photoH / naturalH) * zoom;
  const dpi = Math.round(25.4 / mmPerPixel);
  return Number.isFinite(dpi) ? dpi : 0;
}
