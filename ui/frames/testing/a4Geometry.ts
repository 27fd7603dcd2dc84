// Where the frame drawing must put things on an A4 portrait page of 1000 units across, written
// out as numbers once: the drawing tests on a recording context and the pixel tests in the two
// engines both read this table, so they cannot drift apart.

export const A4_W = 1000;
export const A4_H = (1000 * 297) / 210;

export type Box = [x: number, y: number, w: number, h: number];

/**
 * A frame image at each thickness: thinner than 1 it shows only a ring whose inner edge stands
 * at `ring` [x, y] (null: the whole image); thicker than 1 it adds `copy` inside the first.
 */
export const frameImageGeometry: { thickness: number | undefined; ring: [number, number] | null; copy: Box | null }[] = [
  { thickness: undefined, ring: null, copy: null },
  { thickness: 1, ring: null, copy: null },
  { thickness: 0.5, ring: [160, 198], copy: null },
  { thickness: 0.1, ring: [96, 118.8], copy: null },
  { thickness: 1.25, ring: null, copy: [20, 28.2857, 960, 1357.714] },
  { thickness: 1.7, ring: null, copy: [56, 79.2, 888, 1255.886] },
  { thickness: 2.4, ring: null, copy: [56, 79.2, 888, 1255.886] }, // as 1.7, the largest
];

/** The box a ring inset clips to. */
export const ringClip = ([x, y]: [number, number]): Box => [x, y, A4_W - 2 * x, A4_H - 2 * y];

/** A 3 mm plain border on the 210 mm page, in page units. */
export const SOLID_3MM = 14.285714;

/** The inset [x, y] of a layer at its index in the stack: 0.022 of the page a step, at most 0.23. */
export const layerInsets: [index: number, x: number, y: number][] = [
  [0, 0, 0],
  [1, 22, 31.1143],
  [3, 66, 93.343],
  [10, 220, 311.143],
  [11, 230, 325.286],
  [12, 230, 325.286],
  [13, 230, 325.286],
];

export const layerInset = (index: number): [number, number] => {
  const row = layerInsets.find(([i]) => i === index);
  if (!row) throw new Error(`no inset for layer ${index} in the table`);
  return [row[1], row[2]];
};
