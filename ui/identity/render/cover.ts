// Where the picture lies in a rendering: covering it, enlarged by the zoom, shifted by the pan.

export interface Placement {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Pan 1 puts the picture's left (top) edge on the target's edge, −1 its right (bottom) edge. */
export function coverPlacement(
  naturalW: number,
  naturalH: number,
  targetW: number,
  targetH: number,
  zoom: number,
  panX: number,
  panY: number,
): Placement {
  const s = Math.max(targetW / naturalW, targetH / naturalH) * zoom;
  const w = naturalW * s;
  const h = naturalH * s;
  const ox = (w - targetW) / 2;
  const oy = (h - targetH) / 2;
  return { x: -ox + panX * ox, y: -oy + panY * oy, w, h };
}
