// Encodes a canvas snapshot off the page's main thread: the engine's own encoder through an
// OffscreenCanvas, libwebp where the engine cannot write WebP, and the PDF around a JPEG.

export interface EncodeJob {
  bitmap: ImageBitmap;
  type: string;
  quality: number;
  /** Wrap the JPEG in a PDF page of this size. */
  pdfPage?: { mmW: number; mmH: number };
  /** Draw the snapshot on a 2D canvas instead of handing it to a bitmap renderer. */
  copyPixels?: boolean;
}

export type EncodeAnswer =
  | { ok: true; type: string; buffer: ArrayBuffer }
  | { ok: false; unsupported: true }
  | { ok: false; unsupported: false; rendererFailed: true }
  | { ok: false; unsupported: false; name: string; message: string };

interface WorkerScope {
  onmessage: ((event: MessageEvent<EncodeJob>) => void) | null;
  postMessage(message: EncodeAnswer, transfer?: Transferable[]): void;
}

const scope = self as unknown as WorkerScope;

class Unsupported extends Error {}
class RendererFailed extends Error {}

/** One 1×1 encode tells whether the engine writes WebP, so a full-size PNG is never made in vain. */
async function engineWritesWebp(): Promise<boolean> {
  try {
    return (await new OffscreenCanvas(1, 1).convertToBlob({ type: 'image/webp' })).type === 'image/webp';
  } catch {
    return false;
  }
}

function canvas2d(bitmap: ImageBitmap): { canvas: OffscreenCanvas; ctx: OffscreenCanvasRenderingContext2D } {
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Unsupported();
  ctx.drawImage(bitmap, 0, 0);
  return { canvas, ctx };
}

async function encodeImage(bitmap: ImageBitmap, type: string, quality: number, copyPixels = false): Promise<{ type: string; buffer: ArrayBuffer }> {
  if (type === 'image/webp' && !(await engineWritesWebp())) {
    const { canvas, ctx } = canvas2d(bitmap);
    const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
    const { encodeWebp } = await import('./webpEncoder');
    return { type, buffer: await encodeWebp(pixels, quality) };
  }
  const canvas = copyPixels ? canvas2d(bitmap).canvas : new OffscreenCanvas(bitmap.width, bitmap.height);
  if (typeof canvas.convertToBlob !== 'function') throw new Unsupported();
  let blob: Blob;
  if (copyPixels) {
    blob = await canvas.convertToBlob({ type, quality });
  } else {
    // A bitmap renderer takes the snapshot over without copying its pixels; WebKitGTK cannot
    // write such a canvas as PNG, and then the page sends a new snapshot to copy.
    const renderer = canvas.getContext('bitmaprenderer');
    if (!renderer) throw new RendererFailed();
    renderer.transferFromImageBitmap(bitmap);
    try {
      blob = await canvas.convertToBlob({ type, quality });
    } catch {
      throw new RendererFailed();
    }
  }
  return { type: blob.type, buffer: await blob.arrayBuffer() };
}

async function run({ bitmap, type, quality, pdfPage, copyPixels }: EncodeJob): Promise<{ type: string; buffer: ArrayBuffer }> {
  try {
    const image = await encodeImage(bitmap, type, quality, copyPixels);
    if (!pdfPage || image.type !== 'image/jpeg') return image;
    const { buildPdf } = await import('./pdfDocument');
    const pdf = buildPdf(new Uint8Array(image.buffer), pdfPage.mmW, pdfPage.mmH);
    return { type: 'application/pdf', buffer: pdf.buffer as ArrayBuffer };
  } finally {
    bitmap.close();
  }
}

scope.onmessage = (event) => {
  run(event.data).then(
    (result) => scope.postMessage({ ok: true, ...result }, [result.buffer]),
    (error: unknown) => {
      if (error instanceof RendererFailed) {
        scope.postMessage({ ok: false, unsupported: false, rendererFailed: true });
        return;
      }
      if (error instanceof Unsupported || typeof OffscreenCanvas === 'undefined') {
        scope.postMessage({ ok: false, unsupported: true });
        return;
      }
      const e = error instanceof Error ? error : new Error(String(error));
      scope.postMessage({ ok: false, unsupported: false, name: e.name, message: e.message });
    },
  );
};
