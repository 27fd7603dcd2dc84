// Cutting a frame layer into ordinary image items: the cut grid shared with the wedding card's
// border cutting, the eight (or four corner) pieces, and the whole layer as one piece.
import { drawFrameLayers, frameLayersOf } from './frameLayers';
import type { ImageCache } from './imageCache';
import { newId } from './newId';
import { pageGeometry } from './pageGeometry';
import type { FramePiece, FramedProject } from './types';

/** Cut lines across the width: the last one is the cut canvas's own pixel width. */
export function frameCutX(w: number, canvasWidth: number = Math.round(w)): number[] {
  return [0, Math.round(0.32 * w), Math.round(0.68 * w), canvasWidth];
}

/** Cut lines down the height: the last one is the cut canvas's own pixel height. */
export function frameCutY(h: number, canvasHeight: number = Math.round(h)): number[] {
  return [0, Math.round(0.28 * h), Math.round(0.72 * h), canvasHeight];
}

/** Names of the grid's cells, row by row from the top, each row from the left. */
export const framePartGrid: readonly (readonly string[])[] = [
  ['coin supérieur gauche', 'bord supérieur', 'coin supérieur droit'],
  ['bord gauche', 'centre', 'bord droit'],
  ['coin inférieur gauche', 'bord inférieur', 'coin inférieur droit'],
];

export const wholeFramePart = 'cadre entier';

/** Edge pieces are exactly those whose name begins with "bord". */
export function isEdgePart(part: unknown): boolean {
  return typeof part === 'string' && part.startsWith('bord');
}

export interface CutCell {
  part: string;
  x: number;
  y: number;
  w: number;
  h: number;
}

/** The cells cut out of a canvas of the given pixel size, in piece order; never the centre. */
export function frameCutCells(
  pageW: number,
  pageH: number,
  canvasWidth: number,
  canvasHeight: number,
  cornersOnly: boolean,
): CutCell[] {
  const X = frameCutX(pageW, canvasWidth);
  const Y = frameCutY(pageH, canvasHeight);
  const cells: CutCell[] = [];
  for (let r = 0; r < 3; r += 1) {
    for (let c = 0; c < 3; c += 1) {
      if (r === 1 && c === 1) continue;
      if (cornersOnly && (r === 1 || c === 1)) continue;
      cells.push({ part: framePartGrid[r][c], x: X[c], y: Y[r], w: X[c + 1] - X[c], h: Y[r + 1] - Y[r] });
    }
  }
  return cells;
}

export type CanvasFactory = (width: number, height: number) => HTMLCanvasElement;

export const createCanvas: CanvasFactory = (width, height) => {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
};

function piece(part: string, src: string, x: number, y: number, w: number, h: number): FramePiece {
  return { id: newId(), kind: 'image', role: 'frame-part', part, src, x, y, w, h, rotation: 0, opacity: 1 };
}

/**
 * The layer drawn alone, one pixel per page unit, at its own inset in the stack, once every image
 * of the page has decoded. Fails with `noContext` when the canvas gives no 2D context.
 */
async function drawLayerAlone(
  project: FramedProject,
  layerId: string,
  images: ImageCache,
  makeCanvas: CanvasFactory,
  noContext: string,
): Promise<HTMLCanvasElement> {
  await images.preloadImages(project);
  const { w, h } = pageGeometry(project);
  const canvas = makeCanvas(Math.round(w), Math.round(h));
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error(noContext);
  drawFrameLayers(ctx, project, images, () => {}, layerId);
  return canvas;
}

const hasLayer = (project: FramedProject, layerId: string) =>
  frameLayersOf(project).some((layer) => layer.id === layerId);

/**
 * Cuts one layer into eight pieces (four corners with `cornersOnly`), each holding what the layer
 * painted in its cell and lying exactly where it was drawn. No such layer: no pieces.
 */
export async function splitFrame(
  project: FramedProject,
  cornersOnly: boolean,
  layerId: string,
  images: ImageCache,
  makeCanvas: CanvasFactory = createCanvas,
): Promise<FramePiece[]> {
  if (!hasLayer(project, layerId)) return [];
  const noContext = 'Découpage impossible';
  const sheet = await drawLayerAlone(project, layerId, images, makeCanvas, noContext);
  const { w, h } = pageGeometry(project);
  return frameCutCells(w, h, sheet.width, sheet.height, cornersOnly).map((cell) => {
    const cut = makeCanvas(cell.w, cell.h);
    const ctx = cut.getContext('2d');
    if (!ctx) throw new Error(noContext);
    ctx.drawImage(sheet, cell.x, cell.y, cell.w, cell.h, 0, 0, cell.w, cell.h);
    return piece(cell.part, cut.toDataURL('image/png'), cell.x, cell.y, cell.w, cell.h);
  });
}

/**
 * The whole layer as one piece "cadre entier" covering the page exactly (W × H, not rounded).
 * No such layer: nothing.
 */
export async function wholeFramePiece(
  project: FramedProject,
  layerId: string,
  images: ImageCache,
  makeCanvas: CanvasFactory = createCanvas,
): Promise<FramePiece | undefined> {
  if (!hasLayer(project, layerId)) return undefined;
  const sheet = await drawLayerAlone(project, layerId, images, makeCanvas, 'Image indisponible');
  const { w, h } = pageGeometry(project);
  return piece(wholeFramePart, sheet.toDataURL('image/png'), 0, 0, w, h);
}
