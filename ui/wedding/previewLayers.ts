// The preview redrawn around the selected item. While a line is typed into or an item dragged,
// nothing below or above it changes: the page with the items under it, and the items over it
// with the border, are kept as two layers at the canvas's pixel size and laid down as they are;
// only the selected item is drawn anew. A layer is made again when anything it shows changes.
import type { ImageCache } from '../frames/imageCache';
import type { WeddingDocument } from './model/document';
import type { WeddingItem } from './model/items';
import { LayerKeys } from './layerKeys';
import { drawBorder } from './render/border';
import { drawItem, type ImageItemPainter } from './render/items';
import { renderPage, type SelectionPainter } from './render/renderPage';

/**
 * A layer of the same kind as the preview canvas: WebKitGTK draws on its CPU canvases and its
 * default ones with different pixels at scaled edges, and lays a CPU layer down faster.
 */
function cpuSurface(width: number, height: number): { surface: HTMLCanvasElement; ctx: CanvasRenderingContext2D | null } | null {
  if (typeof document === 'undefined' || !(width >= 1 && height >= 1)) return null;
  const surface = document.createElement('canvas');
  surface.width = width;
  surface.height = height;
  return { surface, ctx: surface.getContext('2d', { willReadFrequently: true }) };
}

interface Layer {
  key: string;
  surface: HTMLCanvasElement;
}

export interface LayeredDrawing {
  images: ImageCache;
  onLoad: () => void;
  /** Grows when an image has decoded: the layers may then show more than before. */
  version: number;
  painter: ImageItemPainter;
  drawSelection: SelectionPainter;
}

export class PreviewLayers {
  private below?: Layer;
  private above?: Layer;
  private readonly keys = new LayerKeys();

  private layer(current: Layer | undefined, key: string, width: number, height: number, paint: (ctx: CanvasRenderingContext2D) => void): Layer | undefined {
    if (current && current.key === key && current.surface.width === width && current.surface.height === height) return current;
    const reuse = current && current.surface.width === width && current.surface.height === height;
    const made = reuse ? { surface: current.surface, ctx: current.surface.getContext('2d') } : cpuSurface(width, height);
    if (!made?.ctx) return undefined;
    made.ctx.setTransform(1, 0, 0, 1, 0, 0);
    made.ctx.clearRect(0, 0, width, height);
    paint(made.ctx);
    return { key, surface: made.surface };
  }

  /** Draws the card as `renderPage` would, with the selection; false when no layer could be had. */
  draw(ctx: CanvasRenderingContext2D, doc: WeddingDocument, selectedId: string | null, drawing: LayeredDrawing): boolean {
    const items: WeddingItem[] = Array.isArray(doc.items) ? doc.items : [];
    const index = selectedId === null ? -1 : items.findIndex((item) => item?.id === selectedId);
    const split = index < 0 ? items.length : index;
    const { width, height } = ctx.canvas;
    const { items: _items, ...page } = doc;
    const under = items.slice(0, split);
    const over = items.slice(split + 1);
    const itemDrawing = { images: drawing.images, onLoad: drawing.onLoad, drawImageItem: drawing.painter };

    this.below = this.layer(this.below, this.keys.key([drawing.version, page, under]), width, height, (c) =>
      renderPage(c, { ...doc, items: under, border: 'none' }, itemDrawing),
    );
    const borderKeys = [doc.border, doc.customBorder, doc.borderScale, doc.borderOpacity, doc.borderThickness, doc.solidColor, doc.solidBorderMm, doc.paper, doc.orientation];
    this.above = this.layer(this.above, this.keys.key([drawing.version, borderKeys, over]), width, height, (c) => {
      for (const item of over) drawItem(c, item, itemDrawing);
      drawBorder(c, doc, drawing.images, drawing.onLoad);
    });
    if (!this.below || !this.above) return false;

    ctx.clearRect(0, 0, width, height);
    ctx.drawImage(this.below.surface, 0, 0);
    if (index >= 0) drawItem(ctx, items[index], itemDrawing);
    ctx.drawImage(this.above.surface, 0, 0);
    if (index >= 0) {
      ctx.save();
      drawing.drawSelection(ctx, items[index]);
      ctx.restore();
    }
    return true;
  }
}
