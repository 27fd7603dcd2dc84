// A page's drawing kept as the calls it made on its context, so that the encoding workers can each
// draw their own band of the page instead of the page drawing it all on its main thread. Only
// plain calls are kept: numbers, texts and flags, and images that are canvases. Anything else
// (text, gradients, paths, reading pixels or the context's state) ends the recording, and the
// page is then drawn on its canvas as before.

/** One call on the context, or one setting; images by their place in `images`. */
export type RecordedCall =
  | { set: string; value: string | number | boolean }
  | { call: string; args: (string | number | boolean | number[])[] }
  | { image: number; args: number[]; rows?: [number, number] };

export interface RecordedDrawing {
  width: number;
  height: number;
  calls: RecordedCall[];
  images: CanvasImageSource[];
  /**
   * Every shape is an upright rectangle (no other path, no turn or skew). A clip then leaves the
   * pixels inside it as they are without one, which is not so for slanted edges (measured in
   * WebKitGTK: a slanted stroke changed in the rows next to a clip's edge).
   */
  uprightRects: boolean;
}

/** Path calls that keep every shape an upright rectangle. */
const rectPathCalls = new Set(['beginPath', 'closePath', 'rect', 'fill', 'stroke', 'clip', 'fillRect', 'strokeRect', 'clearRect']);

const methods = new Set([
  'save', 'restore', 'setTransform', 'transform', 'translate', 'scale', 'rotate', 'resetTransform',
  'fillRect', 'strokeRect', 'clearRect', 'beginPath', 'closePath', 'moveTo', 'lineTo', 'rect', 'arc',
  'arcTo', 'ellipse', 'bezierCurveTo', 'quadraticCurveTo', 'fill', 'stroke', 'clip', 'setLineDash',
]);

const settings = new Set([
  'fillStyle', 'strokeStyle', 'lineWidth', 'lineJoin', 'lineCap', 'miterLimit', 'lineDashOffset',
  'globalAlpha', 'globalCompositeOperation', 'imageSmoothingEnabled', 'imageSmoothingQuality',
]);

class NotRecordable extends Error {}

const plain = (v: unknown): v is string | number | boolean => typeof v === 'string' || typeof v === 'number' || typeof v === 'boolean';
const numbers = (v: unknown): v is number[] => Array.isArray(v) && v.every((n) => typeof n === 'number');

/**
 * Runs `draw` on a stand-in context of `width` × `height` pixels and keeps its calls; null when it
 * used anything a recording does not keep.
 */
export function recordDrawing(width: number, height: number, draw: (ctx: CanvasRenderingContext2D) => void): RecordedDrawing | null {
  const calls: RecordedCall[] = [];
  const images: CanvasImageSource[] = [];
  let ended = false;
  let uprightRects = true;
  // The current transform's vertical scale and offset, while it stays upright.
  let m = { a: 1, d: 1, e: 0, f: 0 };
  const saved: (typeof m)[] = [];
  const follow = (name: string, args: unknown[]) => {
    const n = args as number[];
    if (name === 'save') saved.push({ ...m });
    else if (name === 'restore') m = saved.pop() ?? m;
    else if (name === 'resetTransform') m = { a: 1, d: 1, e: 0, f: 0 };
    else if (name === 'setTransform' && n.length === 6 && n[1] === 0 && n[2] === 0) m = { a: n[0], d: n[3], e: n[4], f: n[5] };
    else if (name === 'translate') m = { ...m, e: m.e + m.a * n[0], f: m.f + m.d * n[1] };
    else if (name === 'scale') m = { ...m, a: m.a * n[0], d: m.d * n[1] };
    else if (name === 'transform' && n[1] === 0 && n[2] === 0) m = { a: m.a * n[0], d: m.d * n[3], e: m.e + m.a * n[4], f: m.f + m.d * n[5] };
    else if (name === 'rotate' && n[0] === 0) return;
    // Dashes and joins other than mitres give a rectangle's outline edges of other kinds.
    else if (name === 'setLineDash' && numbers(args[0]) && args[0].length === 0) return;
    else if (!rectPathCalls.has(name)) uprightRects = false;
  };
  const refuse = (): never => {
    ended = true;
    throw new NotRecordable();
  };
  const ctx = new Proxy({} as CanvasRenderingContext2D, {
    get(_, name) {
      if (ended) refuse();
      if (name === 'drawImage') {
        return (image: CanvasImageSource, ...args: unknown[]) => {
          if (!(args.length === 2 || args.length === 4 || args.length === 8) || !args.every((a) => typeof a === 'number')) refuse();
          let at = images.indexOf(image);
          if (at < 0) at = images.push(image) - 1;
          // The device rows it covers while the transform is upright: a band it misses need not draw it.
          const n = args as number[];
          const [dy, dh] = n.length === 2 ? [n[1], (image as { height: number }).height] : n.length === 4 ? [n[1], n[3]] : [n[5], n[7]];
          const y0 = m.f + m.d * dy;
          const y1 = m.f + m.d * (dy + dh);
          calls.push({ image: at, args: n, ...(uprightRects ? { rows: [Math.min(y0, y1), Math.max(y0, y1)] as [number, number] } : {}) });
        };
      }
      if (typeof name === 'string' && methods.has(name)) {
        return (...args: unknown[]) => {
          if (!args.every((a) => plain(a) || numbers(a))) refuse();
          follow(name, args);
          calls.push({ call: name, args: args.map((a) => (Array.isArray(a) ? [...(a as number[])] : (a as string | number | boolean))) });
        };
      }
      return refuse();
    },
    set(_, name, value) {
      if (ended || typeof name !== 'string' || !settings.has(name) || !plain(value)) refuse();
      if (name === 'lineJoin' && value !== 'miter') uprightRects = false;
      calls.push({ set: name as string, value });
      return true;
    },
  });
  try {
    draw(ctx);
  } catch (error) {
    if (error instanceof NotRecordable || ended) return null;
    throw error;
  }
  if (ended) return null;
  // A turn or a path after an image makes every row range before it meaningless too.
  if (!uprightRects) for (const c of calls) if ('image' in c) delete c.rows;
  return { width, height, calls, images, uprightRects };
}

type Context = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

/** Rows beyond an image's own that its drawing may still touch (smoothing, rounding). */
const IMAGE_REACH_ROWS = 2;

/**
 * The recorded calls on `ctx`, with `images` in place of the recording's own. Within `rows` (the
 * clip the caller set), images that fall wholly outside them are left out: the engines spend
 * about as long on a drawing clipped away as on one drawn.
 */
export function replayDrawing(ctx: Context, calls: readonly RecordedCall[], images: readonly CanvasImageSource[], rows?: [number, number]): void {
  const target = ctx as unknown as Record<string, unknown>;
  for (const c of calls) {
    if ('set' in c) target[c.set] = c.value;
    else if ('image' in c) {
      if (rows && c.rows && (c.rows[1] + IMAGE_REACH_ROWS <= rows[0] || c.rows[0] - IMAGE_REACH_ROWS >= rows[1])) continue;
      (ctx.drawImage as (image: CanvasImageSource, ...args: number[]) => void)(images[c.image], ...c.args);
    }
    else (target[c.call] as (...args: unknown[]) => void).apply(ctx, c.args);
  }
}

/**
 * The recording's images as pixels a worker can draw from exactly as the page does: canvases whose
 * every pixel is opaque (a semi-transparent one read back would come out rounded). Null otherwise.
 */
export function recordedImagePixels(drawing: RecordedDrawing): ImageData[] | null {
  const out: ImageData[] = [];
  for (const image of drawing.images) {
    const isCanvas =
      (typeof HTMLCanvasElement !== 'undefined' && image instanceof HTMLCanvasElement) ||
      (typeof OffscreenCanvas !== 'undefined' && image instanceof OffscreenCanvas);
    if (!isCanvas || image.width === 0 || image.height === 0) return null;
    let pixels: ImageData;
    try {
      const ctx = (image as HTMLCanvasElement).getContext('2d');
      if (!ctx) return null;
      pixels = ctx.getImageData(0, 0, image.width, image.height);
    } catch {
      return null;
    }
    const data = pixels.data;
    for (let i = 3; i < data.length; i += 4) if (data[i] !== 255) return null;
    out.push(pixels);
  }
  return out;
}

/** Rows drawn beyond a band on either side, which its clip's edges may touch instead of the band. */
export const BAND_MARGIN_ROWS = 16;

/**
 * Rows `top`..`top + rows` of the recorded page, drawn on a canvas of the page's whole size (the
 * same transforms, so the same pixels as the page's canvas) clipped to those rows and a margin,
 * so that only their memory is touched (the engines allocate a canvas's memory as it is drawn).
 * Runs in the workers; the caller lets the canvas go.
 */
export function drawRecordedBand(drawing: { width: number; height: number; calls: readonly RecordedCall[] }, pixels: readonly ImageData[], top: number, rows: number): OffscreenCanvas {
  const images = pixels.map((p) => {
    const c = new OffscreenCanvas(p.width, p.height);
    c.getContext('2d')!.putImageData(p, 0, 0);
    return c;
  });
  const canvas = new OffscreenCanvas(drawing.width, drawing.height);
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('no 2d context');
  ctx.beginPath();
  const from = Math.max(0, top - BAND_MARGIN_ROWS);
  const to = Math.min(drawing.height, top + rows + BAND_MARGIN_ROWS);
  ctx.rect(0, from, drawing.width, to - from);
  ctx.clip();
  ctx.beginPath();
  replayDrawing(ctx, drawing.calls, images, [from, to]);
  return canvas;
}
