// Encodes off the page's main thread. The workers live as long as the page, so no export pays for
// starting one or for loading the PDF writer twice, and every message belongs to a numbered job, so
// exports running side by side never mix. Two kinds of job:
// - a PNG band: RGBA rows filtered and deflated here, answered as one IDAT chunk;
// - a whole image, encoded with the engine's own encoder (libwebp where the engine cannot write
//   WebP), the JPEG wrapped in a PDF page when asked. It arrives as an ImageBitmap, handed to an
//   OffscreenCanvas without a copy, or, where its pixels are needed here, in strips put together on one.
import { encodeBand as encodePngBand, type PngChannels } from './pngBands';

export type EncodeMessage =
  | { job: number; kind: 'band'; width: number; rows: number; channels: PngChannels; first: boolean; pixels: ArrayBuffer }
  | { job: number; kind: 'bitmap'; bitmap: ImageBitmap; type: string; quality: number; pdfPage?: { mmW: number; mmH: number } }
  | { job: number; kind: 'begin'; width: number; height: number; type: string; quality: number; pdfPage?: { mmW: number; mmH: number } }
  // WebP where the engine has no encoder: the strips go straight into one buffer for libwebp.
  | { job: number; kind: 'beginWebp'; width: number; height: number; quality: number }
  | { job: number; kind: 'strip'; y: number; width: number; height: number; pixels: ArrayBuffer }
  | { job: number; kind: 'end' };

export type EncodeAnswer = { job: number } & (
  | { ok: true; kind: 'file'; type: string; buffer: ArrayBuffer }
  | { ok: true; kind: 'band'; chunk: ArrayBuffer; adler: number; length: number }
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

let writesWebp: Promise<boolean> | undefined;

/** One 1×1 encode tells whether the engine writes WebP, so a full-size PNG is never made in vain. */
function engineWritesWebp(): Promise<boolean> {
  writesWebp ??= new OffscreenCanvas(1, 1)
    .convertToBlob({ type: 'image/webp' })
    .then((blob) => blob.type === 'image/webp')
    .catch(() => false);
  return writesWebp;
}

async function encodeImage(canvas: OffscreenCanvas, ctx: OffscreenCanvasRenderingContext2D, type: string, quality: number) {
  if (type === 'image/webp' && !(await engineWritesWebp())) {
    const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
    const { encodeWebp } = await import('./webpEncoder');
    return { type, buffer: await encodeWebp(pixels, quality) };
  }
  const blob = await canvas.convertToBlob({ type, quality });
  return { type: blob.type, buffer: await blob.arrayBuffer() };
}

async function asFile(job: number, image: { type: string; buffer: ArrayBuffer }, pdfPage?: { mmW: number; mmH: number }): Promise<EncodeAnswer> {
  if (!pdfPage || image.type !== 'image/jpeg') return { job, ok: true, kind: 'file', ...image };
  const { buildPdf } = await import('./pdfDocument');
  const pdf = buildPdf(new Uint8Array(image.buffer), pdfPage.mmW, pdfPage.mmH);
  return { job, ok: true, kind: 'file', type: 'application/pdf', buffer: pdf.buffer as ArrayBuffer };
}

async function finish(job: number, { begin: { type, quality, pdfPage }, target }: ImageJob): Promise<EncodeAnswer> {
  if (!target || typeof target.canvas.convertToBlob !== 'function') return { job, ok: false, unsupported: true };
  return asFile(job, await encodeImage(target.canvas, target.ctx, type, quality), pdfPage);
}

async function encodeBitmap({ job, bitmap, type, quality, pdfPage }: Extract<EncodeMessage, { kind: 'bitmap' }>): Promise<EncodeAnswer> {
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const ctx = canvas.getContext('bitmaprenderer');
  if (!ctx || typeof canvas.convertToBlob !== 'function') {
    bitmap.close();
    return { job, ok: false, unsupported: true };
  }
  ctx.transferFromImageBitmap(bitmap);
  const blob = await canvas.convertToBlob({ type, quality });
  return asFile(job, { type: blob.type, buffer: await blob.arrayBuffer() }, pdfPage);
}

function failed(job: number, error: unknown): EncodeAnswer {
  const e = error instanceof Error ? error : new Error(String(error));
  return { job, ok: false, unsupported: false, name: e.name, message: e.message };
}

async function encodeBand({ job, width, rows, channels, first, pixels }: Extract<EncodeMessage, { kind: 'band' }>): Promise<EncodeAnswer> {
  const band = encodePngBand(new Uint8Array(pixels), width, rows, channels, first);
  return { job, ok: true, kind: 'band', chunk: band.chunk.buffer as ArrayBuffer, adler: band.adler, length: band.length };
}

function answer(work: Promise<EncodeAnswer>, job: number): void {
  work.then(
    (a) => scope.postMessage(a, a.ok ? [a.kind === 'band' ? a.chunk : a.buffer] : []),
    (error: unknown) => scope.postMessage(failed(job, error)),
  );
}

scope.onmessage = ({ data }) => {
  if (data.kind === 'band') {
    answer(encodeBand(data), data.job);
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
