// The background photo: it covers the page, centred, at its opacity and brightness. Scaling a
// photo over the page and reading its pixels are both slow, so the covering layer is made once
// per photo and pixel size, and its pixels are kept: a new brightness is one pass over them, and
// each drawing only lays the layer down.
import { createCanvas, type CanvasFactory } from '../../frames/frameCutting';
import { brightenInto } from './brightness';

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

function naturalSize(image: CanvasImageSource): [number, number] {
  if ('naturalWidth' in image) return [image.naturalWidth, image.naturalHeight];
  const { width, height } = image as { width: unknown; height: unknown };
  return typeof width === 'number' && typeof height === 'number' ? [width, height] : [0, 0];
}

/** The photo scaled by max(W / width, H / height) and centred: it covers the page. */
export function coverRect(W: number, H: number, width: number, height: number): Rect {
  const k = Math.max(W / width, H / height);
  const w = width * k;
  const h = height * k;
  return { x: (W - w) / 2, y: (H - h) / 2, w, h };
}

interface Layer {
  image: CanvasImageSource;
  pageW: number;
  pageH: number;
  canvas: HTMLCanvasElement;
  ctx: CanvasRenderingContext2D;
  /** The brightness the canvas shows now. */
  brightness: number;
  /** The covering photo's own pixels, read the first time another brightness is asked for. */
  pixels?: ImageData;
  /** Where a brightness is written: made once, since fresh pixel memory is slow to fill. */
  scratch?: ImageData;
}

/** The covering layers last made, most recent first: the preview's and the last export's. */
export class BackgroundLayers {
  private layers: Layer[] = [];

  constructor(
    private readonly makeCanvas: CanvasFactory = createCanvas,
    private readonly limit = 2,
  ) {}

  /** The photo covering a W × H page on a canvas of width × height pixels, at its brightness. */
  layer(image: CanvasImageSource, brightness: number, W: number, H: number, width: number, height: number): HTMLCanvasElement | undefined {
    let layer = this.layers.find(
      (l) => l.image === image && l.pageW === W && l.pageH === H && l.canvas.width === width && l.canvas.height === height,
    );
    if (layer) {
      this.layers = [layer, ...this.layers.filter((l) => l !== layer)];
    } else {
      layer = this.build(image, W, H, width, height);
      if (!layer) return undefined;
      this.layers = [layer, ...this.layers].slice(0, this.limit);
    }
    // Only the layer in use keeps its pixels: an A4 export's are over 70 MB.
    for (const other of this.layers.slice(1)) other.pixels = other.scratch = undefined;
    if (layer.brightness !== brightness) this.brighten(layer, brightness);
    return layer.canvas;
  }

  private build(image: CanvasImageSource, W: number, H: number, width: number, height: number): Layer | undefined {
    const [nw, nh] = naturalSize(image);
    if (!(nw > 0 && nh > 0)) return undefined;
    const canvas = this.makeCanvas(width, height);
    const ctx = canvas.getContext('2d', { willReadFrequently: true });
    if (!ctx) return undefined;
    const layer: Layer = { image, pageW: W, pageH: H, canvas, ctx, brightness: 100 };
    paintCover(layer);
    return layer;
  }

  private brighten(layer: Layer, brightness: number): void {
    const { canvas, ctx } = layer;
    try {
      if (!layer.pixels) {
        // Its own pixels were let go while it showed another brightness: paint the photo again.
        if (layer.brightness !== 100) paintCover(layer);
        layer.pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
      }
      let out = layer.pixels;
      if (brightness !== 100) {
        out = layer.scratch ??= ctx.createImageData(canvas.width, canvas.height);
        brightenInto(layer.pixels.data, out.data, brightness);
      }
      ctx.putImageData(out, 0, 0);
      layer.brightness = brightness;
    } catch {
      // Pixels that cannot be read or made (no memory) leave the photo at the brightness it shows.
    }
  }
}

function paintCover(layer: Layer): void {
  const { ctx, canvas, image, pageW: W, pageH: H } = layer;
  const [nw, nh] = naturalSize(image);
  ctx.save();
  ctx.setTransform(canvas.width / W, 0, 0, canvas.height / H, 0, 0);
  ctx.clearRect(0, 0, W, H);
  const r = coverRect(W, H, nw, nh);
  ctx.drawImage(image, r.x, r.y, r.w, r.h);
  ctx.restore();
  layer.brightness = 100;
}

/** The layers of the workspace's preview and exports. */
export const backgroundLayers = new BackgroundLayers();

/**
 * Lays the covering layer over (0, 0, W, H) of a context that maps page units to its pixels. On
 * an unturned context (the preview, the export) the layer is made at the pixel size and laid down
 * pixel for pixel; on any other it is made at the context's scale and drawn through it.
 */
export function drawBackgroundPhoto(
  ctx: CanvasRenderingContext2D,
  image: CanvasImageSource,
  W: number,
  H: number,
  opacity: number,
  brightness: number,
  layers: BackgroundLayers = backgroundLayers,
): void {
  const m = ctx.getTransform();
  const upright = m.b === 0 && m.c === 0 && m.a > 0 && m.d > 0;
  const width = Math.max(1, Math.round(W * Math.hypot(m.a, m.b)));
  const height = Math.max(1, Math.round(H * Math.hypot(m.c, m.d)));
  const layer = layers.layer(image, brightness, W, H, width, height);
  if (!layer) return;
  ctx.save();
  ctx.globalAlpha = opacity;
  if (upright) {
    ctx.setTransform(1, 0, 0, 1, m.e, m.f);
    ctx.drawImage(layer, 0, 0);
  } else {
    ctx.drawImage(layer, 0, 0, W, H);
  }
  ctx.restore();
}
