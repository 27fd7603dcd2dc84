// Encodes a canvas off the page's main thread: the page sends its pixels in strips, the worker puts them
// together on an OffscreenCanvas and encodes it with the engine's own encoder, with libwebp where
// the engine cannot write WebP, and wraps the JPEG in a PDF page when asked.

export type EncodeMessage =
  | { kind: 'begin'; width: number; height: number; type: string; quality: number; pdfPage?: { mmW: number; mmH: number } }
  | { kind: 'strip'; y: number; width: number; height: number; pixels: ArrayBuffer }
  | { kind: 'end' };

export type EncodeAnswer =
  | { ok: true; type: string; buffer: ArrayBuffer }
  | { ok: false; unsupported: true }
  | { ok: false; unsupported: false; name: string; message: string };

interface WorkerScope {
  onmessage: ((event: MessageEvent<EncodeMessage>) => void) | null;
  postMessage(message: EncodeAnswer, transfer?: Transferable[]): void;
}

const scope = self as unknown as WorkerScope;

type Begin = Extract<EncodeMessage, { kind: 'begin' }>;

let job: Begin | undefined;
let target: { canvas: OffscreenCanvas; ctx: OffscreenCanvasRenderingContext2D } | null = null;

/** One 1×1 encode tells whether the engine writes WebP, so a full-size PNG is never made in vain. */
async function engineWritesWebp(): Promise<boolean> {
  try {
    return (await new OffscreenCanvas(1, 1).convertToBlob({ type: 'image/webp' })).type === 'image/webp';
  } catch {
    return false;
  }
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

async function finish({ type, quality, pdfPage }: Begin): Promise<EncodeAnswer> {
  if (!target || typeof target.canvas.convertToBlob !== 'function') return { ok: false, unsupported: true };
  const image = await encodeImage(target.canvas, target.ctx, type, quality);
  target = null;
  if (!pdfPage || image.type !== 'image/jpeg') return { ok: true, ...image };
  const { buildPdf } = await import('./pdfDocument');
  const pdf = buildPdf(new Uint8Array(image.buffer), pdfPage.mmW, pdfPage.mmH);
  return { ok: true, type: 'application/pdf', buffer: pdf.buffer as ArrayBuffer };
}

scope.onmessage = ({ data }) => {
  if (data.kind === 'begin') {
    job = data;
    const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(data.width, data.height) : null;
    const ctx = canvas?.getContext('2d');
    target = canvas && ctx ? { canvas, ctx } : null;
  } else if (data.kind === 'strip') {
    target?.ctx.putImageData(new ImageData(new Uint8ClampedArray(data.pixels), data.width, data.height), 0, data.y);
  } else if (job) {
    finish(job).then(
      (answer) => scope.postMessage(answer, answer.ok ? [answer.buffer] : []),
      (error: unknown) => {
        const e = error instanceof Error ? error : new Error(String(error));
        scope.postMessage({ ok: false, unsupported: false, name: e.name, message: e.message });
      },
    );
  }
};
