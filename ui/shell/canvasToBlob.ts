import type { EncodeAnswer, EncodeMessage } from './encodeWorker';

/** Quality of `canvasToBlob` when the caller gives none (the engines' own default is 1.0 for JPEG). */
export const defaultImageQuality = 0.94;

export interface EncodedBytes {
  type: string;
  bytes: Uint8Array;
}

const exportImpossible = () => new Error('Export impossible');

function canEncodeOffThread(): boolean {
  return typeof Worker === 'function' && typeof OffscreenCanvas === 'function';
}

/** Rows per strip: small enough that no single read holds the main thread for long. */
const STRIP_ROWS = 128;
/** Reading goes on for at most this long before the page gets a turn. */
const YIELD_AFTER_MS = 30;

/**
 * Hands the canvas to a worker that encodes it, so a print-size encode (seconds in WebKitGTK)
 * leaves the page live. Its pixels go in strips, read a few at a time between turns of the event
 * loop: posting one print-size ImageBitmap holds WebKitGTK's main thread for about half a second,
 * and cropped ImageBitmaps were slower still in Chromium. Null when the engine cannot do this here.
 */
export async function encodeOffMainThread(
  canvas: HTMLCanvasElement,
  type: string,
  quality: number,
  pdfPage?: { mmW: number; mmH: number },
): Promise<EncodedBytes | null> {
  // An empty canvas goes the engine's way, which gives no blob: "Export impossible".
  if (!canEncodeOffThread() || canvas.width === 0 || canvas.height === 0) return null;
  let worker: Worker;
  try {
    worker = new Worker(new URL('./encodeWorker.ts', import.meta.url), { type: 'module' });
  } catch {
    return null;
  }
  try {
    const answer = await new Promise<EncodeAnswer | null>((resolve) => {
      worker.onmessage = (event: MessageEvent<EncodeAnswer>) => resolve(event.data);
      // Every failure inside a job is answered; an error event means the worker could not start.
      worker.onerror = (event) => {
        event.preventDefault();
        resolve(null);
      };
      worker.onmessageerror = () => resolve(null);
      sendInStrips(worker, canvas, { kind: 'begin', width: canvas.width, height: canvas.height, type, quality, pdfPage }).catch(
        () => resolve(null),
      );
    });
    if (answer === null || (!answer.ok && answer.unsupported)) return null;
    if (!answer.ok) {
      const error = new Error(answer.message);
      error.name = answer.name;
      throw error;
    }
    return { type: answer.type, bytes: new Uint8Array(answer.buffer) };
  } finally {
    worker.terminate();
  }
}

async function sendInStrips(worker: Worker, canvas: HTMLCanvasElement, begin: EncodeMessage): Promise<void> {
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('no 2D context');
  const post = (message: EncodeMessage, transfer: Transferable[] = []) => worker.postMessage(message, transfer);
  post(begin);
  const { width } = canvas;
  let turn = performance.now();
  for (let y = 0; y < canvas.height; y += STRIP_ROWS) {
    if (performance.now() - turn > YIELD_AFTER_MS) {
      await new Promise((resolve) => setTimeout(resolve, 0));
      turn = performance.now();
    }
    const height = Math.min(STRIP_ROWS, canvas.height - y);
    const pixels = ctx.getImageData(0, y, width, height).data.buffer;
    post({ kind: 'strip', y, width, height, pixels }, [pixels]);
  }
  post({ kind: 'end' });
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
export async function encodeCanvas(canvas: HTMLCanvasElement, type: string, quality: number = defaultImageQuality): Promise<Uint8Array> {
  const off = await encodeOffMainThread(canvas, type, quality);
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
