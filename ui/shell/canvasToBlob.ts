import type { EncodeAnswer, EncodeJob } from './encodeWorker';

/** Quality of `canvasToBlob` when the caller gives none (the engines' own default is 1.0 for JPEG). */
export const defaultImageQuality = 0.94;

export interface EncodedBytes {
  type: string;
  bytes: Uint8Array;
}

const exportImpossible = () => new Error('Export impossible');

function canEncodeOffThread(): boolean {
  return typeof Worker === 'function' && typeof OffscreenCanvas === 'function' && typeof createImageBitmap === 'function';
}

/**
 * Hands a snapshot of the canvas to a worker that encodes it, so a print-size encode (seconds in
 * WebKitGTK) leaves the page live. Null when the engine cannot do that here.
 */
export async function encodeOffMainThread(
  canvas: HTMLCanvasElement,
  type: string,
  quality: number,
  pdfPage?: EncodeJob['pdfPage'],
): Promise<EncodedBytes | null> {
  if (!canEncodeOffThread()) return null;
  let worker: Worker;
  try {
    worker = new Worker(new URL('./encodeWorker.ts', import.meta.url), { type: 'module' });
  } catch {
    return null;
  }
  try {
    let copyPixels = rendererFails.has(type);
    for (;;) {
      const answer = await runJob(worker, canvas, { type, quality, pdfPage, copyPixels });
      if (answer === null || (!answer.ok && answer.unsupported)) return null;
      if (answer.ok) return { type: answer.type, bytes: new Uint8Array(answer.buffer) };
      if ('rendererFailed' in answer) {
        if (copyPixels) return null;
        rendererFails.add(type);
        copyPixels = true;
        continue;
      }
      const error = new Error(answer.message);
      error.name = answer.name;
      throw error;
    }
  } finally {
    worker.terminate();
  }
}

/** Types whose bitmap-renderer encode failed in this engine; remembered for the page's life. */
const rendererFails = new Set<string>();

async function runJob(worker: Worker, canvas: HTMLCanvasElement, job: Omit<EncodeJob, 'bitmap'>): Promise<EncodeAnswer | null> {
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(canvas);
  } catch {
    return null;
  }
  return new Promise<EncodeAnswer | null>((resolve) => {
    worker.onmessage = (event: MessageEvent<EncodeAnswer>) => resolve(event.data);
    // Every failure inside a job is answered; an error event means the worker could not start.
    worker.onerror = (event) => {
      event.preventDefault();
      resolve(null);
    };
    worker.onmessageerror = () => resolve(null);
    worker.postMessage({ ...job, bitmap } satisfies EncodeJob, [bitmap]);
  });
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
