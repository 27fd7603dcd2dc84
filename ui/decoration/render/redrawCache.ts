// What the screen canvas keeps between redraws, at the canvas's own pixel size, so that a redraw
// is mostly copies: each item rendered once with its transform into a copy of the canvas pixels it
// covers (erased images from an erased copy kept per erasure list); each frame layer alone at its
// place in the stack; and the page drawn up to the first thing that changed, so an edit redraws
// from the edited item or layer onwards only. Every entry is
// checked against the document at each drawing and rebuilt when anything it shows has changed, and
// a drawing makes the same calls on the canvas whatever was kept, so it shows exactly what a first
// drawing would. Only the item under a pointer drag is drawn otherwise while the drag lasts: from a
// copy already scaled to its box, placed with its transform, between the page below it and one copy
// of everything above it (the drawing after the drag is exact again). When the canvas still shows
// the last drawing and only the dragged item's new eraser discs changed, only the pixels around
// them are drawn again, with the same calls clipped to them.
import { cutErasures, drawImageItem as drawImageDirect, enterItemTransform, erasureScale } from '../../editing/render/imageItem';
import { horizontalScale, type PixelArea, type SurfaceContext } from '../../editing/render/surface';
import { fillTextLines, textInkBounds } from '../../editing/render/textItem';
import type { Erasure } from '../../editing/items';
import { drawFrameLayers, enterArtworkBox, frameLayerSource, frameLayersOf, layerBox, type ImageSupply } from '../../frames/frameLayers';
import { clampThickness, ringInsetX, ringInsetY, secondCopyShrink } from '../../frames/framePrimitives';
import type { FrameLayer } from '../../frames/types';
import { pageGeometry } from '../../frames/pageGeometry';
import type { DecorationImageItem, DecorationProject, DecorationTextItem } from '../model/project';
import { copyOnto, drawUnscaled, KeptPrefix, sameKey, surfaceOf, type Key, type Made, type Step } from './keptPrefix';
import { drawTextDirect, textDrawing } from './text';

interface FrameEntry extends Made {
  key: Key;
  version: number;
}

/** An image item's picture at c pixels per unit with its erasures cut (or none). */
interface ScaledEntry extends Made {
  src: string;
  image: CanvasImageSource;
  width: number;
  height: number;
  erasures: Float64Array;
  /** Grows at every change of the copy, so the placed copy drawn from it is redone. */
  version: number;
  /** The copy's pixels the last discs cut changed, when that cut made `to` of `from`. */
  lastCut?: { from: number; to: number; area: PixelArea };
}

/** An item rendered into the canvas pixels it covers, at alpha 1. */
interface PlacedEntry extends Made {
  key: Key;
  x: number;
  y: number;
  version: number;
}

/** Corners of a box in the item's own axes (origin at the box centre). */
export interface LocalRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

type PlacedItem = { x: number; y: number; w: number; h: number; rotation: number; opacity: number; flipped?: boolean };

function flatErasures(erasures: readonly Erasure[]): Float64Array {
  const flat = new Float64Array(erasures.length * 3);
  erasures.forEach((e, i) => {
    flat[i * 3] = e.x;
    flat[i * 3 + 1] = e.y;
    flat[i * 3 + 2] = e.r;
  });
  return flat;
}

/** The pixels of a width × height copy that the discs from `from` on cut into, with a pixel to spare. */
function discsArea(erasures: readonly Erasure[], from: number, width: number, height: number): PixelArea {
  const side = Math.min(width, height);
  let area: PixelArea | null = null;
  for (let i = from; i < erasures.length; i += 1) {
    const e = erasures[i];
    const r = e.r * side;
    const x = e.x * width;
    const y = e.y * height;
    area = unionArea(area, { x0: Math.floor(x - r) - 1, y0: Math.floor(y - r) - 1, x1: Math.ceil(x + r) + 1, y1: Math.ceil(y + r) + 1 });
  }
  if (!area) return { x0: 0, y0: 0, x1: 0, y1: 0 };
  return { x0: Math.max(0, area.x0), y0: Math.max(0, area.y0), x1: Math.min(width, area.x1), y1: Math.min(height, area.y1) };
}

/** How many leading values of `a` and `b` agree. */
function commonPrefix(a: Float64Array, b: Float64Array): number {
  const n = Math.min(a.length, b.length);
  let i = 0;
  while (i < n && Object.is(a[i], b[i])) i += 1;
  return i;
}

export interface DrawOptions {
  /** The item under a pointer drag, drawn from its scaled or erased copy while it lasts. */
  dragging?: string | null;
  /** Drawn over the page (the selection): `key` says what it shows, `touches` where it has ink. */
  over?: { key: Key; draw(ctx: CanvasRenderingContext2D): void; touches(area: PixelArea): boolean };
  /**
   * The canvas still shows this cache's last drawing, untouched: a drawing may then redo only what
   * changed. Called before a drawing of the whole page (to empty the canvas and its state).
   */
  reset?: () => void;
  /**
   * A frame of a gesture that is still going on (a slider stepped again and again): a picture
   * layer whose thickness alone changed is drawn straight onto the canvas from its picture at
   * thickness 1, and its own copy is left as it was. `approximate` then tells that a drawing
   * without this is owed: it remakes the copy and draws exactly.
   */
  quick?: boolean;
}

/** Where the dragged item was put on the canvas, and from which state of its copy. */
interface DraggedPlacement {
  key: Key;
  copy: ScaledEntry;
  version: number;
  /** The canvas pixel of the copy's corner when it is copied unscaled, else null. */
  offset: { x: number; y: number } | null;
}

interface LastDrawing {
  keys: (Key | null)[];
  dragged: DraggedPlacement | null;
  above: Made | undefined;
  over: Key | null;
}

/** The keys agree everywhere but at `at` (a layer's thickness), where they differ. */
function onlyThicknessDiffers(a: Key, b: Key, at: number): boolean {
  if (a.length !== b.length || Object.is(a[at], b[at])) return false;
  for (let i = 0; i < a.length; i += 1) if (i !== at && !Object.is(a[i], b[i])) return false;
  return true;
}

function unionArea(a: PixelArea | null, b: PixelArea): PixelArea {
  return a ? { x0: Math.min(a.x0, b.x0), y0: Math.min(a.y0, b.y0), x1: Math.max(a.x1, b.x1), y1: Math.max(a.y1, b.y1) } : b;
}

/** A copy replaced by one of another size gives its pixels back now, not at the next collection. */
function letGoUnlessKept(old: Made, made: Made): void {
  if (old.surface === made.surface) return;
  old.surface.width = 0;
  old.surface.height = 0;
}

export class RedrawCache {
  private frames?: FrameEntry;
  /** Each layer alone at its place in the stack, so a change of one layer redraws that one only. */
  private layerCopies: FrameEntry[] = [];
  private pagePrefix = new KeptPrefix();
  private above?: Made & { keys: Key[] };
  private plainLayer?: FrameEntry;
  private erased = new Map<string, ScaledEntry>();
  /**
   * Scaled copies of pictures under a drag; only those of the last drag are kept, so that the
   * next drag of the same item starts without resampling its whole picture again.
   */
  private scaled = new Map<string, ScaledEntry>();
  private scaledUsed = new Set<string>();
  /** The item dragged in the last drawing, and in this one. */
  private wasDragged: string | null = null;
  private nowDragged: string | null = null;
  private placed = new Map<string, PlacedEntry>();
  private seen = new Map<string, number>();
  private versions = 0;
  private last: LastDrawing | null = null;
  /** This drawing's placement of the dragged item, and whether the copy above it was made again. */
  private placement: DraggedPlacement | null = null;
  private aboveMade = false;
  /** The last drawing took a quick way for some layer: it is not what a first drawing would show. */
  approximate = false;
  /** The pixels the last drawing redid: the whole canvas, part of it, or none (nothing changed). */
  lastArea: 'whole' | PixelArea | null = 'whole';
  /** How often each kind of entry was rebuilt (for the benchmark and the tests). */
  readonly builds = { frames: 0, layers: 0, plainLayers: 0, erased: 0, erasedCuts: 0, placed: 0, scaled: 0 };

  clear(): void {
    this.frames = undefined;
    this.layerCopies = [];
    this.pagePrefix.clear();
    this.above = undefined;
    this.plainLayer = undefined;
    this.erased.clear();
    this.scaled.clear();
    this.placed.clear();
    this.last = null;
  }

  /** How many steps of the last drawing (page colour, items, frame stack) came from the kept copy. */
  get keptSteps(): number {
    return this.pagePrefix.covered;
  }

  beginDrawing(): void {
    this.seen.clear();
    this.scaledUsed.clear();
    this.wasDragged = this.nowDragged;
    this.nowDragged = null;
  }

  /**
   * Forgets the copies of items that were not drawn this time (removed, or not ready), and gives
   * their pixels back at once: a photo's copy under a drag is megabytes, and left to the
   * collector such copies stayed long after their drags (a dozen at once after quick drags). A
   * drag of another item lets go of the last drag's copy.
   */
  endDrawing(): void {
    const forget = (map: Map<string, Made>, key: string) => {
      const { surface } = map.get(key)!;
      map.delete(key);
      surface.width = 0;
      surface.height = 0;
    };
    for (const map of [this.placed, this.erased, this.scaled] as Map<string, Made>[]) {
      for (const key of map.keys()) if (!this.seen.has(key)) forget(map, key);
    }
    if (this.scaledUsed.size > 0) for (const key of this.scaled.keys()) if (!this.scaledUsed.has(key)) forget(this.scaled, key);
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
   * The whole page but the selection: the page colour, the items in list order, the frame stack.
   * The context maps page units to its pixels and is empty.
   */
  drawPage(ctx: CanvasRenderingContext2D, project: DecorationProject, images: ImageSupply, onImageReady: (() => void) | undefined, options: DrawOptions = {}): void {
    const canvas = ctx.canvas as HTMLCanvasElement | undefined;
    const { w: W, h: H } = pageGeometry(project);
    const m = ctx.getTransform();
    this.beginDrawing();
    this.placement = null;
    this.aboveMade = false;
    this.approximate = false;
    const steps: Step[] = [];
    const inPage = (target: SurfaceContext, paint: (c: CanvasRenderingContext2D) => void) => {
      target.save();
      target.setTransform(m);
      paint(target as CanvasRenderingContext2D);
      target.restore();
    };
    const background = project.background;
    steps.push({
      key: ['page', background, W, H, m.a, m.b, m.c, m.d, m.e, m.f],
      draw: (t) =>
        inPage(t, (c) => {
          c.fillStyle = background;
          c.fillRect(0, 0, W, H);
        }),
    });
    for (const item of project.items) {
      if (item.kind === 'image') {
        if (typeof item.src !== 'string' || item.src === '') continue;
        const image = images.cachedImage(item.src, onImageReady);
        if (!image) continue;
        const step = canvas
          ? item.id === options.dragging
            ? this.draggedImageStep(ctx, item, image, m)
            : this.imageStep(ctx, item, image)
          : null;
        if (step !== 'none') steps.push(step ?? { key: null, draw: (t) => inPage(t, (c) => drawImageDirect(c, image, item)) });
      } else if (item.kind === 'text') {
        const step = canvas ? this.textStep(ctx, item) : null;
        if (step !== 'none') steps.push(step ?? { key: null, draw: (t) => inPage(t, (c) => drawTextDirect(c, item)) });
      }
    }
    const frames = canvas ? this.framesSteps(ctx, project, images, onImageReady, options.quick === true) : null;
    if (frames) steps.push(...frames);
    else if (frameLayersOf(project).length > 0) steps.push({ key: null, draw: (t) => inPage(t, (c) => drawFrameLayers(c, project, images, onImageReady)) });
    this.endDrawing();
    const over = options.over;
    if (!canvas) {
      if (options.reset) options.reset();
      else ctx.clearRect(0, 0, W, H);
      for (const s of steps) s.draw(ctx);
      over?.draw(ctx);
      return;
    }
    const dragged = steps.findIndex((s) => s.dragged);
    let aboveIndex = -1;
    // The copy above a drag is kept after it (its pixels too): the next drag over the same items
    // takes it as it is, and a new canvas of that size cost as much as drawing it (memory touched
    // for the first time).
    if (dragged >= 0) {
      const above = this.aboveStep(steps.slice(dragged + 1), canvas.width, canvas.height);
      if (above) {
        steps.splice(dragged + 1, steps.length, above);
        aboveIndex = dragged + 1;
      }
    }
    const drawing: LastDrawing = { keys: steps.map((s) => s.key), dragged: this.placement, above: this.above, over: over?.key ?? null };
    const area = options.reset ? this.changedArea(drawing, steps, dragged, aboveIndex, canvas.width, canvas.height) : 'whole';
    this.last = drawing;
    this.lastArea = area;
    if (area === null) return;
    if (area === 'whole') {
      // reset() empties the canvas already: clearing it again cost as much as a fresh canvas's
      // first touch on the shown canvas in WebKitGTK (35–126 ms).
      if (options.reset) options.reset();
      else ctx.clearRect(0, 0, W, H);
      this.pagePrefix.draw(ctx, steps, canvas.width, canvas.height);
      over?.draw(ctx);
      return;
    }
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.beginPath();
    ctx.rect(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    ctx.clip();
    ctx.clearRect(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    ctx.setTransform(m);
    this.pagePrefix.draw(ctx, steps, canvas.width, canvas.height, area);
    if (over?.touches(area)) over.draw(ctx);
    ctx.restore();
  }

  /**
   * What changed on the canvas since the last drawing: null when nothing did, an area when only
   * the dragged item's copy got new discs in the same place, else the whole canvas.
   */
  private changedArea(drawing: LastDrawing, steps: readonly Step[], dragged: number, aboveIndex: number, width: number, height: number): 'whole' | PixelArea | null {
    const last = this.last;
    if (!last || last.keys.length !== drawing.keys.length) return 'whole';
    if ((last.over === null) !== (drawing.over === null) || (last.over && drawing.over && !sameKey(last.over, drawing.over))) return 'whole';
    for (let i = 0; i < steps.length; i += 1) {
      const key = drawing.keys[i];
      const was = last.keys[i];
      if (key && was) {
        if (!sameKey(key, was)) return 'whole';
      } else if (key || was) {
        return 'whole';
      } else if (i !== dragged && i !== aboveIndex) {
        // A step drawn afresh every time (no copy could be had): nothing says what it shows.
        return 'whole';
      }
    }
    if (aboveIndex >= 0 && (this.aboveMade || last.above !== drawing.above)) return 'whole';
    if (dragged < 0) return null;
    const now = drawing.dragged;
    const was = last.dragged;
    if (!now || !was || now.copy !== was.copy || !sameKey(now.key, was.key)) return 'whole';
    if (now.version === was.version) return null;
    const cut = now.copy.lastCut;
    // A resampled copy is not redrawn in part: the engines round a clipped resampling differently.
    if (!now.offset || !cut || cut.from !== was.version || cut.to !== now.version) return 'whole';
    const { x, y } = now.offset;
    const area = { x0: Math.max(0, cut.area.x0 + x), y0: Math.max(0, cut.area.y0 + y), x1: Math.min(width, cut.area.x1 + x), y1: Math.min(height, cut.area.y1 + y) };
    return area.x1 > area.x0 && area.y1 > area.y0 ? area : null;
  }

  /**
   * While a drag lasts, everything above the dragged item in one copy, made when the drag
   * starts: a drag frame is then the page below, the item and that copy.
   */
  private aboveStep(steps: readonly Step[], width: number, height: number): Step | null {
    if (steps.length < 2 || steps.some((s) => !s.key)) return null;
    const keys = steps.map((s) => s.key!);
    const kept = this.above;
    const fits = kept && kept.surface.width === width && kept.surface.height === height;
    if (!fits || kept.keys.length !== keys.length || keys.some((k, i) => !sameKey(k, kept.keys[i]))) {
      const made = surfaceOf(kept, width, height);
      if (!made) return null;
      for (const s of steps) s.draw(made.ctx);
      this.above = { ...made, keys };
      this.aboveMade = true;
    }
    const surface = this.above!.surface;
    return { key: null, draw: (t, area) => copyOnto(t, surface, 1, 0, 0, area) };
  }

  /**
   * The frame stack's steps: each layer from its own copy, in the page's own list, so that a
   * layer's change redraws from that layer on; with a repeated id, the whole stack from one copy.
   * Copies are rebuilt when anything they show changed; null when none can be had (the stack is
   * then drawn directly).
   */
  private framesSteps(ctx: CanvasRenderingContext2D, project: DecorationProject, images: ImageSupply, onLoad: (() => void) | undefined, quick: boolean): Step[] | null {
    const canvas = ctx.canvas as HTMLCanvasElement;
    const layers = frameLayersOf(project);
    if (layers.length === 0) {
      this.layerCopies = [];
      this.frames = undefined;
      return [];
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
    if (new Set(layers.map((l) => l.id)).size === layers.length) {
      this.frames = undefined;
      this.layerCopies.length = layers.length;
      const steps: Step[] = [];
      for (let i = 0; i < layers.length; i += 1) {
        let copy = this.layerCopies[i];
        if (quick && copy && onlyThicknessDiffers(copy.key, layerKeys[i], page.length + 3)) {
          const step = this.quickLayerStep(project, layers, i, images, onLoad, m, page, canvas.width, canvas.height);
          if (step) {
            this.approximate = true;
            steps.unshift(step);
            continue;
          }
        }
        if (!copy || !sameKey(copy.key, layerKeys[i])) {
          const made = surfaceOf(copy, canvas.width, canvas.height);
          if (!made) return null;
          this.drawLayer(made.ctx, project, layers, i, images, onLoad, m, page);
          copy = { key: layerKeys[i], ...made, version: ++this.versions };
          this.layerCopies[i] = copy;
          this.builds.layers += 1;
        }
        const { surface, version } = copy;
        // The first layer, the outermost, is drawn last, on top.
        steps.unshift({ key: ['layer', surface, version], draw: (t, area) => copyOnto(t, surface, 1, 0, 0, area) });
      }
      return steps;
    }
    this.layerCopies = [];
    const key = layerKeys.flat();
    if (!this.frames || !sameKey(this.frames.key, key)) {
      const made = surfaceOf(this.frames, canvas.width, canvas.height);
      if (!made) return null;
      made.ctx.setTransform(m);
      drawFrameLayers(made.ctx as CanvasRenderingContext2D, project, images, onLoad);
      this.frames = { key, ...made, version: ++this.versions };
      this.builds.frames += 1;
    }
    const frames = this.frames;
    return [{ key: ['frames', frames.surface, frames.version], draw: (t, area) => copyOnto(t, frames.surface, 1, 0, 0, area) }];
  }

  /**
   * The plain drawing of picture layer i (its picture over the layer's box, as at thickness 1),
   * kept for the last layer asked for; null for a layer that has none or without a surface.
   */
  private plainCopy(project: DecorationProject, layers: readonly FrameLayer[], i: number, images: ImageSupply, onLoad: (() => void) | undefined, m: DOMMatrix, page: Key, image: CanvasImageSource, source: string | undefined, width: number, height: number): FrameEntry | null {
    const layer = layers[i];
    const plainKey: Key = [...page, i, layer.id, layer.asset, source, image];
    if (this.plainLayer && sameKey(this.plainLayer.key, plainKey)) return this.plainLayer;
    const made = surfaceOf(this.plainLayer, width, height);
    if (!made) return null;
    made.ctx.setTransform(m);
    const plain = layers.map((l, k) => (k === i ? { ...l, thickness: 1 } : l));
    drawFrameLayers(made.ctx as CanvasRenderingContext2D, { ...project, frameLayers: plain }, images, onLoad, layer.id);
    this.plainLayer = { key: plainKey, ...made, version: ++this.versions };
    this.builds.plainLayers += 1;
    return this.plainLayer;
  }

  /**
   * Picture layer i during a gesture, drawn on the target itself: its plain copy through the ring
   * below thickness 1 (where the exact drawing clips its picture as it draws it), or under the
   * second, smaller picture above 1. Null where the layer has no picture.
   */
  private quickLayerStep(project: DecorationProject, layers: readonly FrameLayer[], i: number, images: ImageSupply, onLoad: (() => void) | undefined, m: DOMMatrix, page: Key, width: number, height: number): Step | null {
    const layer = layers[i];
    const source = frameLayerSource(layer);
    const image = layer.asset === 'solid' || !source ? undefined : images.cachedImage(source, onLoad);
    const { w: W, h: H } = pageGeometry(project);
    const box = layerBox(W, H, i);
    if (!image || !box) return null;
    const plain = this.plainCopy(project, layers, i, images, onLoad, m, page, image, source, width, height);
    if (!plain) return null;
    const t = clampThickness(layer.thickness);
    const surface = plain.surface;
    return {
      key: null,
      draw: (target, area) => {
        const ctx = target as CanvasRenderingContext2D;
        ctx.save();
        ctx.setTransform(m);
        const { w, h } = enterArtworkBox(ctx, box);
        if (t < 1) {
          const a = w * ringInsetX * t;
          const b = h * ringInsetY * t;
          ctx.beginPath();
          ctx.rect(0, 0, w, h);
          ctx.rect(a, b, w - 2 * a, h - 2 * b);
          ctx.clip('evenodd');
        }
        copyOnto(ctx, surface, 1, 0, 0, area);
        if (t > 1) {
          const k = 1 - (t - 1) * secondCopyShrink;
          ctx.drawImage(image, (w - w * k) / 2, (h - h * k) / 2, w * k, h * k);
        }
        ctx.restore();
      },
    };
  }

  /**
   * One layer alone at its place in the stack, onto an empty surface. Above thickness 1 a picture
   * layer is its plain drawing (the picture over the layer's box, as at 1) with a smaller second
   * picture over it: the plain drawing is kept for the last layer so drawn and copied onto the
   * empty surface, which gives the same pixels, so a thickness step resamples one picture, not two.
   */
  private drawLayer(target: SurfaceContext, project: DecorationProject, layers: readonly FrameLayer[], i: number, images: ImageSupply, onLoad: (() => void) | undefined, m: DOMMatrix, page: Key): void {
    const layer = layers[i];
    const ctx = target as CanvasRenderingContext2D;
    const t = clampThickness(layer.thickness);
    const source = frameLayerSource(layer);
    const image = layer.asset === 'solid' || !source ? undefined : images.cachedImage(source, onLoad);
    const { w: W, h: H } = pageGeometry(project);
    // The stack's own box, so that the layer lands on the same pixels.
    const box = layerBox(W, H, i);
    const canvas = ctx.canvas;
    if (!image || t <= 1 || !box) {
      ctx.setTransform(m);
      drawFrameLayers(ctx, project, images, onLoad, layer.id);
      return;
    }
    const plain = this.plainCopy(project, layers, i, images, onLoad, m, page, image, source, canvas.width, canvas.height);
    if (!plain) {
      ctx.setTransform(m);
      drawFrameLayers(ctx, project, images, onLoad, layer.id);
      return;
    }
    ctx.setTransform(m);
    const { w, h } = enterArtworkBox(ctx, box);
    copyOnto(ctx, plain.surface);
    const k = 1 - (t - 1) * secondCopyShrink;
    ctx.drawImage(image, (w - w * k) / 2, (h - h * k) / 2, w * k, h * k);
  }

  /**
   * The item's picture at c pixels per unit with its erasures cut, kept while its picture, size
   * and discs stay; a stroke that goes on cuts only its new discs. With `anySize`, a copy of
   * another size is taken as it is (it is stretched into the box while a drag lasts).
   */
  private scaledCopy(map: Map<string, ScaledEntry>, key: string, item: DecorationImageItem, image: CanvasImageSource, c: number, anySize = false): ScaledEntry | null {
    const erasures = item.erasures ?? [];
    let width = Math.max(1, Math.round(item.w * c));
    let height = Math.max(1, Math.round(item.h * c));
    const flat = flatErasures(erasures);
    const entry = map.get(key);
    if (entry && entry.src === item.src && entry.image === image) {
      if (anySize) {
        width = entry.width;
        height = entry.height;
      }
      if (entry.width === width && entry.height === height) {
        const common = commonPrefix(entry.erasures, flat);
        if (common === flat.length && flat.length === entry.erasures.length) return entry;
        if (common === entry.erasures.length) {
          const from = entry.erasures.length / 3;
          cutErasures(entry.ctx, width, height, erasures, from);
          entry.erasures = flat;
          const before = entry.version;
          entry.version = ++this.versions;
          entry.lastCut = { from: before, to: entry.version, area: discsArea(erasures, from, width, height) };
          this.builds.erasedCuts += 1;
          return entry;
        }
      }
    }
    const made = surfaceOf(entry, width, height);
    if (!made) return null;
    if (entry) letGoUnlessKept(entry, made);
    made.ctx.drawImage(image, 0, 0, width, height);
    if (erasures.length > 0) cutErasures(made.ctx, width, height, erasures);
    const fresh: ScaledEntry = { src: item.src, image, width, height, erasures: flat, ...made, version: ++this.versions };
    map.set(key, fresh);
    if (map === this.erased) this.builds.erased += 1;
    else this.builds.scaled += 1;
    return fresh;
  }

  /**
   * An item's step from its placed copy: rendered once with the item's transform into the canvas
   * pixels its `rect` covers, at alpha 1, and copied without scaling at the item's opacity.
   * `paint` draws the item in its own axes; `content` is everything else the drawing depends on.
   * 'none' when nothing of it lies on the canvas; null when no copy can be had.
   */
  private placedStep(ctx: CanvasRenderingContext2D, key: string, item: PlacedItem, mirror: boolean, rect: LocalRect, content: Key, paint: (target: CanvasRenderingContext2D) => void): Step | 'none' | null {
    const canvas = ctx.canvas as HTMLCanvasElement;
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
    if (!(x1 > x0 && y1 > y0)) return 'none';
    const fullKey = [...content, t.a, t.b, t.c, t.d, t.e, t.f, x0, y0, x1, y1];
    let entry = this.placed.get(key);
    if (!entry || !sameKey(entry.key, fullKey)) {
      const made = surfaceOf(entry, x1 - x0, y1 - y0);
      if (!made) return null;
      if (entry) letGoUnlessKept(entry, made);
      made.ctx.setTransform(t.a, t.b, t.c, t.d, t.e - x0, t.f - y0);
      made.ctx.save();
      paint(made.ctx as CanvasRenderingContext2D);
      made.ctx.restore();
      entry = { key: fullKey, x: x0, y: y0, ...made, version: ++this.versions };
      this.placed.set(key, entry);
      this.builds.placed += 1;
    }
    const placed = entry;
    const alpha = item.opacity;
    return { key: ['item', placed.surface, placed.version, alpha], draw: (target, area) => copyOnto(target, placed.surface, alpha, placed.x, placed.y, area) };
  }

  private imageStep(ctx: CanvasRenderingContext2D, item: DecorationImageItem, image: CanvasImageSource): Step | 'none' | null {
    const key = this.itemKey(item.id);
    const { w, h } = item;
    const rect = { left: -w / 2, top: -h / 2, right: w / 2, bottom: h / 2 };
    if (item.erasures && item.erasures.length > 0) {
      const copy = this.scaledCopy(this.erased, key, item, image, erasureScale(horizontalScale(ctx)));
      if (!copy) return null;
      return this.placedStep(ctx, key, item, true, rect, ['erased', copy.surface, copy.version, w, h], (target) =>
        target.drawImage(copy.surface, -w / 2, -h / 2, w, h),
      );
    }
    return this.placedStep(ctx, key, item, true, rect, ['image', item.src, image, w, h], (target) => target.drawImage(image, -w / 2, -h / 2, w, h));
  }

  /** The dragged image, drawn with its transform from a copy already at its box's scale. */
  private draggedImageStep(ctx: CanvasRenderingContext2D, item: DecorationImageItem, image: CanvasImageSource, m: DOMMatrix): Step | null {
    const key = this.itemKey(item.id);
    this.scaledUsed.add(key);
    this.nowDragged = key;
    const c = erasureScale(horizontalScale(ctx));
    const erased = item.erasures && item.erasures.length > 0;
    // Within a drag a copy of another size is stretched; a drag starts from one of the item's size.
    const going = this.wasDragged === key;
    const copy = erased ? this.scaledCopy(this.erased, key, item, image, c, going) : this.scaledCopy(this.scaled, key, item, image, c, going);
    if (!copy) return null;
    const { w, h } = item;
    ctx.save();
    ctx.setTransform(m);
    enterItemTransform(ctx, item, true);
    const t = ctx.getTransform();
    ctx.restore();
    // Upright, unmirrored and at the copy's size: copied onto whole pixels, several times faster
    // than resampling it by a hair; the drawing after the drag puts it exactly.
    const upright = t.b === 0 && t.c === 0 && t.a > 0 && t.d > 0 && Math.abs(w * t.a - copy.width) < 1 && Math.abs(h * t.d - copy.height) < 1;
    const offset = upright ? { x: Math.round(t.e - (w / 2) * t.a), y: Math.round(t.f - (h / 2) * t.d) } : null;
    this.placement = {
      key: [copy.surface, copy.width, copy.height, t.a, t.b, t.c, t.d, t.e, t.f, item.opacity, offset?.x, offset?.y],
      copy,
      version: copy.version,
      offset,
    };
    return {
      key: null,
      dragged: true,
      draw: (target, area) => {
        target.save();
        target.setTransform(m);
        enterItemTransform(target as CanvasRenderingContext2D, item, true);
        if (offset) {
          target.setTransform(1, 0, 0, 1, 0, 0);
          drawUnscaled(target, copy.surface, offset.x, offset.y, area);
        } else {
          target.drawImage(copy.surface, -w / 2, -h / 2, w, h);
        }
        target.restore();
      },
    };
  }

  private textStep(ctx: CanvasRenderingContext2D, item: DecorationTextItem): Step | 'none' | null {
    const text = textDrawing(item);
    const rect = textInkBounds(item.w, text.lines.length, text.lineHeight, text.size);
    const content = ['text', ...text.lines, text.font, text.fill, text.lineHeight, item.w, item.h];
    return this.placedStep(ctx, this.itemKey(item.id), item, false, rect, content, (target) => fillTextLines(target, item.w, text));
  }
}
