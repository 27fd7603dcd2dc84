// The decoration's frame stack: layers drawn one inside the other around the page, the first
// (outermost) last and on top. The stack is read from the document at every drawing.
import { frameLookup } from './frameCatalog';
import { drawFrameImage, drawSolidBorder } from './framePrimitives';
import { pageGeometry } from './pageGeometry';
import type { FrameLayer, FramedProject } from './types';

/** Inset of a layer per stack position, as a fraction of the page's width and height. */
export const layerInsetStep = 0.022;
/** Largest inset fraction, reached by the twelfth layer. */
export const layerInsetMax = 0.23;
export const defaultSolidColor = '#a65d7e';
export const defaultStrokeMm = 3;

/** Where drawing takes its decoded images from: the workspace's own cache. */
export interface ImageSupply {
  cachedImage(source: string, onLoad?: () => void): CanvasImageSource | undefined;
}

export function layerInset(index: number): number {
  return Math.min(index * layerInsetStep, layerInsetMax);
}

/** The box of the layer at stack position `index` on a W × H page: its corner and size. */
export interface LayerBox {
  dx: number;
  dy: number;
  iw: number;
  ih: number;
}

export function layerBox(W: number, H: number, index: number): LayerBox | null {
  const s = layerInset(index);
  const dx = W * s;
  const dy = H * s;
  const iw = W - 2 * dx;
  const ih = H - 2 * dy;
  return iw > 0 && ih > 0 ? { dx, dy, iw, ih } : null;
}

/**
 * Moves the origin to the box's corner, the portrait artwork laid along a landscape box (its top
 * edge on the right side); the size the artwork is drawn at there.
 */
export function enterArtworkBox(ctx: CanvasRenderingContext2D, { dx, dy, iw, ih }: LayerBox): { w: number; h: number } {
  ctx.translate(dx, dy);
  if (iw <= ih) return { w: iw, h: ih };
  ctx.translate(iw, 0);
  ctx.rotate(Math.PI / 2);
  return { w: ih, h: iw };
}

/** The document's stack; a document older than the stack gets its single frame as one layer. */
export function frameLayersOf(project: FramedProject): FrameLayer[] {
  if (Array.isArray(project.frameLayers)) return project.frameLayers;
  const frame = project.frame;
  if (typeof frame !== 'string' || frame === '') return [];
  const custom = typeof project.customFrame === 'string' ? { source: project.customFrame } : {};
  return [
    {
      id: 'legacy',
      asset: frame,
      ...custom,
      thickness: project.frameThickness ?? 1,
      color: project.frameColor || defaultSolidColor,
      strokeMm: project.frameStrokeMm ?? defaultStrokeMm,
    },
  ];
}

/** The image a layer shows, or nothing ("solid", an unknown id, a custom layer without image). */
export function frameLayerSource(layer: FrameLayer): string | undefined {
  if (layer.asset === 'custom') {
    return typeof layer.source === 'string' && layer.source !== '' ? layer.source : undefined;
  }
  return frameLookup(layer.asset)?.src;
}

/**
 * Draws the stack, or only the layer `onlyLayerId` at its own place in it, on a context that maps
 * page units to its pixels. Images not decoded yet are left out; `onLoad` hears when they are.
 */
export function drawFrameLayers(
  ctx: CanvasRenderingContext2D,
  project: FramedProject,
  images: ImageSupply,
  onLoad?: () => void,
  onlyLayerId?: string,
): void {
  const { w: W, h: H, mmW } = pageGeometry(project);
  const layers = frameLayersOf(project);
  for (let i = layers.length - 1; i >= 0; i -= 1) {
    const layer = layers[i];
    if (onlyLayerId !== undefined && layer.id !== onlyLayerId) continue;
    const box = layerBox(W, H, i);
    if (!box) continue;
    if (layer.asset === 'solid') {
      ctx.save();
      ctx.translate(box.dx, box.dy);
      drawSolidBorder(ctx, box.iw, box.ih, (mmW * box.iw) / W, layer.color, layer.strokeMm);
      ctx.restore();
      continue;
    }
    const source = frameLayerSource(layer);
    const image = source ? images.cachedImage(source, onLoad) : undefined;
    if (!image) continue;
    ctx.save();
    const { w, h } = enterArtworkBox(ctx, box);
    drawFrameImage(ctx, image, w, h, layer.thickness);
    ctx.restore();
  }
}
