// The card's page items: text lines with their styling, ornaments and border pieces.
import type { Erasure, ImageItem, TextItem } from '../../editing/items';

export type { Erasure };

export type TextAlign = 'left' | 'center' | 'right';

/** A text line; keys in the order id, kind, text, x, y, w, h, rotation, opacity, then these. */
export interface WeddingTextItem extends TextItem {
  /** Font size in page units. */
  fontSize: number;
  font: string;
  color: string;
  bold: boolean;
  align: TextAlign;
}

/** An ornament, or a border piece (`role` "frame-part" with its `part`). */
export type WeddingImageItem = ImageItem;

export type WeddingItem = WeddingTextItem | WeddingImageItem;

export const borderPieceRole = 'frame-part';

export function isBorderPiece(item: unknown): boolean {
  return isObject(item) && item.kind === 'image' && item.role === borderPieceRole;
}

export function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
