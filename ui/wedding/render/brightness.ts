// Brightness on pixels (the host's canvas has no `filter`): each colour value v becomes
// a × v with a = per cent / 100, kept within 0..255; alpha is untouched.
import { brightnessLevels } from '../../shell/brightnessLevels';

/** The new value of each of the 256 colour values; a half rounds up. An unreadable per cent
 *  (from a project file, which nothing checks) leaves the photo as it is. */
export function brightnessTable(percent: number): Uint8ClampedArray {
  const levels = brightnessLevels(Number.isFinite(percent) ? percent : 100);
  const table = new Uint8ClampedArray(256);
  for (let v = 0; v < 256; v += 1) table[v] = Math.round(levels[v]);
  return table;
}

/** Writes `source`'s RGBA pixels (not premultiplied) into `target` at the new brightness. */
export function brightenInto(source: Uint8ClampedArray, target: Uint8ClampedArray, percent: number): void {
  const table = brightnessTable(percent);
  for (let i = 0; i < source.length; i += 4) {
    target[i] = table[source[i]];
    target[i + 1] = table[source[i + 1]];
    target[i + 2] = table[source[i + 2]];
    target[i + 3] = source[i + 3];
  }
}

/** Changes the brightness of RGBA pixels in place. */
export function brightenPixels(data: Uint8ClampedArray, percent: number): void {
  brightenInto(data, data, percent);
}
