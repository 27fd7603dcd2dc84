// Encodes a canvas snapshot off the page's main thread: the engine's own encoder through an
// OffscreenCanvas, and libwebp where the engine cannot write WebP.
import { encodeWebp } from './webpEncoder';

export interface EncodeJob {
  bitmap: ImageBitmap;
  type: string;
  quality: number;
}

export type EncodeAnswer =
  | { ok: true; blob: Blob }
  | { ok: false; unsupported: true }
  | { ok: false; unsupported: false; name: string; message: string };

interface WorkerScope {
  onmessage: ((event: MessageEvent<EncodeJob>) => void) | null;
  postMessage(message: EncodeAnswer): void;
}

const scope = self as unknown as WorkerScope;

let engineWritesWebp: Promise<boolean> | undefined;

/** One 1×1 encode tells whether the engine writes WebP, so a full-size PNG is never made in vain. */
function probeEngineWebp(): Promise<boolean> {
  engineWritesWebp ??= new OffscreenCanvas(1, 1)
    .convertToBlob({ type: 'image/webp' })
    .then((b) => b.type === 'image/webp', () => false);
  return engineWritesWebp;
}

async function encode({ bitmap, type, quality }: EncodeJob): Promise<EncodeAnswer> {
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const ctx = canvas.getContext('2d');
  if (!ctx || typeof canvas.convertToBlob !== 'function') return { ok: false, unsupported: true };
  ctx.drawImage(bitmap, 0, 0);
  bitmap.close();
  if (type === 'image/webp' && !(await probeEngineWebp())) {
    const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
    return { ok: true, blob: new Blob([await encodeWebp(pixels, quality)], { type }) };
  }
  return { ok: true, blob: await canvas.convertToBlob({ type, quality }) };
}

scope.onmessage = (event) => {
  encode(event.data).then(
    (answer) => scope.postMessage(answer),
    (error: unknown) => {
      const e = error instanceof Error ? error : new Error(String(error));
      scope.postMessage({ ok: false, unsupported: false, name: e.name, message: e.message });
    },
  );
};
