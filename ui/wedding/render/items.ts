// One page item in its own frame: an image stretched over its box, or a text line wrapped to its
// box and centred on it. Items read from a file may be malformed: a field that cannot be read
// falls back to what a new item would have, and an item that cannot be drawn is left out.
import type { ImageSupply } from '../../frames/frameLayers';
import { serifFont, templateTextColor } from '../model/templates';
import { isObject, type WeddingImageItem, type WeddingItem, type WeddingTextItem } from '../model/items';
import { wrapText } from './wrapText';

/** Draws a decoded image item, its transform and erasures included (the shared image drawing). */
export type ImageItemPainter = (ctx: CanvasRenderingContext2D, image: CanvasImageSource, item: WeddingImageItem) => void;

export const lineHeightFactor = 1.27;
/** A text line's lines are drawn this far inside the box's left or right edge. */
export const textSideInset = 9;
export const minWrapWidth = 30;
const defaultFontSize = 36;

/** A number that can be drawn, or the fallback. */
export const finite = (value: unknown, fallback: number): number =>
  typeof value === 'number' && Number.isFinite(value) ? value : fallback;

/** The box of an item as numbers that can be drawn: unreadable ones become 0 (rotation 0, opacity 1). */
export function itemBox(item: Record<string, unknown>) {
  return {
    x: finite(item.x, 0),
    y: finite(item.y, 0),
    w: finite(item.w, 0),
    h: finite(item.h, 0),
    rotation: finite(item.rotation, 0),
    opacity: Math.min(1, Math.max(0, finite(item.opacity, 1))),
  };
}

/** Moves the origin to the box centre, turns it clockwise by `rotation` and sets the alpha. */
function enterItemFrame(ctx: CanvasRenderingContext2D, box: ReturnType<typeof itemBox>): void {
  ctx.translate(box.x + box.w / 2, box.y + box.h / 2);
  ctx.rotate((box.rotation * Math.PI) / 180);
  ctx.globalAlpha = box.opacity;
}

/** The image stretched over the box (an item without erasures). */
export const stretchImageItem: ImageItemPainter = (ctx, image, item) => {
  const box = itemBox(item as unknown as Record<string, unknown>);
  ctx.save();
  enterItemFrame(ctx, box);
  ctx.drawImage(image, -box.w / 2, -box.h / 2, box.w, box.h);
  ctx.restore();
};

export interface ItemDrawing {
  images: ImageSupply;
  /** Called once when an image that was not ready has decoded. */
  onLoad?: () => void;
  /** Defaults to stretching the image over the box, without erasures. */
  drawImageItem?: ImageItemPainter;
}

export function drawItem(ctx: CanvasRenderingContext2D, item: WeddingItem, drawing: ItemDrawing): void {
  if (!isObject(item)) return;
  if (item.kind === 'image') {
    const src = (item as WeddingImageItem).src;
    if (typeof src !== 'string' || src === '') return;
    const image = drawing.images.cachedImage(src, drawing.onLoad);
    if (!image) return;
    ctx.save();
    try {
      (drawing.drawImageItem ?? stretchImageItem)(ctx, image, item as WeddingImageItem);
    } finally {
      ctx.restore();
    }
  } else if (item.kind === 'text') {
    ctx.save();
    try {
      drawTextItem(ctx, item as WeddingTextItem);
    } finally {
      ctx.restore();
    }
  }
}

function fontSizeOf(item: Partial<WeddingTextItem>): number {
  const size = finite(item.fontSize, defaultFontSize);
  return size > 0 ? size : defaultFontSize;
}

/** The CSS font of a text line: "bold " when bold, the size in page units, "px " and the family. */
export function textFont(item: Partial<WeddingTextItem>): string {
  const family = typeof item.font === 'string' && item.font !== '' ? item.font : serifFont;
  return `${item.bold === true ? 'bold ' : ''}${fontSizeOf(item)}px ${family}`;
}

function drawTextItem(ctx: CanvasRenderingContext2D, item: WeddingTextItem): void {
  const box = itemBox(item as unknown as Record<string, unknown>);
  const fontSize = fontSizeOf(item);
  const align = item.align === 'left' || item.align === 'right' ? item.align : 'center';
  enterItemFrame(ctx, box);
  // An unreadable colour keeps the templates' text colour rather than the canvas's black.
  ctx.fillStyle = templateTextColor;
  if (typeof item.color === 'string') ctx.fillStyle = item.color;
  ctx.font = textFont(item);
  ctx.textBaseline = 'middle';
  ctx.textAlign = align;
  const text = typeof item.text === 'string' ? item.text : '';
  const lines = wrapText(ctx, text, Math.max(minWrapWidth, box.w - 18));
  const lh = fontSize * lineHeightFactor;
  const x = align === 'left' ? -box.w / 2 + textSideInset : align === 'right' ? box.w / 2 - textSideInset : 0;
  lines.forEach((line, i) => ctx.fillText(line, x, (i - (lines.length - 1) / 2) * lh));
}
