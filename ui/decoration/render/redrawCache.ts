// What the screen canvas keeps between redraws, at the canvas's own pixel size, so that a redraw
// copies each picture instead of stretching it again: the frame stack composited from a copy of
// each layer (one layer's change redraws that layer only); each item rendered once with its
// transform into a copy of the canvas pixels it covers (erased images from an erased copy kept per erasure list). Every
// entry is checked against the document at each drawing and rebuilt when anything it shows has
// changed, so a drawing always shows the document as it is; only the edited item costs more.
import { cutErasures, enterItemTransform, erasureScale } from '../../editing/render/imageItem';
import { createSurface, horizontalScale, type Surface, type SurfaceContext } from '../../editing/render/surface';
import type { Erasure } from '../../editing/items';
import { drawFrameLayers, frameLayerSource, frameLayersOf, type ImageSupply } from '../../frames/frameLayers';
import { pageGeometry } from '../../frames/pageGeometry';
import type { DecorationImageItem, DecorationProject } from '../model/project';

interface FrameEntry {
  key: unknown[];
  surface: Surface;
  ctx: SurfaceContext;
  version: number;
}

/** An image item's picture at c pixels per unit with its erasures cut. */
interface ErasedEntry {
  src: string;
  image: CanvasImageSource;
  width: number;
  height: number;
  erasures: Float64Array;
  surface: Surface;
  ctx: SurfaceContext;
  /** Grows at every change of the copy, so the placed copy drawn from it is redone. */
  version: number;
}

/** An item rendered into the canvas pixels it covers, at alpha 1. */
interface PlacedEntry {
  key: unknown[];
  x: number;
  y: number;
  surface: Surface;
  ctx: SurfaceContext;
}

/** Corners of a box in the item's own axes (origin at the box centre). */
export interface LocalRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

function sameKey(a: readonly unknown[], b: readonly unknown[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i += 1) if (!Object.is(a[i], b[i])) return false;
  return true;
}

function flatErasures(erasures: readonly Erasure[]): Float64Array {
  const flat = new Float64Array(erasures.length * 3);
  erasures.forEach((e, i) => {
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
  /** Each layer alone at its place in the stack, so a change of one layer redraws that one only. */
  private layerCopies: FrameEntry[] = [];
  private erased = new Map<string, ErasedEntry>();
  private placed = new Map<string, PlacedEntry>();
  private seen = new Map<string, number>();
  private versions = 0;
  /** How often each kind of entry was rebuilt (for the benchmark and the tests). */
  readonly builds = { frames: 0, layers: 0, erased: 0, erasedCuts: 0, placed: 0 };

  clear(): void {
    this.frames = undefined;
    this.layerCopies = [];
    this.erased.clear();
    this.placed.clear();
  }

  beginDrawing(): void {
    this.seen.clear();
  }

  /** Forgets the copies of items that were not drawn this time (removed, or not ready). */
  endDrawing(): void {
    for (const key of this.placed.keys()) if (!this.seen.has(key)) this.placed.delete(key);
    for (const key of this.erased.keys()) if (!this.seen.has(key)) this.erased.delete(key);
  }

  /** A key per item drawn; a repeated id (possible in older files) gets one of its own. */
  itemKey(id: string): string {
    const n = this.seen.get(id) ?? 0;
    const key = n === 0 ? id : `${id}#${n}`;
    this.seen.set(id, n + 1);
    if (n > 0) this.seen.set(key, 1);
    return key;
  }

  /**
   * Draws the frame stack from its composited copy, rebuilt when anything it shows changed.
   * False when no copy can be had: the caller draws the stack itself.
   */
  drawFrames(ctx: CanvasRenderingContext2D, project: DecorationProject, images: ImageSupply, onLoad?: () => void): boolean {
    const canvas = ctx.canvas as HTMLCanvasElement | undefined;
    if (!canvas) return false;
    const layers = frameLayersOf(project);
    if (layers.length === 0) {
      this.layerCopies = [];
      return true;
    }
    const m = ctx.getTransform();
    const g = pageGeometry(project);
    const page: unknown[] = [canvas.width, canvas.height, m.a, m.b, m.c, m.d, m.e, m.f, g.w, g.h, g.mmW];
    const layerKeys = layers.map((layer, i) => {
      const source = frameLayerSource(layer);
      // The decoded image (or its absence) is part of what the copy shows.
      const image = layer.asset === 'solid' || !source ? null : (images.cachedImage(source, onLoad) ?? null);
      return [...page, i, layer.id, layer.asset, layer.thickness, layer.color, layer.strokeMm, source, image];
    });
    // One layer is drawn alone by its id: with a repeated id the stack is drawn as one piece.
    const separate = new Set(layers.map((l) => l.id)).size === layers.length;
    let key: unknown[];
    if (separate) {
      this.layerCopies.length = layers.length;
      key = [...page];
      for (let i = 0; i < layers.length; i += 1) {
        let copy = this.layerCopies[i];
        if (!copy || !sameKey(copy.key, layerKeys[i])) {
          const made = copy && copy.surface.width === canvas.width && copy.surface.height === canvas.height
            ? { surface: copy.surface, ctx: copy.ctx }
            : createSurface(canvas.width, canvas.height);
          if (!made) return false;
          made.ctx.setTransform(1, 0, 0, 1, 0, 0);
          made.ctx.clearRect(0, 0, canvas.width, canvas.height);
          made.ctx.setTransform(m);
          drawFrameLayers(made.ctx as CanvasRenderingContext2D, project, images, onLoad, layers[i].id);
          copy = { key: layerKeys[i], ...made, version: ++this.versions };
          this.layerCopies[i] = copy;
          this.builds.layers += 1;
        }
        key.push(copy.surface, copy.version);
      }
    } else {
      this.layerCopies = [];
      key = layerKeys.flat();
    }
    if (!this.frames || !sameKey(this.frames.key, key)) {
      const reuse = this.frames && this.frames.surface.width === canvas.width && this.frames.surface.height === canvas.height;
      const made = reuse ? { surface: this.frames!.surface, ctx: this.frames!.ctx } : createSurface(canvas.width, canvas.height);
      if (!made) return false;
      made.ctx.setTransform(1, 0, 0, 1, 0, 0);
      made.ctx.clearRect(0, 0, canvas.width, canvas.height);
      if (separate) {
        // The first layer, the outermost, last and on top.
        for (let i = layers.length - 1; i >= 0; i -= 1) made.ctx.drawImage(this.layerCopies[i].surface, 0, 0);
      } else {
        made.ctx.setTransform(m);
        drawFrameLayers(made.ctx as CanvasRenderingContext2D, project, images, onLoad);
      }
      this.frames = { key, ...made, version: ++this.versions };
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

  /** The item's erased copy at c pixels per unit, kept while its picture, size and discs stay. */
  private erasedCopy(key: string, item: DecorationImageItem, image: CanvasImageSource, c: number): ErasedEntry | null {
    const erasures = item.erasures!;
    const width = Math.max(1, Math.round(item.w * c));
    const height = Math.max(1, Math.round(item.h * c));
    const flat = flatErasures(erasures);
    const entry = this.erased.get(key);
    if (entry && entry.src === item.src && entry.image === image && entry.width === width && entry.height === height) {
      const common = commonPrefix(entry.erasures, flat);
      if (common === flat.length && flat.length === entry.erasures.length) return entry;
      // A stroke goes on: only the new discs are cut.
      if (common === entry.erasures.length) {
        cutErasures(entry.ctx, width, height, erasures, entry.erasures.length / 3);
        entry.erasures = flat;
        entry.version = ++this.versions;
        this.builds.erasedCuts += 1;
        return entry;
      }
    }
    const reuse = entry && entry.width === width && entry.height === height;
    const made = reuse ? { surface: entry.surface, ctx: entry.ctx } : createSurface(width, height);
    if (!made) return null;
    made.ctx.clearRect(0, 0, width, height);
    made.ctx.drawImage(image, 0, 0, width, height);
    cutErasures(made.ctx, width, height, erasures);
    const fresh: ErasedEntry = { src: item.src, image, width, height, erasures: flat, ...made, version: ++this.versions };
    this.erased.set(key, fresh);
    this.builds.erased += 1;
    return fresh;
  }

  /**
   * Draws an item from its placed copy: rendered once with the item's transform into the canvas
   * pixels its `rect` covers, at alpha 1, and copied without scaling at the item's opacity.
   * `paint` draws the item in its own axes; `content` is everything else the drawing depends on.
   * False when no copy can be had: the caller draws the item itself.
   */
  drawPlaced(
    ctx: CanvasRenderingContext2D,
    key: string,
    item: { x: number; y: number; w: number; h: number; rotation: number; opacity: number; flipped?: boolean },
    mirror: boolean,
    rect: LocalRect,
    content: readonly unknown[],
    paint: (target: CanvasRenderingContext2D) => void,
  ): boolean {
    const canvas = ctx.canvas as HTMLCanvasElement | undefined;
    if (!canvas) return false;
    ctx.save();
    enterItemTransform(ctx, { ...item, opacity: 1 }, mirror);
    const t = ctx.getTransform();
    ctx.restore();
    let minX = Infinity;
    let minY = Infinity;
    let maxX = -Infinity;
    let maxY = -Infinity;
    for (const [lx, ly] of [[rect.left, rect.top], [rect.right, rect.top], [rect.left, rect.bottom], [rect.right, rect.bottom]]) {
      const px = t.a * lx + t.c * ly + t.e;
      const py = t.b * lx + t.d * ly + t.f;
      minX = Math.min(minX, px);
      maxX = Math.max(maxX, px);
      minY = Math.min(minY, py);
      maxY = Math.max(maxY, py);
    }
    // Only the pixels on the canvas are kept.
    const x0 = Math.max(0, Math.floor(minX));
    const y0 = Math.max(0, Math.floor(minY));
    const x1 = Math.min(canvas.width, Math.ceil(maxX));
    const y1 = Math.min(canvas.height, Math.ceil(maxY));
    if (!(x1 > x0 && y1 > y0)) return true;
    const fullKey = [...content, t.a, t.b, t.c, t.d, t.e, t.f, x0, y0, x1, y1];
    let entry = this.placed.get(key);
    if (!entry || !sameKey(entry.key, fullKey)) {
      const w = x1 - x0;
      const h = y1 - y0;
      const reuse = entry && entry.surface.width === w && entry.surface.height === h;
      const made = reuse ? { surface: entry!.surface, ctx: entry!.ctx } : createSurface(w, h);
      if (!made) return false;
      made.ctx.setTransform(1, 0, 0, 1, 0, 0);
      made.ctx.clearRect(0, 0, w, h);
      made.ctx.setTransform(t.a, t.b, t.c, t.d, t.e - x0, t.f - y0);
      made.ctx.save();
      paint(made.ctx as CanvasRenderingContext2D);
      made.ctx.restore();
      entry = { key: fullKey, x: x0, y: y0, ...made };
      this.placed.set(key, entry);
      this.builds.placed += 1;
    }
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = item.opacity;
    ctx.drawImage(entry.surface, entry.x, entry.y);
    ctx.restore();
    return true;
  }

  /** An image item through its placed copy (and erased copy); false when it must be drawn directly. */
  drawImageItem(ctx: CanvasRenderingContext2D, item: DecorationImageItem, image: CanvasImageSource): boolean {
    const key = this.itemKey(item.id);
    const { w, h } = item;
    const rect = { left: -w / 2, top: -h / 2, right: w / 2, bottom: h / 2 };
    if (item.erasures && item.erasures.length > 0) {
      const copy = this.erasedCopy(key, item, image, erasureScale(horizontalScale(ctx)));
      if (!copy) return false;
      return this.drawPlaced(ctx, key, item, true, rect, ['erased', copy.surface, copy.version, w, h], (target) =>
        target.drawImage(copy.surface, -w / 2, -h / 2, w, h),
      );
    }
    return this.drawPlaced(ctx, key, item, true, rect, ['image', item.src, image, w, h], (target) =>
      target.drawImage(image, -w / 2, -h / 2, w, h),
    );
  }
}
