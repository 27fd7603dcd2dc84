import type { FrameLayer, FramedProject } from '../../../ui/frames/types';
import type { Run } from './harness';

export { A4_H } from '../../../ui/frames/testing/a4Geometry';
export const A4_LANDSCAPE_H = (1000 * 210) / 297;
export const harness = '/tests/e2e/frames/harness.ts';

export function doc(layers: Partial<FrameLayer>[], orientation = 'portrait', page = { width: 210, height: 297 }): FramedProject {
  return {
    page,
    orientation,
    items: [],
    frameLayers: layers.map((l, i) => ({ id: `l${i}`, asset: 'custom', thickness: 1, color: '#00ff00', strokeMm: 3, ...l })),
  };
}

/**
 * The classes along a line of `length` pixels across copies of the "bands" image (outer 5 % A,
 * next 5 % B, transparent middle), each copy given by its start and length on that line, the
 * last drawn on top.
 */
export function bandRuns(length: number, copies: [number, number][]): Run[] {
  const runs: Run[] = [];
  for (let i = 0; i < Math.floor(length); i += 1) {
    const p = i + 0.5;
    let cls = '-';
    for (const [s, len] of copies) {
      const edge = Math.min(p - s, s + len - p);
      if (edge < 0) continue;
      if (edge < 0.05 * len) cls = 'A';
      else if (edge < 0.1 * len) cls = 'B';
    }
    const last = runs[runs.length - 1];
    if (last && last[0] === cls) last[2] = i + 1;
    else runs.push([cls, i, i + 1]);
  }
  return runs;
}
