import { encodePool, type EncodePool } from './encodePool';
import type { EncodeAnswer } from './encodeWorker';
import type { PngBand, PngChannels } from './pngBands';
import { joinable, optimalTable, readJpegParts, restartInterval } from './jpegBands';

/** Quality of `canvasToBlob` when the caller gives none (the engines' own default is 1.0 for JPEG). */
export const defaultImageQuality = 0.94;

export interface EncodedBytes {
  type: string;
  bytes: Uint8Array;
}

const exportImpossible = () => new Error('Export impossible');

/** Rows per strip: small enough that no single read holds the main thread for long. */
const STRIP_ROWS = 128;
/** Reading goes on for at most this long before the page gets a turn. */
const YIELD_AFTER_MS = 30;

/** Sent back by the worker side: the job goes the main thread's way. */
class Unsupported extends Error {}

function thrownBy(answer: EncodeAnswer | null): Error {
  if (answer === null || (!answer.ok && answer.unsupported)) return new Unsupported();
  if (answer.ok) return exportImpossible();
  const error = new Error(answer.message);
  error.name = answer.name;
  return error;
}

/**
 * The canvas's pixels in strips of rows, read a few at a time between turns of the event loop:
 * one print-size read or ImageBitmap holds WebKitGTK's main thread for about half a second.
 */
async function forEachStrip(canvas: HTMLCanvasElement, use: (y: number, height: number, pixels: ArrayBuffer) => void, room?: () => Promise<void>): Promise<void> {
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Unsupported();
  const { width } = canvas;
  const turn = pageTurns();
  try {
    for (let y = 0; y < canvas.height; y += STRIP_ROWS) {
      await room?.();
      await turn();
      const height = Math.min(STRIP_ROWS, canvas.height - y);
      use(y, height, ctx.getImageData(0, y, width, height).data.buffer);
    }
  } catch {
    // A canvas that cannot be read here (or a worker that cannot start) goes the engine's way,
    // which answers for itself.
    throw new Unsupported();
  }
}

/** Gives the page a turn of its event loop once work has held it for YIELD_AFTER_MS. */
function pageTurns(): () => Promise<void> {
  let turn = performance.now();
  return async () => {
    if (performance.now() - turn > YIELD_AFTER_MS) {
      await new Promise((resolve) => setTimeout(resolve, 0));
      turn = performance.now();
    }
  };
}

/** The rows y..y + rows as pixels of at most a strip each, read between turns of the page. */
async function forEachPixelStrip(ctx: CanvasRenderingContext2D, y: number, rows: number, turn: () => Promise<void>, use: (at: number, rows: number, pixels: ArrayBuffer) => void): Promise<void> {
  for (let at = 0; at < rows; at += STRIP_ROWS) {
    await turn();
    const height = Math.min(STRIP_ROWS, rows - at);
    use(at, height, ctx.getImageData(0, y + at, ctx.canvas.width, height).data.buffer);
  }
}

/**
 * PNG: every strip is a band that a worker filters and deflates while the page reads the next
 * ones; the bands go together into one file here. An opaque canvas is written without alpha.
 */
async function pngInBands(pool: EncodePool, canvas: HTMLCanvasElement, printDpi: boolean): Promise<Uint8Array> {
  const attributes = canvas.getContext('2d')?.getContextAttributes?.();
  const channels: PngChannels = attributes?.alpha === false ? 3 : 4;
  const bands: Promise<PngBand>[] = [];
  const { width, height } = canvas;
  // Two strips a worker at most are on their way (one in work, one waiting): read ahead of the
  // workers, the whole canvas went into their queues, a second copy of the page's memory.
  const inFlight = new Set<Promise<unknown>>();
  const room = async () => {
    while (inFlight.size >= 2 * pool.size) await Promise.race(inFlight);
  };
  await forEachStrip(canvas, (y, rows, pixels) => {
    const { job, slot } = pool.open();
    const answered = pool.answer(slot, job);
    const settled: Promise<unknown> = answered.finally(() => inFlight.delete(settled));
    inFlight.add(settled);
    bands.push(
      answered.then((answer) => {
        if (answer?.ok && answer.kind === 'band') return { chunk: new Uint8Array(answer.chunk), adler: answer.adler, length: answer.length };
        throw thrownBy(answer);
      }),
    );
    pool.post(slot, job, { kind: 'band', width, rows, channels, first: y === 0, pixels }, [pixels]);
  }, room).catch((error: unknown) => {
    // Answers still to come are not waited for, and their failures are this one's.
    for (const band of bands) band.catch(() => undefined);
    throw error;
  });
  const done = await Promise.all(bands);
  // Put together (and stamped) in a worker: a fresh buffer of megabytes filled here held
  // WebKitGTK's main thread for a third of a second.
  const { job, slot } = pool.open();
  const answer = pool.answer(slot, job);
  const chunks = done.map((b) => ({ chunk: b.chunk.buffer as ArrayBuffer, adler: b.adler, length: b.length }));
  pool.post(slot, job, { kind: 'assemble', width, height, channels, bands: chunks, printDpi }, chunks.map((c) => c.chunk));
  const file = await answer;
  if (file?.ok && file.kind === 'file') return new Uint8Array(file.buffer);
  throw thrownBy(file);
}

let writesWebp: Promise<boolean> | undefined;

/** Whether the engine's own encoder writes WebP (WebKitGTK's gives PNG), asked once. */
function engineWritesWebp(): Promise<boolean> {
  writesWebp ??= new OffscreenCanvas(1, 1)
    .convertToBlob({ type: 'image/webp' })
    .then((blob) => blob.type === 'image/webp')
    .catch(() => false);
  return writesWebp;
}

/**
 * JPEG, WebP or a PDF page in one worker, handed over as an ImageBitmap: no pixel copy on the page,
 * and the page is free at once. Null where the worker cannot take one.
 */
async function bitmapInWorker(pool: EncodePool, canvas: HTMLCanvasElement, type: string, quality: number, pdfPage: { mmW: number; mmH: number } | undefined, printDpi: boolean): Promise<EncodedBytes | null> {
  if (typeof createImageBitmap !== 'function') return null;
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(canvas);
  } catch {
    return null;
  }
  const { job, slot } = pool.open(pdfPage !== undefined);
  const answer = pool.answer(slot, job);
  try {
    pool.post(slot, job, { kind: 'bitmap', bitmap, type, quality, pdfPage, printDpi }, [bitmap]);
  } catch {
    bitmap.close();
    return null;
  }
  const done = await answer;
  if (done?.ok && done.kind === 'file') return { type: done.type, bytes: new Uint8Array(done.buffer) };
  const error = thrownBy(done);
  if (error instanceof Unsupported) return null;
  throw error;
}

/** JPEG, WebP or a PDF page from strips put together in one worker, which needs the pixels themselves. */
async function imageInWorker(pool: EncodePool, canvas: HTMLCanvasElement, type: string, quality: number, pdfPage: { mmW: number; mmH: number } | undefined, ownWebp: boolean, printDpi: boolean): Promise<EncodedBytes> {
  const { job, slot } = pool.open(ownWebp || pdfPage !== undefined);
  const { width, height } = canvas;
  const answer = pool.answer(slot, job);
  try {
    await forEachStrip(canvas, (y, rows, pixels) => {
      if (y === 0) {
        pool.post(slot, job, ownWebp ? { kind: 'beginWebp', width, height, quality } : { kind: 'begin', width, height, type, quality, pdfPage, printDpi });
      }
      pool.post(slot, job, { kind: 'strip', y, width, height: rows, pixels }, [pixels]);
    });
  } finally {
    // Always ended, so the worker lets go of the job's canvas.
    pool.post(slot, job, { kind: 'end' });
  }
  const done = await answer;
  if (done?.ok && done.kind === 'file') return { type: done.type, bytes: new Uint8Array(done.buffer) };
  throw thrownBy(done);
}

/** Band heights are a multiple of this, the tallest MCU the engines write (4:2:0 sampling). */
const JPEG_BAND_ROWS_STEP = 16;
/** Below this many rows per band, a band's fixed costs outweigh what it shares. */
const JPEG_MIN_BAND_ROWS = 256;

/** The bands' first rows and heights: one per worker, equal but the last, within a restart interval. */
export function jpegBandRows(width: number, height: number, workers: number): [number, number][] {
  const mcuRowLimit = Math.floor(0xffff / Math.ceil(width / JPEG_BAND_ROWS_STEP));
  const perBand = Math.ceil(height / workers / JPEG_BAND_ROWS_STEP) * JPEG_BAND_ROWS_STEP;
  const rows = Math.min(perBand, mcuRowLimit * JPEG_BAND_ROWS_STEP);
  if (rows < JPEG_MIN_BAND_ROWS || rows >= height) return [];
  const bands: [number, number][] = [];
  for (let y = 0; y < height; y += rows) bands.push([y, Math.min(rows, height - y)]);
  return bands;
}

/**
 * JPEG (alone or for a PDF page) encoded in horizontal bands by several workers at once, then
 * joined into one file with restart markers. Null where the bands cannot be joined here: the
 * caller then encodes the whole at once.
 */
async function jpegInBands(pool: EncodePool, canvas: HTMLCanvasElement, quality: number, pdfPage: { mmW: number; mmH: number } | undefined, printDpi: boolean): Promise<EncodedBytes | null> {
  const { width, height } = canvas;
  const ranges = jpegBandRows(width, height, pool.size);
  // WebKit copies the whole canvas for every bitmap, and its workers crashed on bitmaps handed
  // over (a release assertion during PDF exports): it gets the pixels, read in strips. Chromium
  // snapshots the whole for nothing and copies on the page to crop: it gets the bitmap.
  const strips = bitmapHoldsPage() ? canvas.getContext('2d') : null;
  if (ranges.length < 2 || (!strips && typeof createImageBitmap !== 'function')) return null;
  const jobs = ranges.map(() => pool.open());
  const drop = () => jobs.forEach(({ job, slot }) => pool.post(slot, job, { kind: 'jpegDrop' }));
  // Each job's answer is asked for once its first message is posted: a job never posted has none.
  const answers: Promise<EncodeAnswer | null>[] = [];
  const turn = pageTurns();
  try {
    for (const [i, [y, rows]] of ranges.entries()) {
      const { job, slot } = jobs[i];
      if (!strips) {
        const bitmap = await createImageBitmap(canvas);
        pool.post(slot, job, { kind: 'jpegBand', width, rows, quality, bitmap, top: y }, [bitmap]);
        answers.push(pool.answer(slot, job));
        continue;
      }
      pool.post(slot, job, { kind: 'jpegBand', width, rows, quality, top: y });
      answers.push(pool.answer(slot, job));
      try {
        await forEachPixelStrip(strips, y, rows, turn, (at, stripRows, pixels) =>
          pool.post(slot, job, { kind: 'jpegStrip', at, width, rows: stripRows, pixels }, [pixels]),
        );
      } finally {
        pool.post(slot, job, { kind: 'jpegBandEnd' });
      }
    }
  } catch {
    // Dropped once answered, so that no band is kept after its drop.
    await Promise.all(answers);
    drop();
    return null;
  }
  const bands = await Promise.all(answers);
  const heads: ReturnType<typeof readJpegParts>[] = [];
  const counts = [0, 1, 2, 3].map(() => new Uint32Array(256));
  try {
    for (const band of bands) {
      if (!band?.ok || band.kind !== 'jpegBand') return (drop(), null);
      heads.push(readJpegParts(new Uint8Array(band.head)));
      const c = new Uint32Array(band.counts);
      counts.forEach((sum, t) => {
        for (let i = 0; i < 256; i++) sum[i] += c[t * 256 + i];
      });
    }
  } catch {
    return (drop(), null);
  }
  if (!joinable(heads) || restartInterval(heads[0]) > 0xffff) return (drop(), null);
  const tables = counts.map(optimalTable);
  const scans = await Promise.all(
    jobs.map(({ job, slot }) => {
      const answer = pool.answer(slot, job);
      pool.post(slot, job, { kind: 'jpegRecode', tables });
      return answer;
    }),
  );
  const buffers: ArrayBuffer[] = [];
  for (const scan of scans) {
    if (!scan?.ok || scan.kind !== 'scan') return null;
    buffers.push(scan.scan);
  }
  const { job, slot } = pool.open(pdfPage !== undefined);
  const answer = pool.answer(slot, job);
  const head = (bands[0] as Extract<EncodeAnswer, { kind: 'jpegBand' }>).head;
  pool.post(slot, job, { kind: 'jpegJoin', head, height, tables, scans: buffers, pdfPage, printDpi }, buffers);
  const done = await answer;
  if (done?.ok && done.kind === 'file') return { type: done.type, bytes: new Uint8Array(done.buffer) };
  throw thrownBy(done);
}

/**
 * Whether handing the canvas over as an ImageBitmap would hold the page: WebKit copies the whole
 * canvas on its main thread for one (0.7 s for A4 on a loaded machine, 2–3 s seen), where reading
 * it in strips keeps every step short. Chromium makes the bitmap without holding the page.
 */
function bitmapHoldsPage(): boolean {
  const agent = typeof navigator === 'object' ? navigator.userAgent : '';
  return /AppleWebKit/.test(agent) && !/Chrome\/|Chromium\//.test(agent);
}

/**
 * Encodes the canvas in the page's workers, so a print-size encode (seconds in WebKitGTK) leaves
 * the page live. Null when the engine cannot do this here; then the caller takes the main thread.
 */
export async function encodeOffMainThread(
  canvas: HTMLCanvasElement,
  type: string,
  quality: number,
  pdfPage?: { mmW: number; mmH: number },
  printDpi = false,
): Promise<EncodedBytes | null> {
  // An empty canvas goes the engine's way, which gives no blob: "Export impossible".
  if (canvas.width === 0 || canvas.height === 0) return null;
  try {
    const pool = encodePool();
    if (!pool) return null;
    if (type === 'image/png' && !pdfPage) return { type, bytes: await pngInBands(pool, canvas, printDpi) };
    if (type === 'image/jpeg') {
      const banded = await jpegInBands(pool, canvas, quality, pdfPage, printDpi);
      if (banded) return banded;
    }
    const needsPixels = type === 'image/webp' && !(await engineWritesWebp());
    const handed = needsPixels || bitmapHoldsPage() ? null : await bitmapInWorker(pool, canvas, type, quality, pdfPage, printDpi);
    return handed ?? (await imageInWorker(pool, canvas, type, quality, pdfPage, needsPixels, printDpi));
  } catch (error) {
    if (error instanceof Unsupported) return null;
    throw error;
  }
}

function engineBlob(canvas: HTMLCanvasElement, type: string, quality?: number): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, type, quality));
}

/** The engine's encoder on the main thread, with libwebp where the engine has no WebP. */
export async function encodeOnMainThread(canvas: HTMLCanvasElement, type: string, quality: number): Promise<Blob | null> {
  if (type === 'image/webp') {
    const probe = document.createElement('canvas');
    probe.width = probe.height = 1;
    const writesWebp = (await engineBlob(probe, type))?.type === type;
    const ctx = writesWebp ? null : canvas.getContext('2d');
    if (ctx) {
      const { encodeWebp } = await import('./webpEncoder');
      const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
      return new Blob([await encodeWebp(pixels, quality)], { type });
    }
  }
  return engineBlob(canvas, type, quality);
}

/** The canvas's bytes in the type asked for; never bytes of another type passed off as that one. */
export async function encodeCanvas(canvas: HTMLCanvasElement, type: string, quality: number = defaultImageQuality, printDpi = false): Promise<Uint8Array> {
  // printDpi: the workers may stamp the file already (`stampPrintDpi` then leaves it as it is).
  const off = await encodeOffMainThread(canvas, type, quality, undefined, printDpi);
  if (off) {
    if (off.type !== type) throw exportImpossible();
    return off.bytes;
  }
  const blob = await encodeOnMainThread(canvas, type, quality);
  if (!blob || blob.type !== type) throw exportImpossible();
  return new Uint8Array(await blob.arrayBuffer());
}

/** The canvas encoded in the given type ("image/png", "image/jpeg" or "image/webp"). */
export async function canvasToBlob(canvas: HTMLCanvasElement, type: string, quality: number = defaultImageQuality): Promise<Blob> {
  return new Blob([(await encodeCanvas(canvas, type, quality)) as Uint8Array<ArrayBuffer>], { type });
}
