// Page-side fixtures for the card's drawing tests: synthetic images, the card drawn on real
// canvases, and read-backs reduced to JSON (runs of colour classes, or sampled pixels).
import { ImageCache } from '../../../ui/frames/imageCache';
import { newInvitation, type WeddingDocument } from '../../../ui/wedding/model/document';
import { pageGeometry } from '../../../ui/wedding/model/geometry';
import type { WeddingItem } from '../../../ui/wedding/model/items';
import { BackgroundLayers } from '../../../ui/wedding/render/background';
import { renderExportPage, renderPage } from '../../../ui/wedding/render/renderPage';
import { canvas, decoded, scan as scanWith, syntheticImages, type Probe, type Run } from '../pages/canvas-fixtures';

export type { Probe, Run };
/** Class name → colour; a pixel within the tolerance (8 unless told) of one on every channel takes its name, else "?". */
export type Palette = Record<string, [number, number, number]>;

const { imageUrl, swap } = syntheticImages({
  // A photo of four flat quarters.
  quad: [80, 80, (ctx) => {
    const quarters: [string, number, number][] = [['rgb(200,100,50)', 0, 0], ['rgb(20,180,240)', 40, 0], ['rgb(120,120,120)', 0, 40], ['rgb(250,10,170)', 40, 40]];
    for (const [color, x, y] of quarters) {
      ctx.fillStyle = color;
      ctx.fillRect(x, y, 40, 40);
    }
  }],
});

/** A card: a new one without items and border, changed by `over`; "@name" sources become images. */
function card(over: Partial<WeddingDocument>): WeddingDocument {
  const doc = { ...newInvitation(), items: [], border: 'none', ...over } as WeddingDocument;
  doc.backgroundImage = swap(doc.backgroundImage) as string | null;
  doc.customBorder = swap(doc.customBorder) as string | null;
  doc.items = doc.items.map((item) => (item.kind === 'image' ? { ...item, src: swap(item.src) as string } : item));
  return doc;
}

function hex(color: string): [number, number, number] {
  const n = parseInt(color.slice(1), 16);
  return [n >> 16, (n >> 8) & 255, n & 255];
}

function classify(palette: Palette, d: Uint8ClampedArray, i: number, tolerance: number): string {
  for (const [name, rgb] of Object.entries(palette)) {
    if (rgb.every((v, k) => Math.abs(d[i + k] - v) <= tolerance)) return name;
  }
  return '?';
}

export interface DrawOptions {
  doc: Partial<WeddingDocument>;
  /** Images stored in the cache under these sources, e.g. a built-in border's path. */
  store?: Record<string, string>;
  scale?: number;
  canvas?: [number, number];
  selectedId?: string;
  /** Off: images drawn with sharp edges, so runs end where the geometry puts them. */
  smoothing?: boolean;
}

/** The card drawn at `scale` pixels per unit, once every image has decoded. */
async function draw(opts: DrawOptions, backgrounds = new BackgroundLayers()) {
  const doc = card(opts.doc);
  const images = new ImageCache();
  for (const [source, name] of Object.entries(opts.store ?? {})) images.store(source, await decoded(imageUrl(name)));
  for (const source of [doc.backgroundImage, doc.customBorder, ...doc.items.map((i) => (i.kind === 'image' ? i.src : null))]) {
    if (source) images.store(source, await decoded(source));
  }
  const { w, h } = pageGeometry(doc);
  const s = opts.scale ?? 1;
  const [cw, ch] = opts.canvas ?? [Math.round(w * s), Math.round(h * s)];
  const c = canvas(cw, ch);
  const ctx = c.getContext('2d')!;
  ctx.scale(s, s);
  ctx.imageSmoothingEnabled = opts.smoothing ?? true;
  // Stands for the selection drawing: a blue bar 40 wide and 20 high at the box's left middle.
  const drawSelection = (sctx: CanvasRenderingContext2D, item: WeddingItem) => {
    sctx.translate(item.x + item.w / 2, item.y + item.h / 2);
    sctx.fillStyle = '#0000ff';
    sctx.fillRect(-item.w / 2, -10, 40, 20);
  };
  renderPage(ctx, doc, { images, selectedId: opts.selectedId, drawSelection, backgrounds });
  return { c, doc, images };
}

function scan(c: HTMLCanvasElement, palette: Palette, probe: Probe, tolerance: number): Run[] {
  return scanWith(c, probe, (d, i) => classify(palette, d, i, tolerance));
}

export async function cardRuns(
  opts: DrawOptions & { palette: Record<string, string>; tolerance?: number; probes: Probe[] },
): Promise<Run[][]> {
  const { c } = await draw(opts);
  const palette = Object.fromEntries(Object.entries(opts.palette).map(([k, v]) => [k, hex(v)]));
  return opts.probes.map((p) => scan(c, palette, p, opts.tolerance ?? 8));
}

/** RGBA at page points, drawn on the preview canvas and, scaled, on the 300-DPI export canvas. */
export async function cardPixels(opts: DrawOptions & { points: [number, number][]; exportSize?: [number, number] }) {
  let builds = 0;
  const backgrounds = new BackgroundLayers((w, h) => (builds++, canvas(w, h)));
  const { c, doc, images } = await draw(opts, backgrounds);
  const read = (cv: HTMLCanvasElement, x: number, y: number) => [...cv.getContext('2d')!.getImageData(x, y, 1, 1).data];
  const preview = opts.points.map(([x, y]) => read(c, x, y));
  // Drawn again: the covering layer is reused, not made a second time.
  renderPage(c.getContext('2d')!, doc, { images, backgrounds });
  const again = opts.points.map(([x, y]) => read(c, x, y));
  // Another brightness: the layer's pixels are brightened anew, the layer is not made again.
  const dimmed = { ...doc, backgroundBrightness: 20 };
  renderPage(c.getContext('2d')!, dimmed, { images, backgrounds });
  const dim = opts.points.map(([x, y]) => read(c, x, y));
  const buildsAfterTwo = builds;
  let exported: number[][] = [];
  let exportedDim: number[][] = [];
  if (opts.exportSize) {
    const [ew, eh] = opts.exportSize;
    const e = canvas(ew, eh);
    renderExportPage(e.getContext('2d')!, doc, { width: ew, height: eh }, { images, backgrounds });
    const { w, h } = pageGeometry(doc);
    const sample = () => opts.points.map(([x, y]) => read(e, Math.floor((x * ew) / w), Math.floor((y * eh) / h)));
    exported = sample();
    // The preview takes over; the export's layer lets its pixels go and is brightened from the photo again.
    renderPage(c.getContext('2d')!, doc, { images, backgrounds });
    renderExportPage(e.getContext('2d')!, dimmed, { width: ew, height: eh }, { images, backgrounds });
    exportedDim = sample();
  }
  return { preview, again, dim, buildsAfterTwo, builds, exported, exportedDim };
}

/** A fingerprint of the drawn pixels and how many differ from the page colour. */
function fingerprint(c: HTMLCanvasElement, background: [number, number, number]) {
  const d = c.getContext('2d')!.getImageData(0, 0, c.width, c.height).data;
  let hash = 2166136261;
  let ink = 0;
  for (let i = 0; i < d.length; i += 1) hash = Math.imul(hash ^ d[i], 16777619);
  for (let i = 0; i < d.length; i += 4) if (d[i] !== background[0] || d[i + 1] !== background[1] || d[i + 2] !== background[2]) ink += 1;
  return { hash: hash >>> 0, ink };
}

/** The same text line drawn with each text; `raw` also fills the first text unwrapped, as typed. */
export async function textPrints(texts: string[], item: Partial<WeddingItem>) {
  const prints = [];
  for (const text of texts) {
    const { c } = await draw({ doc: { background: '#ffffff', items: [{ ...item, text } as WeddingItem] } });
    prints.push(fingerprint(c, [255, 255, 255]));
  }
  const { c } = await draw({ doc: { background: '#ffffff' } });
  const ctx = c.getContext('2d')!;
  const t = { ...item } as WeddingItem & { fontSize: number; font: string; color: string };
  ctx.translate(t.x + t.w / 2, t.y + t.h / 2);
  ctx.font = `${t.fontSize}px ${t.font}`;
  ctx.fillStyle = t.color;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillText(texts[0], 0, 0);
  return { prints, raw: fingerprint(c, [255, 255, 255]) };
}
