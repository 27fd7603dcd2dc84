// The whole card on a 2D canvas whose transform maps page units to its pixels: page colour,
// texture, background photo, items in order, the border above them, then the selection.
import type { ImageSupply } from '../../frames/frameLayers';
import { documentDefaults, type WeddingDocument } from '../model/document';
import { pageGeometry } from '../model/geometry';
import { isObject, type WeddingItem } from '../model/items';
import { backgroundLayers, drawBackgroundPhoto, type BackgroundLayers } from './background';
import { drawBorder } from './border';
import { drawItem, finite, type ImageItemPainter } from './items';
import { drawTexture } from './textures';

/** Draws the selection outline and knobs of an item (the shared selection drawing). */
export type SelectionPainter = (ctx: CanvasRenderingContext2D, item: WeddingItem) => void;

export interface PageDrawing {
  images: ImageSupply;
  /** Called once when an image that was not ready has decoded (the preview's redraw). */
  onLoad?: () => void;
  /** The selected item's id: its selection is drawn above the border. Exports pass none. */
  selectedId?: string | null;
  drawSelection?: SelectionPainter;
  drawImageItem?: ImageItemPainter;
  backgrounds?: BackgroundLayers;
}

export function renderPage(ctx: CanvasRenderingContext2D, doc: WeddingDocument, drawing: PageDrawing): void {
  const { w: W, h: H } = pageGeometry(doc);
  const items: unknown[] = Array.isArray(doc.items) ? doc.items : [];
  ctx.clearRect(0, 0, W, H);
  ctx.save();
  // An unreadable page colour gives the new card's colour rather than the canvas's black.
  ctx.fillStyle = documentDefaults.background;
  if (typeof doc.background === 'string') ctx.fillStyle = doc.background;
  ctx.fillRect(0, 0, W, H);
  ctx.restore();
  drawTexture(ctx, doc.texture, W, H);
  if (typeof doc.backgroundImage === 'string' && doc.backgroundImage !== '') {
    const photo = drawing.images.cachedImage(doc.backgroundImage, drawing.onLoad);
    if (photo) {
      drawBackgroundPhoto(
        ctx,
        photo,
        W,
        H,
        finite(doc.backgroundOpacity, documentDefaults.backgroundOpacity),
        finite(doc.backgroundBrightness, documentDefaults.backgroundBrightness),
        drawing.backgrounds ?? backgroundLayers,
      );
    }
  }
  for (const item of items) drawItem(ctx, item as WeddingItem, drawing);
  drawBorder(ctx, doc, drawing.images, drawing.onLoad);
  if (drawing.selectedId != null && drawing.drawSelection) {
    const selected = items.find((item) => isObject(item) && item.id === drawing.selectedId);
    if (selected) {
      ctx.save();
      drawing.drawSelection(ctx, selected as WeddingItem);
      ctx.restore();
    }
  }
}

/** The card for an export canvas of `size` pixels, scaled from page units, nothing selected. */
export function renderExportPage(
  ctx: CanvasRenderingContext2D,
  doc: WeddingDocument,
  size: { width: number; height: number },
  drawing: Omit<PageDrawing, 'selectedId' | 'drawSelection' | 'onLoad'>,
): void {
  const { w: W, h: H } = pageGeometry(doc);
  ctx.save();
  ctx.scale(size.width / W, size.height / H);
  renderPage(ctx, doc, drawing);
  ctx.restore();
}
