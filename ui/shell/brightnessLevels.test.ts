import { expect, it } from 'vitest';
import { brightnessLevels } from './brightnessLevels';

it.each([
  // per cent, [value, level] pairs
  [100, [[0, 0], [128, 128], [255, 255]]],
  [150, [[3, 4.5], [170, 255], [171, 255]]],
  [135, [[10, 13.5], [189, 255]]],
  [20, [[255, 51], [10, 2]]],
  [0, [[200, 0]]],
  [-40, [[200, 0]]],
])('at %s %% maps each value to its exact level, kept within 0..255', (percent, pairs) => {
  const levels = brightnessLevels(percent);
  for (const [v, level] of pairs) expect(levels[v]).toBe(level);
});
