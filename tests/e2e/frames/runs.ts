import { expect } from 'vitest';
import type { Run } from './harness';

/**
 * Compares the runs of pixel classes read along a line with the expected ones: same classes in
 * the same order, every boundary within `tol` pixels (edges at fractional positions blend into
 * one pixel of mixed colour, which is dropped).
 */
export function expectRuns(actual: Run[], expected: Run[], tol = 1.5): void {
  const kept: Run[] = [];
  for (const run of actual) {
    if (run[0] === '?' && run[2] - run[1] <= 2) continue;
    const last = kept[kept.length - 1];
    if (last && last[0] === run[0]) last[2] = run[2];
    else kept.push([...run]);
  }
  const shown = (runs: Run[]) => runs.map(([c, a, b]) => `${c}[${a.toFixed(1)},${b.toFixed(1)})`).join(' ');
  expect(kept.map((r) => r[0]).join(''), shown(kept)).toBe(expected.map((r) => r[0]).join(''));
  kept.forEach((run, i) => {
    expect(Math.abs(run[1] - expected[i][1]), `start of run ${i}: ${shown(kept)}`).toBeLessThanOrEqual(tol);
    expect(Math.abs(run[2] - expected[i][2]), `end of run ${i}: ${shown(kept)}`).toBeLessThanOrEqual(tol);
  });
}
