// The decoration page on a 2D canvas in page units: the page colour, the items in list order, the
// frame stack over all of them, and last the selection above the frames.
import { drawImageItem } from '../../editing/render/imageItem';
import { drawSelection, selectionMayTouch } from '../../editing/render/selection';
import type { PixelArea } from '../../editing/render/surface';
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
  /** A frame of a gesture still going on: the cache may draw it approximately (see RedrawCache). */
  quick?: boolean;
  /**
   * The canvas still shows the cache's last drawing: only what changed may be drawn again. Called
   * first when the whole page is drawn.
   */
  reset?: () => void;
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
  const selected = selectedId ? project.items.find((item) => item.id === selectedId) : undefined;
  if (redraw) {
    const m = ctx.getTransform();
    const over = selected
      ? {
          key: ['selection', selected.x, selected.y, selected.w, selected.h, selected.rotation, m.a, m.b, m.c, m.d, m.e, m.f],
          draw: (c: CanvasRenderingContext2D) => drawSelection(c, selected, decorationSelectionStyle),
          touches: (area: PixelArea) => selectionMayTouch(selected, decorationSelectionStyle, m, area),
        }
      : undefined;
    redraw.drawPage(ctx, project, images, onImageReady, { dragging: resources.dragging, over, reset: resources.reset, quick: resources.quick });
    return;
  }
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
  if (selected) drawSelection(ctx, selected, decorationSelectionStyle);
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
 * One drawing of the screen canvas: the page with the selection. At the same size the canvas is
 * kept, so that the cache may redraw only what changed; at another it is made again (emptied).
 * Called whenever the document, the selection, the page or `renderTick` changes.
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
  if (kept && typeof kept.reset === 'function') {
    // Same size: a whole drawing puts the context back as new without giving up its pixels' memory.
    if (resources.redraw) {
      kept.setTransform(1, 0, 0, 1, 0, 0);
      renderPage(kept, project, onImageReady, selectedId, { ...resources, reset: () => kept.reset() });
    } else {
      kept.reset();
      renderPage(kept, project, onImageReady, selectedId, resources);
    }
    return;
  }
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d', screenContextSettings);
  if (!ctx) return;
  renderPage(ctx, project, onImageReady, selectedId, resources);
}
