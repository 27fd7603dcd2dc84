// The decoration page on a 2D canvas in page units: the page colour, the items in list order, the
// frame stack over all of them, and last the selection above the frames.
import { drawImageItem } from '../../editing/render/imageItem';
import { drawSelection } from '../../editing/render/selection';
import { drawFrameLayers, type ImageSupply } from '../../frames/frameLayers';
import { pageGeometry } from '../../frames/pageGeometry';
import type { DecorationProject } from '../model/project';
import { decorationSelectionStyle } from './constants';
import type { RedrawCache } from './redrawCache';
import { drawTextDirect } from './text';

export interface PageResources {
  /** The workspace's image cache. */
  images: ImageSupply;
  /** The screen canvas's cache; exports draw without one. */
  redraw?: RedrawCache;
  /** The item under a pointer drag on the screen, if any. */
  dragging?: string | null;
}

export { drawTextDirect as drawTextItem };

/**
 * Paints the whole page. The context already maps page units to its pixels. Images not decoded
 * yet are left out; `onImageReady` hears once when each arrives, to draw again.
 */
export function renderPage(
  ctx: CanvasRenderingContext2D,
  project: DecorationProject,
  onImageReady: (() => void) | undefined,
  selectedId: string | null | undefined,
  resources: PageResources,
): void {
  const { images, redraw } = resources;
  if (redraw) {
    redraw.drawPage(ctx, project, images, onImageReady, { dragging: resources.dragging });
  } else {
    const { w: W, h: H } = pageGeometry(project);
    ctx.clearRect(0, 0, W, H);
    ctx.fillStyle = project.background;
    ctx.fillRect(0, 0, W, H);
    for (const item of project.items) {
      if (item.kind === 'image') {
        if (typeof item.src !== 'string' || item.src === '') continue;
        const image = images.cachedImage(item.src, onImageReady);
        if (image) drawImageItem(ctx, image, item);
      } else if (item.kind === 'text') {
        drawTextDirect(ctx, item);
      }
    }
    drawFrameLayers(ctx, project, images, onImageReady);
  }
  if (selectedId) {
    const selected = project.items.find((item) => item.id === selectedId);
    if (selected) drawSelection(ctx, selected, decorationSelectionStyle);
  }
}

/** The screen canvas: one pixel per page unit, 1000 across for every paper. */
export function screenCanvasSize(project: DecorationProject): { width: number; height: number } {
  const { w, h } = pageGeometry(project);
  return { width: Math.round(w), height: Math.round(h) };
}

/**
 * Context settings of the screen canvas (its first getContext decides them): a CPU canvas, which
 * WebKitGTK without a GPU draws several times faster (make bench).
 */
export const screenContextSettings: CanvasRenderingContext2DSettings = { willReadFrequently: true };

/**
 * One drawing of the screen canvas: its size set again (which empties it), then the page with the
 * selection. Called whenever the document, the selection, the page or `renderTick` changes.
 */
export function drawScreenCanvas(
  canvas: HTMLCanvasElement,
  project: DecorationProject,
  selectedId: string | null | undefined,
  onImageReady: () => void,
  resources: PageResources,
): void {
  const { width, height } = screenCanvasSize(project);
  const same = canvas.width === width && canvas.height === height;
  const kept = same ? canvas.getContext('2d', screenContextSettings) : null;
  let ctx: CanvasRenderingContext2D | null;
  if (kept && typeof kept.reset === 'function') {
    // Same size: the context is put back as new without giving up its pixels' memory.
    kept.reset();
    ctx = kept;
  } else {
    canvas.width = width;
    canvas.height = height;
    ctx = canvas.getContext('2d', screenContextSettings);
  }
  if (!ctx) return;
  renderPage(ctx, project, onImageReady, selectedId, resources);
}
