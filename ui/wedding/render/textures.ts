// The two paper textures, drawn over the page colour.

export const linColor = 'rgba(127,93,99,.055)';
export const confettiColor = 'rgba(184,136,95,.085)';
export const confettiRadius = 1.6;

/** "lin": thin lines every 12 down and every 14 across; "confettis": small dots in shifted rows. */
export function drawTexture(ctx: CanvasRenderingContext2D, texture: unknown, W: number, H: number): void {
  if (texture === 'lin') drawLinen(ctx, W, H);
  else if (texture === 'confettis') drawConfetti(ctx, W, H);
}

function drawLinen(ctx: CanvasRenderingContext2D, W: number, H: number): void {
  ctx.save();
  ctx.strokeStyle = linColor;
  ctx.lineWidth = 1;
  // Each line by itself, so crossings are tinted twice.
  for (let y = 0; y < H; y += 12) {
    ctx.beginPath();
    ctx.moveTo(0, y);
    ctx.lineTo(W, y);
    ctx.stroke();
  }
  for (let x = 0; x < W; x += 14) {
    ctx.beginPath();
    ctx.moveTo(x, 0);
    ctx.lineTo(x, H);
    ctx.stroke();
  }
  ctx.restore();
}

/** Every row shifts sideways by its y modulo 13: 5, 0, 8, 3, … for y = 18, 65, 112, 159, … */
export function confettiShift(y: number): number {
  return y % 13;
}

function drawConfetti(ctx: CanvasRenderingContext2D, W: number, H: number): void {
  ctx.save();
  ctx.fillStyle = confettiColor;
  // The dots never touch, so one path filled once paints each exactly as a fill of its own would.
  ctx.beginPath();
  for (let y = 18; y < H; y += 47) {
    for (let x = 18; x < W; x += 49) {
      const cx = x + confettiShift(y);
      ctx.moveTo(cx + confettiRadius, y);
      ctx.arc(cx, y, confettiRadius, 0, Math.PI * 2);
    }
  }
  ctx.fill();
  ctx.restore();
}
