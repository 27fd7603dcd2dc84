// Brightness on pixels (the host's canvas has no `filter`): each colour value v becomes
// a × v with a = per cent / 100, kept within 0..255; alpha is untouched.

/** The new value of each of the 256 colour values. */
export function brightnessTable(percent: number): Uint8ClampedArray {
  const a = Number.isFinite(percent) ? Math.max(0, percent) / 100 : 1;
  const table = new Uint8ClampedArray(256);
  for (let v = 0; v < 256; v += 1) table[v] = Math.min(255, Math.round(v * a));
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
