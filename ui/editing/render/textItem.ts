// A text item: lines centred on the box centre, never wrapped; a line wider than the box less its
// margin is squeezed to fit by the canvas. The box height plays no part.

export interface DrawableTextBox {
  x: number;
  y: number;
  w: number;
  h: number;
  rotation: number;
  opacity: number;
}

export interface TextDrawing {
  lines: readonly string[];
  /** CSS font, such as "56px Georgia, serif". */
  font: string;
  fill: string;
  /** Distance between the baselines of consecutive lines. */
  lineHeight: number;
  /** A line is drawn at most w − margin wide. */
  margin: number;
  align?: CanvasTextAlign;
}

/** Distance of line i of n from the box centre. */
export function lineOffset(i: number, n: number, lineHeight: number): number {
  return (i - (n - 1) / 2) * lineHeight;
}

/** Fills the lines in the box's own axes (origin at the box centre); the caller saves and restores. */
export function fillTextLines(ctx: CanvasRenderingContext2D, boxWidth: number, text: TextDrawing): void {
  ctx.fillStyle = text.fill;
  ctx.font = text.font;
  ctx.textAlign = text.align ?? 'center';
  ctx.textBaseline = 'middle';
  const n = text.lines.length;
  const maxWidth = boxWidth - text.margin;
  text.lines.forEach((line, i) => ctx.fillText(line, 0, lineOffset(i, n, text.lineHeight), maxWidth));
}

/** Where the lines' ink may reach in the box's own axes, with room for tall and slanted glyphs. */
export function textInkBounds(boxWidth: number, lineCount: number, lineHeight: number, size: number) {
  const half = ((lineCount - 1) / 2) * lineHeight + 1.5 * size;
  return { left: -boxWidth / 2 - size, right: boxWidth / 2 + size, top: -half, bottom: half };
}

export function drawTextLines(ctx: CanvasRenderingContext2D, box: DrawableTextBox, text: TextDrawing): void {
  ctx.save();
  ctx.translate(box.x + box.w / 2, box.y + box.h / 2);
  ctx.rotate((box.rotation * Math.PI) / 180);
  ctx.globalAlpha = box.opacity;
  fillTextLines(ctx, box.w, text);
  ctx.restore();
}
