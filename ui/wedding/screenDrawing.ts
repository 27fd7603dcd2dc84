// The card on the preview canvas: the shared image and selection drawings with the wedding's
// constants, one pixel per page unit.
import { weddingProfile } from '../editing/profile';
import { drawImageItem, enterItemTransform, erasedCopy, erasureScale } from '../editing/render/imageItem';
import { horizontalScale, type Surface } from '../editing/render/surface';
import { drawSelection, type SelectionStyle } from '../editing/render/selection';
import type { ImageCache } from '../frames/imageCache';
import type { WeddingDocument } from './model/document';
import { pageGeometry } from './model/geometry';
import type { WeddingImageItem } from './model/items';
import type { ImageItemPainter } from './render/items';
import { itemBox } from './render/items';
import { renderPage, type SelectionPainter } from './render/renderPage';
import { PreviewLayers } from './previewLayers';

export const weddingSelectionStyle: SelectionStyle = {
  color: weddingProfile.selectionColor,
  lineWidth: weddingProfile.selectionLineWidth,
  dash: weddingProfile.selectionDash,
  handleFill: '#fff',
  cornerRadius: weddingProfile.cornerHandleRadius,
  knobRadius: weddingProfile.rotateHandleRadius,
  knobOffset: weddingProfile.rotateHandleOffset,
};

const boxed = (item: WeddingImageItem) => ({ ...item, ...itemBox(item as unknown as Record<string, unknown>) });

/** Image items with their erasures, never mirrored (the export draws them so). */
export const paintImageItem: ImageItemPainter = (ctx, image, item) => drawImageItem(ctx, image, boxed(item), { mirror: false });

interface Prepared {
  image: CanvasImageSource;
  key: string;
  surface: Surface;
}

/**
 * Copies of the preview's image items at their pixel size with their erasures cut, made again only
 * when the image, the size or the erasures change: a redraw then lays each one down instead of
 * scaling the whole image again (what a keystroke's redraw mostly cost, in WebKitGTK above all).
 */
export class PreparedItems {
  private readonly entries = new Map<string, Prepared>();

  painter(): ImageItemPainter {
    return (ctx, image, item) => {
      const box = boxed(item);
      const c = erasureScale(horizontalScale(ctx));
      const width = Math.max(1, Math.round(box.w * c));
      const height = Math.max(1, Math.round(box.h * c));
      const erasures = Array.isArray(box.erasures) ? box.erasures : [];
      const last = erasures[erasures.length - 1];
      const key = `${width}x${height}:${erasures.length}:${last ? `${last.x},${last.y},${last.r}` : ''}`;
      let entry = this.entries.get(item.id);
      if (!entry || entry.image !== image || entry.key !== key) {
        const surface = erasedCopy(image, width, height, erasures);
        if (!surface) return drawImageItem(ctx, image, box, { mirror: false });
        entry = { image, key, surface };
        this.entries.set(item.id, entry);
      }
      ctx.save();
      enterItemTransform(ctx, box, false);
      ctx.drawImage(entry.surface, -box.w / 2, -box.h / 2, box.w, box.h);
      ctx.restore();
    };
  }

  /** Forgets the copies of items that are gone. */
  keepOnly(ids: ReadonlySet<string>): void {
    for (const id of this.entries.keys()) if (!ids.has(id)) this.entries.delete(id);
  }
}

export const paintSelection: SelectionPainter = (ctx, item) =>
  drawSelection(ctx, itemBox(item as unknown as Record<string, unknown>), weddingSelectionStyle);

/** What the preview keeps between its redraws. */
export interface PreviewCache {
  prepared: PreparedItems;
  layers: PreviewLayers;
  /** The redraw counter: grows when an image has decoded. */
  version: number;
}

/**
 * Sizes the canvas to round(W) × round(H) and draws the card with the selection. The canvas is a
 * CPU one: without a GPU, WebKitGTK draws on it several times faster (make bench).
 */
export function drawPreview(
  canvas: HTMLCanvasElement,
  doc: WeddingDocument,
  selectedId: string | null,
  images: ImageCache,
  onLoad: () => void,
  cache?: PreviewCache,
): void {
  const { w, h } = pageGeometry(doc);
  const width = Math.round(w);
  const height = Math.round(h);
  const ctx = canvas.getContext('2d', { willReadFrequently: true });
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  if (!ctx) return;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  if (cache) {
    cache.prepared.keepOnly(new Set(doc.items.map((item) => item?.id)));
    const painter = cache.prepared.painter();
    if (cache.layers.draw(ctx, doc, selectedId, { images, onLoad, version: cache.version, painter, drawSelection: paintSelection })) return;
  }
  renderPage(ctx, doc, { images, onLoad, selectedId, drawSelection: paintSelection, drawImageItem: paintImageItem });
}
