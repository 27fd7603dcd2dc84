// The card's border, drawn over the whole page above the items: a plain border of so many
// millimetres, a double line, or a frame image laid upright in portrait shape about the centre.
import type { ImageSupply } from '../../frames/frameLayers';
import { drawFrameImage, drawSolidBorder } from '../../frames/framePrimitives';
import { borderImage, borderKind, chosenBorder, defaultSolidColor } from '../model/borders';
import { documentDefaults, type WeddingDocument } from '../model/document';
import { pageGeometry } from '../model/geometry';
import { finite } from './items';

/** Inset of the double line's outer rectangle: 82 at scale 0.75, 42 at 1, 10 at 1.2. */
export function doubleLineInset(scale: number): number {
  return 42 + (1 - scale) * 160;
}

export const doubleLineGap = 15;

export function drawBorder(ctx: CanvasRenderingContext2D, doc: WeddingDocument, images: ImageSupply, onLoad?: () => void): void {
  const { w: W, h: H, mmW } = pageGeometry(doc);
  const entry = chosenBorder(doc);
  const kind = borderKind(entry);
  const scale = finite(doc.borderScale, documentDefaults.borderScale);
  ctx.save();
  ctx.globalAlpha = finite(doc.borderOpacity, documentDefaults.borderOpacity);
  if (kind === 'solid') {
    const color = typeof doc.solidColor === 'string' && doc.solidColor !== '' ? doc.solidColor : entry?.color ?? defaultSolidColor;
    drawSolidBorder(ctx, W, H, mmW, color, finite(doc.solidBorderMm, documentDefaults.solidBorderMm));
  } else if (kind === 'line') {
    const g = doubleLineInset(scale);
    const inner = g + doubleLineGap;
    ctx.strokeStyle = entry!.color!;
    ctx.lineWidth = 7;
    ctx.strokeRect(g, g, W - 2 * g, H - 2 * g);
    ctx.lineWidth = 2;
    ctx.strokeRect(inner, inner, W - 2 * inner, H - 2 * inner);
  } else {
    const source = borderImage(doc);
    const image = source ? images.cachedImage(source, onLoad) : undefined;
    if (image) {
      const a = Math.min(W, H);
      const b = Math.max(W, H);
      ctx.translate(W / 2, H / 2);
      // The artwork is portrait: on a landscape card it lies on its side, its top to the right.
      if (W > H) ctx.rotate(Math.PI / 2);
      ctx.translate((-a * scale) / 2, (-b * scale) / 2);
      drawFrameImage(ctx, image, a * scale, b * scale, finite(doc.borderThickness, documentDefaults.borderThickness));
    }
  }
  ctx.restore();
}
