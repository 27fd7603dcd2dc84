// The card on the preview canvas: the shared image and selection drawings with the wedding's
// constants, one pixel per page unit.
import { weddingProfile } from '../editing/profile';
import { drawImageItem } from '../editing/render/imageItem';
import { drawSelection, type SelectionStyle } from '../editing/render/selection';
import type { ImageCache } from '../frames/imageCache';
import type { WeddingDocument } from './model/document';
import { pageGeometry } from './model/geometry';
import type { ImageItemPainter } from './render/items';
import { itemBox } from './render/items';
import { renderPage, type SelectionPainter } from './render/renderPage';

export const weddingSelectionStyle: SelectionStyle = {
  color: weddingProfile.selectionColor,
  lineWidth: weddingProfile.selectionLineWidth,
  dash: weddingProfile.selectionDash,
  handleFill: '#fff',
  cornerRadius: weddingProfile.cornerHandleRadius,
  knobRadius: weddingProfile.rotateHandleRadius,
  knobOffset: weddingProfile.rotateHandleOffset,
};

/** Image items with their erasures, never mirrored. */
export const paintImageItem: ImageItemPainter = (ctx, image, item) =>
  drawImageItem(ctx, image, { ...item, ...itemBox(item as unknown as Record<string, unknown>) }, { mirror: false });

export const paintSelection: SelectionPainter = (ctx, item) =>
  drawSelection(ctx, itemBox(item as unknown as Record<string, unknown>), weddingSelectionStyle);

/** Sizes the canvas to round(W) × round(H) and draws the card with the selection. */
export function drawPreview(canvas: HTMLCanvasElement, doc: WeddingDocument, selectedId: string | null, images: ImageCache, onLoad: () => void): void {
  const { w, h } = pageGeometry(doc);
  const width = Math.round(w);
  const height = Math.round(h);
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const ctx = canvas.getContext('2d');
  if (!ctx) return;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  renderPage(ctx, doc, { images, onLoad, selectedId, drawSelection: paintSelection, drawImageItem: paintImageItem });
}
