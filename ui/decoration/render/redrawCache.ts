// What the screen canvas keeps between redraws, at the canvas's own pixel size, so that a redraw
// draws each large picture once without stretching it: the frame stack composited once per layer
// list, styling, page and canvas size; each image item as a copy of its box's pixel size with its
// erasures cut. Every entry is checked against the document at each drawing and rebuilt when any
// of what it shows differs, so a drawing always shows the document as it is.
import { cutErasures, erasureScale } from '../../editing/render/imageItem';
import { createSurface, type Surface, type SurfaceContext } from '../../editing/render/surface';
import type { Erasure } from '../../editing/items';
import { drawFrameLayers, frameLayerSource, frameLayersOf, type ImageSupply } from '../../frames/frameLayers';
import { pageGeometry } from '../../frames/pageGeometry';
import type { DecorationImageItem, DecorationProject } from '../model/project';

interface FrameEntry {
  key: unknown[];
  surface: Surface;
}

interface SpriteEntry {
  src: string;
  image: CanvasImageSource;
  width: number;
  height: number;
  erasures: Float64Array;
  surface: Surface;
  ctx: SurfaceContext;
}

/** A copy larger than this many times the canvas is not kept: the item is drawn directly. */
const maxSpriteToCanvas = 4;

function sameKey(a: unknown[], b: unknown[]): boolean {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

function flatErasures(erasures: readonly Erasure[] | undefined): Float64Array {
  const list = erasures ?? [];
  const flat = new Float64Array(list.length * 3);
  list.forEach((e, i) => {
    flat[i * 3] = e.x;
    flat[i * 3 + 1] = e.y;
    flat[i * 3 + 2] = e.r;
  });
  return flat;
}

/** How many leading values of `a` and `b` agree. */
function commonPrefix(a: Float64Array, b: Float64Array): number {
  const n = Math.min(a.length, b.length);
  let i = 0;
  while (i < n && Object.is(a[i], b[i])) i += 1;
  return i;
}

export class RedrawCache {
  private frames?: FrameEntry;
  private sprites = new Map<string, SpriteEntry>();
  private seen = new Set<string>();
  /** How often each kind of entry was rebuilt (for the benchmark and the tests). */
  readonly builds = { frames: 0, sprites: 0, spriteCuts: 0 };

  /** Drops what the cache holds. */
  clear(): void {
    this.frames = undefined;
    this.sprites.clear();
  }

  beginDrawing(): void {
    this.seen.clear();
  }

  /** Forgets the copies of items that were not drawn (removed, or not ready). */
  endDrawing(): void {
    for (const id of this.sprites.keys()) if (!this.seen.has(id)) this.sprites.delete(id);
  }

  /**
   * Draws the frame stack from the composited copy, rebuilt when anything it shows changed.
   * False when it cannot (no canvas behind the context): the caller draws the stack itself.
   */
  drawFrames(ctx: CanvasRenderingContext2D, project: DecorationProject, images: ImageSupply, onLoad?: () => void): boolean {
    const canvas = ctx.canvas as HTMLCanvasElement | undefined;
    if (!canvas) return false;
    const layers = frameLayersOf(project);
    if (layers.length === 0) return true;
    const m = ctx.getTransform();
    const g = pageGeometry(project);
    const key: unknown[] = [canvas.width, canvas.height, m.a, m.b, m.c, m.d, m.e, m.f, g.w, g.h, g.mmW];
    for (const layer of layers) {
      const source = frameLayerSource(layer);
      // The decoded image (or its absence) is part of what the copy shows.
      const image = layer.asset === 'solid' || !source ? null : (images.cachedImage(source, onLoad) ?? null);
      key.push(layer.id, layer.asset, layer.thickness, layer.color, layer.strokeMm, source, image);
    }
    if (!this.frames || !sameKey(this.frames.key, key)) {
      const made = createSurface(canvas.width, canvas.height);
      if (!made) return false;
      made.ctx.setTransform(m);
      drawFrameLayers(made.ctx as CanvasRenderingContext2D, project, images, onLoad);
      this.frames = { key, surface: made.surface };
      this.builds.frames += 1;
    }
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.drawImage(this.frames.surface, 0, 0);
    ctx.restore();
    return true;
  }

  /**
   * The item's image at its box's pixel size (erasures cut) for the drawing scale `scale`, or
   * nothing when it is too large to keep or no surface can be had (the item is drawn directly).
   */
  sprite(item: DecorationImageItem, image: CanvasImageSource, scale: number, canvasArea: number): CanvasImageSource | undefined {
    const hasErasures = !!item.erasures && item.erasures.length > 0;
    // Erased copies keep the scale that every drawing of them has; plain copies the canvas's own.
    const c = hasErasures ? erasureScale(scale) : scale;
    const width = Math.max(1, Math.round(item.w * c));
    const height = Math.max(1, Math.round(item.h * c));
    if (width * height > maxSpriteToCanvas * canvasArea) return undefined;
    this.seen.add(item.id);
    const erasures = flatErasures(item.erasures);
    const entry = this.sprites.get(item.id);
    if (entry && entry.src === item.src && entry.image === image && entry.width === width && entry.height === height) {
      if (entry.erasures.length === erasures.length && commonPrefix(entry.erasures, erasures) === erasures.length) {
        return entry.surface;
      }
      // A stroke goes on: only the new discs are cut.
      if (commonPrefix(entry.erasures, erasures) === entry.erasures.length && erasures.length > entry.erasures.length) {
        cutErasures(entry.ctx, width, height, item.erasures!, entry.erasures.length / 3);
        entry.erasures = erasures;
        this.builds.spriteCuts += 1;
        return entry.surface;
      }
    }
    const made = entry && entry.width === width && entry.height === height ? { surface: entry.surface, ctx: entry.ctx } : createSurface(width, height);
    if (!made) {
      this.sprites.delete(item.id);
      return undefined;
    }
    made.ctx.clearRect(0, 0, width, height);
    made.ctx.drawImage(image, 0, 0, width, height);
    if (hasErasures) cutErasures(made.ctx, width, height, item.erasures!);
    this.sprites.set(item.id, { src: item.src, image, width, height, erasures, ...made });
    this.builds.sprites += 1;
    return made.surface;
  }
}
