// The photo improvements computed on RGBA bytes, so that every engine gives the same bytes
// (WebKitGTK's canvas has no `filter`). Stores go through Uint8ClampedArray, which clamps and
// rounds halves to the even neighbour.
import { brightnessLevels } from '../../shell/brightnessLevels';
import type { PhotoAdjustments } from '../model/adjustments';

export type PixelAdjustments = Pick<PhotoAdjustments, 'brightness' | 'contrast' | 'saturation' | 'warmth' | 'sharpness'>;

const byteRange = (v: number) => (v < 0 ? 0 : v > 255 ? 255 : v);

export const hasFilterChain = (a: PixelAdjustments) => a.brightness !== 100 || a.contrast !== 100 || a.saturation !== 100;

/** Whether the rendering must be read back and rewritten at all. */
export const needsPixelPass = (a: PixelAdjustments) => hasFilterChain(a) || a.warmth !== 0 || a.sharpness !== 0;

/**
 * brightness(), contrast() and saturate() of the Filter Effects standard, in that order, each
 * result kept within 0..1; alpha untouched.
 */
export function applyFilterChain(data: Uint8ClampedArray, brightness: number, contrast: number, saturation: number): void {
  // Worked on the 0..255 scale with the percentages as given, so that exact halves stay exact
  // (contrast 160 % on 100 is 83.5) and reach the even rounding of the store.
  // Brightness and contrast act on each channel alone: one table of the 256 inputs.
  const channel = brightnessLevels(brightness);
  for (let v = 0; v < 256; v++) channel[v] = byteRange(((channel[v] - 127.5) * contrast) / 100 + 127.5);

  if (saturation === 100) {
    const bytes = new Uint8ClampedArray(channel);
    for (let i = 0; i < data.length; i += 4) {
      data[i] = bytes[data[i]];
      data[i + 1] = bytes[data[i + 1]];
      data[i + 2] = bytes[data[i + 2]];
    }
    return;
  }
  // The saturation matrix of the standard.
  const s = saturation / 100;
  const rr = 0.213 + 0.787 * s, rg = 0.715 - 0.715 * s, rb = 0.072 - 0.072 * s;
  const gr = 0.213 - 0.213 * s, gg = 0.715 + 0.285 * s, gb = 0.072 - 0.072 * s;
  const br = 0.213 - 0.213 * s, bg = 0.715 - 0.715 * s, bb = 0.072 + 0.928 * s;
  for (let i = 0; i < data.length; i += 4) {
    const r = channel[data[i]];
    const g = channel[data[i + 1]];
    const bl = channel[data[i + 2]];
    data[i] = rr * r + rg * g + rb * bl;
    data[i + 1] = gr * r + gg * g + gb * bl;
    data[i + 2] = br * r + bg * g + bb * bl;
  }
}

/** Red up and blue down by 0.55 per step of warmth (the reverse when negative). */
export function applyWarmth(data: Uint8ClampedArray, warmth: number): void {
  const shift = 0.55 * warmth;
  for (let i = 0; i < data.length; i += 4) {
    data[i] = data[i] + shift;
    data[i + 2] = data[i + 2] - shift;
  }
}

/** A four-neighbour sharpening of red, green and blue; the outermost rows and columns keep their values. */
export function applySharpening(data: Uint8ClampedArray, width: number, height: number, sharpness: number): void {
  if (width < 3 || height < 3) return;
  const k = (sharpness / 100) * 0.32;
  const centre = 1 + 4 * k;
  const src = data.slice();
  const stride = width * 4;
  for (let y = 1; y < height - 1; y++) {
    for (let x = 1; x < width - 1; x++) {
      const i = y * stride + x * 4;
      for (let ch = i; ch < i + 3; ch++) {
        data[ch] = src[ch] * centre - k * (src[ch - 4] + src[ch + 4] + src[ch - stride] + src[ch + stride]);
      }
    }
  }
}

/** Every improvement in its order, on the RGBA bytes of a `width` × `height` rendering. */
export function adjustPixels(data: Uint8ClampedArray, width: number, height: number, a: PixelAdjustments): void {
  if (hasFilterChain(a)) applyFilterChain(data, a.brightness, a.contrast, a.saturation);
  if (a.warmth !== 0) applyWarmth(data, a.warmth);
  if (a.sharpness !== 0) applySharpening(data, width, height, a.sharpness);
}
