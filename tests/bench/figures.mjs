// The figures every bench script prints: medians, percentiles and interleaved passes.

/** The middle value (the upper one of an even count). */
export const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

/** The value below which the share `p` of the values lies (0.95 for p95). */
export const percentile = (values, p) =>
  [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

/**
 * Measures every key once per pass, the passes one after another, so that drift on a shared
 * machine touches every figure alike; answers each key's list of results.
 */
export async function interleavedPasses(keys, passes, measure) {
  const runs = Object.fromEntries(keys.map((k) => [k, []]));
  for (let pass = 0; pass < passes; pass += 1) {
    for (const key of keys) runs[key].push(await measure(key));
  }
  return runs;
}

/**
 * "1.23x": `value` against its anchor, or no ratio where the anchor is zero (or below the
 * clocks' finest step, `floor`): a ratio to nothing means nothing.
 */
export function ratio(value, anchor, { digits = 2, floor = 1e-3, sign = 'x' } = {}) {
  if (!Number.isFinite(value) || !Number.isFinite(anchor) || Math.abs(anchor) < floor) return `no ratio (anchor ${anchor === 0 ? 0 : '≈ 0'})`;
  return `${(value / anchor).toFixed(digits)}${sign}`;
}
