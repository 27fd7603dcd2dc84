// brightness() of the Filter Effects standard on the 0..255 scale, shared by the ID sheet's filter
// chain and the wedding card's background photo. Each keeps its own rounding: the sheet feeds the
// exact levels on to contrast and saturation before one store, the card rounds them at once.

/** For each of the 256 colour values v, v × percent / 100 kept within 0..255 (not rounded). */
export function brightnessLevels(percent: number): Float64Array {
  const levels = new Float64Array(256);
  for (let v = 0; v < 256; v++) {
    // v × percent first, then / 100: exact halves (3 at 150 % is 4.5) stay exact.
    const level = (v * percent) / 100;
    levels[v] = level < 0 ? 0 : level > 255 ? 255 : level;
  }
  return levels;
}
