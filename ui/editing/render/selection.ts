// The selected item's outline and handles, drawn in the item's own axes above everything else.
// Each workspace passes its own style.

export interface SelectionStyle {
  color: string;
  lineWidth: number;
  /** Drawn, blank. */
  dash: readonly [number, number];
  handleFill: string;
  cornerRadius: number;
  knobRadius: number;
  /** Centre of the rotation knob above the middle of the top edge. */
  knobOffset: number;
}

export interface SelectionBox {
  x: number;
  y: number;
  w: number;
  h: number;
  rotation: number;
}

function disc(ctx: CanvasRenderingContext2D, x: number, y: number, r: number): void {
  ctx.beginPath();
  ctx.arc(x, y, r, 0, Math.PI * 2);
  ctx.fill();
  ctx.stroke();
}

export function drawSelection(ctx: CanvasRenderingContext2D, box: SelectionBox, style: SelectionStyle): void {
  const { w, h } = box;
  ctx.save();
  ctx.translate(box.x + w / 2, box.y + h / 2);
  ctx.rotate((box.rotation * Math.PI) / 180);
  ctx.globalAlpha = 1;
  ctx.strokeStyle = style.color;
  ctx.lineWidth = style.lineWidth;
  ctx.setLineDash([...style.dash]);
  ctx.strokeRect(-w / 2, -h / 2, w, h);
  ctx.setLineDash([]);
  ctx.fillStyle = style.handleFill;
  for (const [cx, cy] of [[-w / 2, -h / 2], [w / 2, -h / 2], [-w / 2, h / 2], [w / 2, h / 2]]) {
    disc(ctx, cx, cy, style.cornerRadius);
  }
  const knobY = -h / 2 - style.knobOffset;
  ctx.beginPath();
  ctx.moveTo(0, -h / 2);
  ctx.lineTo(0, knobY);
  ctx.stroke();
  disc(ctx, 0, knobY, style.knobRadius);
  ctx.restore();
}
