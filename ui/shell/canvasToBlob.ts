import type { EncodeAnswer, EncodeJob } from './encodeWorker';

/** Quality of `canvasToBlob` when the caller gives none (the engines' own default is 1.0 for JPEG). */
export const defaultImageQuality = 0.94;

const exportImpossible = () => new Error('Export impossible');

function canEncodeOffThread(): boolean {
  return (
    typeof Worker === 'function' &&
    typeof OffscreenCanvas === 'function' &&
    typeof createImageBitmap === 'function'
  );
}

/**
 * The snapshot goes to a worker that encodes it, so a print-size encode (seconds in WebKitGTK)
 * leaves the page live. Resolves with null when the engine cannot do that here.
 */
export async function encodeOffMainThread(canvas: HTMLCanvasElement, type: string, quality: number): Promise<Blob | null> {
  if (!canEncodeOffThread()) return null;
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(canvas);
  } catch {
    return null;
  }
  let worker: Worker;
  try {
    worker = new Worker(new URL('./encodeWorker.ts', import.meta.url), { type: 'module' });
  } catch {
    bitmap.close();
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
      const job: EncodeJob = { bitmap, type, quality };
      worker.postMessage(job, [bitmap]);
    });
    if (answer === null || (!answer.ok && answer.unsupported)) return null;
    if (!answer.ok) {
      const error = new Error(answer.message);
      error.name = answer.name;
      throw error;
    }
    return answer.blob;
  } finally {
    worker.terminate();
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

/**
 * The canvas encoded in the given type ("image/png", "image/jpeg" or "image/webp"). A blob of
 * another type than the one asked for is never passed on as if it were the right one.
 */
export async function canvasToBlob(
  canvas: HTMLCanvasElement,
  type: string,
  quality: number = defaultImageQuality,
): Promise<Blob> {
  const blob = (await encodeOffMainThread(canvas, type, quality)) ?? (await encodeOnMainThread(canvas, type, quality));
  if (!blob || blob.type !== type) throw exportImpossible();
  return blob;
}
