// A decoration text item's drawing settings, with the defaults for what the item leaves out.
import { drawTextLines, type TextDrawing } from '../../editing/render/textItem';
import type { DecorationTextItem } from '../model/project';
import { textDefaults } from './constants';

export function textDrawing(item: DecorationTextItem): TextDrawing & { size: number } {
  const size = item.size || textDefaults.size;
  return {
    size,
    lines: (item.text ?? '').split('\n'),
    font: `${size}px ${item.font || textDefaults.font}`,
    fill: item.color || textDefaults.color,
    lineHeight: size * textDefaults.lineHeight,
    margin: textDefaults.margin,
  };
}

export function drawTextDirect(ctx: CanvasRenderingContext2D, item: DecorationTextItem): void {
  drawTextLines(ctx, item, textDrawing(item));
}
