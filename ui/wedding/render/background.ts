// The background photo: it covers the page, centred, at its opacity and brightness. Scaling a
// photo over the page and changing its brightness on pixels are both slow, so the covering layer
// is made once per photo, brightness and pixel size, and each drawing only lays it down.
import { createCanvas, type CanvasFactory } from '../../frames/frameCutting';
import { brightenPixels } from './brightness';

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
  brightness: number;
  width: number;
  height: number;
  pageW: number;
  pageH: number;
  canvas: HTMLCanvasElement;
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
    const same = (l: Layer) =>
      l.image === image && l.brightness === brightness && l.width === width && l.height === height && l.pageW === W && l.pageH === H;
    const found = this.layers.find(same);
    if (found) {
      this.layers = [found, ...this.layers.filter((l) => l !== found)];
      return found.canvas;
    }
    const canvas = this.build(image, brightness, W, H, width, height);
    if (!canvas) return undefined;
    this.layers = [{ image, brightness, width, height, pageW: W, pageH: H, canvas }, ...this.layers].slice(0, this.limit);
    return canvas;
  }

  private build(image: CanvasImageSource, brightness: number, W: number, H: number, width: number, height: number) {
    const [nw, nh] = naturalSize(image);
    if (!(nw > 0 && nh > 0)) return undefined;
    const canvas = this.makeCanvas(width, height);
    const ctx = canvas.getContext('2d', { willReadFrequently: brightness !== 100 });
    if (!ctx) return undefined;
    ctx.scale(width / W, height / H);
    const r = coverRect(W, H, nw, nh);
    ctx.drawImage(image, r.x, r.y, r.w, r.h);
    if (brightness !== 100) {
      try {
        const pixels = ctx.getImageData(0, 0, width, height);
        brightenPixels(pixels.data, brightness);
        ctx.putImageData(pixels, 0, 0);
      } catch {
        // Pixels that cannot be read (a canvas out of memory) keep their brightness.
      }
    }
    return canvas;
  }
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
  const sx = Math.hypot(m.a, m.b);
  const sy = Math.hypot(m.c, m.d);
  const width = Math.max(1, Math.round(W * sx));
  const height = Math.max(1, Math.round(H * sy));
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
