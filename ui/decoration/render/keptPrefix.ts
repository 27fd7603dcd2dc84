// A drawing as a list of steps, and the copy kept of its leading steps: copying that copy onto an
// empty target gives exactly what drawing them would, so a redraw starts at the first step that
// changed and still makes the same pixels.
import { createSurface, type PixelArea, type Surface, type SurfaceContext } from '../../editing/render/surface';

export type Key = readonly unknown[];

/**
 * One step of a drawing: `key` says what it draws (null: not kept, always drawn afresh). With an
 * area the target is clipped to it, and a step that can limits its drawing to it.
 */
export interface Step {
  key: Key | null;
  draw(target: SurfaceContext, area?: PixelArea): void;
  /** The item under a drag. */
  dragged?: boolean;
}

export interface Made {
  surface: Surface;
  ctx: SurfaceContext;
}

export function sameKey(a: Key, b: Key): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i += 1) if (!Object.is(a[i], b[i])) return false;
  return true;
}

/** A surface of that size, reusing `old` when it has it; emptied, with no transform. */
export function surfaceOf(old: Made | undefined, width: number, height: number): Made | null {
  const made = old && old.surface.width === width && old.surface.height === height ? old : createSurface(width, height);
  if (!made) return null;
  made.ctx.setTransform(1, 0, 0, 1, 0, 0);
  made.ctx.globalAlpha = 1;
  made.ctx.globalCompositeOperation = 'source-over';
  made.ctx.clearRect(0, 0, width, height);
  return { surface: made.surface, ctx: made.ctx };
}

/**
 * Draws a surface unscaled with its corner on pixel (x, y) of a target that has no transform;
 * with an area, only the part inside it (the engine then repaints that part only).
 */
export function drawUnscaled(target: SurfaceContext, surface: Surface, x: number, y: number, area?: PixelArea): void {
  if (!area) {
    target.drawImage(surface, x, y);
    return;
  }
  const x0 = Math.max(area.x0, x);
  const y0 = Math.max(area.y0, y);
  const x1 = Math.min(area.x1, x + surface.width);
  const y1 = Math.min(area.y1, y + surface.height);
  if (x1 > x0 && y1 > y0) target.drawImage(surface, x0 - x, y0 - y, x1 - x0, y1 - y0, x0, y0, x1 - x0, y1 - y0);
}

/** Copies a surface onto the target's pixels, its corner at pixel (x, y). */
export function copyOnto(target: SurfaceContext, surface: Surface, alpha = 1, x = 0, y = 0, area?: PixelArea): void {
  target.save();
  target.setTransform(1, 0, 0, 1, 0, 0);
  target.globalAlpha = alpha;
  target.globalCompositeOperation = 'source-over';
  drawUnscaled(target, surface, x, y, area);
  target.restore();
}

/**
 * Steps drawn onto an empty target, the leading ones from a copy of their result: copying that
 * copy onto an empty target gives exactly what drawing them would. The copy ends before the first
 * step that changed since the previous drawing and takes in the leading steps that did not.
 */
export class KeptPrefix {
  private made?: Made;
  private keys: Key[] = [];
  private last: (Key | null)[] = [];
  /** How many steps were drawn from the copy last time (for the tests). */
  covered = 0;

  clear(): void {
    this.made = undefined;
    this.keys = [];
    this.last = [];
  }

  draw(target: SurfaceContext, steps: readonly Step[], width: number, height: number, area?: PixelArea): void {
    const n = steps.length;
    let keepable = 0;
    while (keepable < n && steps[keepable].key) keepable += 1;
    const fits = this.made && this.made.surface.width === width && this.made.surface.height === height;
    let valid = 0;
    if (fits) while (valid < this.keys.length && valid < keepable && sameKey(this.keys[valid], steps[valid].key!)) valid += 1;
    // The leading steps drawn as last time are likely to stay: the copy grows to take them in,
    // so that editing one step again and again redraws from that step only.
    let stable = 0;
    while (stable < keepable && stable < this.last.length && this.last[stable] && sameKey(steps[stable].key!, this.last[stable]!)) stable += 1;
    const wanted = Math.max(valid, stable);
    this.last = steps.map((s) => s.key);
    if (!fits || valid < this.keys.length) {
      // Something inside the copy changed: it is made again up to that point.
      if (wanted === 0) {
        this.keys = [];
      } else {
        const made = surfaceOf(this.made, width, height);
        if (!made) {
          this.clear();
          for (const s of steps) s.draw(target, area);
          this.covered = 0;
          return;
        }
        this.made = made;
        for (let i = 0; i < wanted; i += 1) steps[i].draw(made.ctx);
        this.keys = steps.slice(0, wanted).map((s) => s.key!);
      }
    } else if (wanted > this.keys.length) {
      if (!this.made) {
        const made = surfaceOf(undefined, width, height);
        if (!made) {
          for (const s of steps) s.draw(target, area);
          this.covered = 0;
          return;
        }
        this.made = made;
      }
      for (let i = this.keys.length; i < wanted; i += 1) steps[i].draw(this.made.ctx);
      this.keys = steps.slice(0, wanted).map((s) => s.key!);
    }
    const from = this.keys.length;
    if (from > 0) copyOnto(target, this.made!.surface, 1, 0, 0, area);
    for (let i = from; i < n; i += 1) steps[i].draw(target, area);
    this.covered = from;
  }
}

