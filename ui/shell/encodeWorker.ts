// Encodes off the page's main thread. The workers live as long as the page, so no export pays for
// starting one or for loading the PDF writer twice, and every message belongs to a numbered job, so
// exports running side by side never mix. Two kinds of job:
// - a PNG band: RGBA rows filtered and deflated here, answered as one IDAT chunk;
// - a whole image, encoded with the engine's own encoder (libwebp where the engine cannot write
//   WebP), the JPEG wrapped in a PDF page when asked. It arrives as an ImageBitmap, handed to an
//   OffscreenCanvas without a copy, or, where its pixels are needed here, in strips put together on one;
// - a PNG put together from its bands;
// - a JPEG band: encoded, then decoded to its symbols, kept here until it is coded again with the
//   tables shared by all bands (or dropped); the bands' data then go together into one file.
// Files are stamped 300 DPI here when asked: a print-size file is a fresh buffer of megabytes,
// and filling fresh memory held WebKitGTK's main thread for hundreds of milliseconds.
import { assemblePng, encodeBand as encodePngBand, type FilterScratch, type PngChannels } from './pngBands';
import { PNG_PHYS_CHUNK, stampPrintDpi } from './printDpi';
import { decodeSymbols, encodeSymbols, joinBands, readJpegParts, type BandSymbols, type HuffmanSpec } from './jpegBands';

export type EncodeMessage =
  | { job: number; kind: 'band'; width: number; rows: number; channels: PngChannels; first: boolean; pixels: ArrayBuffer }
  | { job: number; kind: 'bitmap'; bitmap: ImageBitmap; type: string; quality: number; pdfPage?: { mmW: number; mmH: number }; printDpi?: boolean }
  | { job: number; kind: 'begin'; width: number; height: number; type: string; quality: number; pdfPage?: { mmW: number; mmH: number }; printDpi?: boolean }
  | { job: number; kind: 'assemble'; width: number; height: number; channels: PngChannels; bands: { chunk: ArrayBuffer; adler: number; length: number }[]; printDpi: boolean }
  // WebP where the engine has no encoder: the strips go straight into one buffer for libwebp.
  | { job: number; kind: 'beginWebp'; width: number; height: number; quality: number }
  | { job: number; kind: 'strip'; y: number; width: number; height: number; pixels: ArrayBuffer }
  | { job: number; kind: 'end' }
  // A JPEG band: the bitmap with the band from row `top`, or, without one, strips (pixels put
  // `at` rows into the band) and then its end.
  | { job: number; kind: 'jpegBand'; width: number; rows: number; quality: number; bitmap?: ImageBitmap; top: number }
  | { job: number; kind: 'jpegStrip'; at: number; width: number; rows: number; pixels: ArrayBuffer }
  | { job: number; kind: 'jpegBandEnd' }
  | { job: number; kind: 'jpegRecode'; tables: (HuffmanSpec | null)[] }
  | { job: number; kind: 'jpegDrop' }
  | { job: number; kind: 'jpegJoin'; head: ArrayBuffer; height: number; tables: (HuffmanSpec | null)[]; scans: ArrayBuffer[]; pdfPage?: { mmW: number; mmH: number }; printDpi?: boolean };

export type EncodeAnswer = { job: number } & (
  | { ok: true; kind: 'file'; type: string; buffer: ArrayBuffer }
  | { ok: true; kind: 'band'; chunk: ArrayBuffer; adler: number; length: number }
  // A JPEG band's bytes up to its scan data, and its symbol counts (4 tables × 256, Uint32).
  | { ok: true; kind: 'jpegBand'; head: ArrayBuffer; counts: ArrayBuffer }
  | { ok: true; kind: 'scan'; scan: ArrayBuffer }
  | { ok: false; unsupported: true }
  | { ok: false; unsupported: false; name: string; message: string }
);

interface WorkerScope {
  onmessage: ((event: MessageEvent<EncodeMessage>) => void) | null;
  postMessage(message: EncodeAnswer, transfer?: Transferable[]): void;
}

const scope = self as unknown as WorkerScope;

type Begin = Extract<EncodeMessage, { kind: 'begin' }>;

interface ImageJob {
  begin: Begin;
  target: { canvas: OffscreenCanvas; ctx: OffscreenCanvasRenderingContext2D } | null;
}

const images = new Map<number, ImageJob>();
const webpJobs = new Map<number, { image: ImageData; quality: number }>();
const jpegBands = new Map<number, BandSymbols>();

let writesWebp: Promise<boolean> | undefined;

/** One 1×1 encode tells whether the engine writes WebP, so a full-size PNG is never made in vain. */
function engineWritesWebp(): Promise<boolean> {
  writesWebp ??= new OffscreenCanvas(1, 1)
    .convertToBlob({ type: 'image/webp' })
    .then((blob) => blob.type === 'image/webp')
    .catch(() => false);
  return writesWebp;
}

/** A blob's bytes; the synchronous reader is the quicker where the engine has it. */
function bytesOf(blob: Blob): ArrayBuffer | Promise<ArrayBuffer> {
  const Reader = (self as unknown as { FileReaderSync?: new () => { readAsArrayBuffer(b: Blob): ArrayBuffer } }).FileReaderSync;
  return Reader ? new Reader().readAsArrayBuffer(blob) : blob.arrayBuffer();
}

async function encodeImage(canvas: OffscreenCanvas, ctx: OffscreenCanvasRenderingContext2D, type: string, quality: number) {
  if (type === 'image/webp' && !(await engineWritesWebp())) {
    const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
    const { encodeWebp } = await import('./webpEncoder');
    return { type, buffer: await encodeWebp(pixels, quality) };
  }
  const blob = await canvas.convertToBlob({ type, quality });
  return { type: blob.type, buffer: await bytesOf(blob) };
}

function stamped(image: { type: string; buffer: ArrayBuffer }, printDpi: boolean | undefined) {
  if (!printDpi) return image;
  const bytes = stampPrintDpi(new Uint8Array(image.buffer), image.type);
  return { type: image.type, buffer: bytes.byteLength === bytes.buffer.byteLength ? (bytes.buffer as ArrayBuffer) : bytes.slice().buffer };
}

async function asFile(job: number, image: { type: string; buffer: ArrayBuffer }, pdfPage?: { mmW: number; mmH: number }, printDpi?: boolean): Promise<EncodeAnswer> {
  if (!pdfPage || image.type !== 'image/jpeg') return { job, ok: true, kind: 'file', ...stamped(image, printDpi) };
  const { buildPdf } = await import('./pdfDocument');
  const pdf = buildPdf(new Uint8Array(image.buffer), pdfPage.mmW, pdfPage.mmH);
  return { job, ok: true, kind: 'file', type: 'application/pdf', buffer: pdf.buffer as ArrayBuffer };
}

async function finish(job: number, { begin: { type, quality, pdfPage, printDpi }, target }: ImageJob): Promise<EncodeAnswer> {
  if (!target || typeof target.canvas.convertToBlob !== 'function') return { job, ok: false, unsupported: true };
  return asFile(job, await encodeImage(target.canvas, target.ctx, type, quality), pdfPage, printDpi);
}

async function encodeBitmap({ job, bitmap, type, quality, pdfPage, printDpi }: Extract<EncodeMessage, { kind: 'bitmap' }>): Promise<EncodeAnswer> {
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const ctx = canvas.getContext('bitmaprenderer');
  if (!ctx || typeof canvas.convertToBlob !== 'function') {
    bitmap.close();
    return { job, ok: false, unsupported: true };
  }
  ctx.transferFromImageBitmap(bitmap);
  const blob = await canvas.convertToBlob({ type, quality });
  return asFile(job, { type: blob.type, buffer: await bytesOf(blob) }, pdfPage, printDpi);
}

/** Bands that arrive in strips of pixels, put together here until their end comes. */
const jpegStrips = new Map<number, { canvas: OffscreenCanvas; ctx: OffscreenCanvasRenderingContext2D; quality: number }>();

/** The band of rows `top`..`top + rows` of the bitmap, on a canvas of its own size. */
function bandCanvas(bitmap: ImageBitmap, top: number, rows: number): OffscreenCanvas {
  const canvas = new OffscreenCanvas(bitmap.width, rows);
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('no 2d context');
  ctx.drawImage(bitmap, 0, top, bitmap.width, rows, 0, 0, bitmap.width, rows);
  return canvas;
}

/** A band encoded by the engine, then read back to its symbols, which stay here. */
async function encodeJpegBand(job: number, canvas: OffscreenCanvas, quality: number, drawn: ImageBitmap[]): Promise<EncodeAnswer> {
  let blob: Blob;
  try {
    blob = await canvas.convertToBlob({ type: 'image/jpeg', quality });
  } finally {
    for (const bitmap of drawn) bitmap.close();
  }
  if (blob.type !== 'image/jpeg') return { job, ok: false, unsupported: true };
  const jpeg = new Uint8Array(await bytesOf(blob));
  const parts = readJpegParts(jpeg);
  const counts = new Uint32Array(4 * 256);
  jpegBands.set(job, decodeSymbols(jpeg, parts, counts));
  return { job, ok: true, kind: 'jpegBand', head: jpeg.slice(0, parts.scanStart).buffer, counts: counts.buffer };
}

function beginJpegBand({ job, width, rows, quality, bitmap, top }: Extract<EncodeMessage, { kind: 'jpegBand' }>): void {
  if (bitmap) {
    answer(
      Promise.resolve().then(() => encodeJpegBand(job, bandCanvas(bitmap, top, rows), quality, [bitmap])),
      job,
    );
    return;
  }
  const canvas = new OffscreenCanvas(width, rows);
  const ctx = canvas.getContext('2d');
  if (ctx) jpegStrips.set(job, { canvas, ctx, quality });
}

function endJpegBand(job: number): void {
  const band = jpegStrips.get(job);
  jpegStrips.delete(job);
  answer(band ? encodeJpegBand(job, band.canvas, band.quality, []) : Promise.resolve({ job, ok: false, unsupported: true }), job);
}

async function recodeJpegBand(job: number, tables: (HuffmanSpec | null)[]): Promise<EncodeAnswer> {
  const band = jpegBands.get(job);
  jpegBands.delete(job);
  if (!band) return { job, ok: false, unsupported: true };
  const scan = encodeSymbols(band, tables);
  return { job, ok: true, kind: 'scan', scan: scan.slice().buffer };
}

async function joinJpeg({ job, head, height, tables, scans, pdfPage, printDpi }: Extract<EncodeMessage, { kind: 'jpegJoin' }>): Promise<EncodeAnswer> {
  // The head is a few hundred bytes: stamped before the join, the file is never copied for it.
  const first = readJpegParts(printDpi ? stampPrintDpi(new Uint8Array(head), 'image/jpeg') : new Uint8Array(head));
  const jpeg = joinBands(first, height, tables, scans.map((s) => new Uint8Array(s)));
  return asFile(job, { type: 'image/jpeg', buffer: jpeg.buffer as ArrayBuffer }, pdfPage, false);
}

async function assemble({ job, width, height, channels, bands, printDpi }: Extract<EncodeMessage, { kind: 'assemble' }>): Promise<EncodeAnswer> {
  // The 300-DPI chunk goes in as the file is put together: stamping after would copy the whole.
  const parts = bands.map((b) => ({ chunk: new Uint8Array(b.chunk), adler: b.adler, length: b.length }));
  const png = assemblePng(width, height, channels, parts, printDpi ? PNG_PHYS_CHUNK : undefined);
  return { job, ok: true, kind: 'file', type: 'image/png', buffer: png.buffer as ArrayBuffer };
}

function failed(job: number, error: unknown): EncodeAnswer {
  const e = error instanceof Error ? error : new Error(String(error));
  return { job, ok: false, unsupported: false, name: e.name, message: e.message };
}

/** The filtered rows' memory, lent from one band to the next and let go once no band is waiting. */
const filterScratch: FilterScratch = {};
let scratchTimer: ReturnType<typeof setTimeout> | undefined;

async function encodeBand({ job, width, rows, channels, first, pixels }: Extract<EncodeMessage, { kind: 'band' }>): Promise<EncodeAnswer> {
  clearTimeout(scratchTimer);
  const band = encodePngBand(new Uint8Array(pixels), width, rows, channels, first, filterScratch);
  scratchTimer = setTimeout(() => {
    filterScratch.out = filterScratch.raw = undefined;
  }, 1000);
  return { job, ok: true, kind: 'band', chunk: band.chunk.buffer as ArrayBuffer, adler: band.adler, length: band.length };
}

function transferOf(a: EncodeAnswer): Transferable[] {
  if (!a.ok) return [];
  if (a.kind === 'band') return [a.chunk];
  if (a.kind === 'jpegBand') return [a.head, a.counts];
  if (a.kind === 'scan') return [a.scan];
  return [a.buffer];
}

function answer(work: Promise<EncodeAnswer>, job: number): void {
  work.then(
    (a) => scope.postMessage(a, transferOf(a)),
    (error: unknown) => scope.postMessage(failed(job, error)),
  );
}

scope.onmessage = ({ data }) => {
  if (data.kind === 'band') {
    answer(encodeBand(data), data.job);
  } else if (data.kind === 'assemble') {
    answer(assemble(data), data.job);
  } else if (data.kind === 'jpegBand') {
    beginJpegBand(data);
  } else if (data.kind === 'jpegStrip') {
    jpegStrips.get(data.job)?.ctx.putImageData(new ImageData(new Uint8ClampedArray(data.pixels), data.width, data.rows), 0, data.at);
  } else if (data.kind === 'jpegBandEnd') {
    endJpegBand(data.job);
  } else if (data.kind === 'jpegRecode') {
    answer(recodeJpegBand(data.job, data.tables), data.job);
  } else if (data.kind === 'jpegDrop') {
    jpegBands.delete(data.job);
    jpegStrips.delete(data.job);
  } else if (data.kind === 'jpegJoin') {
    answer(joinJpeg(data), data.job);
  } else if (data.kind === 'bitmap') {
    answer(encodeBitmap(data), data.job);
  } else if (data.kind === 'begin') {
    const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(data.width, data.height) : null;
    const ctx = canvas?.getContext('2d');
    images.set(data.job, { begin: data, target: canvas && ctx ? { canvas, ctx } : null });
  } else if (data.kind === 'beginWebp') {
    webpJobs.set(data.job, { image: new ImageData(data.width, data.height), quality: data.quality });
  } else if (data.kind === 'strip') {
    const webp = webpJobs.get(data.job);
    if (webp) webp.image.data.set(new Uint8Array(data.pixels), data.y * data.width * 4);
    else images.get(data.job)?.target?.ctx.putImageData(new ImageData(new Uint8ClampedArray(data.pixels), data.width, data.height), 0, data.y);
  } else if (webpJobs.has(data.job)) {
    const { image, quality } = webpJobs.get(data.job)!;
    webpJobs.delete(data.job);
    const type = 'image/webp';
    answer(
      import('./webpEncoder').then(async ({ encodeWebp }) => ({ job: data.job, ok: true, kind: 'file', type, buffer: await encodeWebp(image, quality) }) as EncodeAnswer),
      data.job,
    );
  } else {
    const image = images.get(data.job);
    images.delete(data.job);
    if (image) answer(finish(data.job, image), data.job);
  }
};
