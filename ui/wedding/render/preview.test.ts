import { expect, it } from 'vitest';
import { previewWidthFor } from './preview';

const A5_H = (1000 * 210) / 148;
const A5_LANDSCAPE_H = (1000 * 148) / 210;

it.each([
  // region width, height, page height, box width
  [1000, 2000, A5_H, 540],
  [400, 2000, A5_H, 348],
  [1000, 600, A5_H, 386],
  [1000, 600, A5_LANDSCAPE_H, 540],
  [1000, 300, A5_LANDSCAPE_H, 351],
  [120, 2000, A5_H, 100],
  [1000, 60, A5_H, 100],
  [0, 600, A5_H, undefined],
  [600, 0, A5_H, undefined],
])('a region of %s × %s gives a %s-high page a box %s wide', (cw, ch, H, width) => {
  expect(previewWidthFor(cw, ch, 1000, H)).toBe(width);
});
