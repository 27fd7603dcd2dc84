// Runs in the engine under test: times an export of a print-size page against the engine's own
// toBlob of the same canvas, with a timer monitor that records the longest main-thread stall.
import { exportCanvas, type ExportFormat } from '../../ui/shell/exportService';
import { installFakeHost, photoCanvas } from '../e2e/pages/export-harness';

export interface Timing {
  ms: number;
  stallMs: number;
  bytes: number;
  type: string;
}

/** Ticks every 10 ms; the longest gap between ticks (or the ends) is the longest stall. */
async function monitored<T>(work: () => Promise<T>): Promise<{ value: T; ms: number; stallMs: number }> {
  let last = performance.now();
  let longest = 0;
  const timer = setInterval(() => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
  }, 10);
  const start = performance.now();
  last = start;
  const value = await work();
  const end = performance.now();
  clearInterval(timer);
  longest = Math.max(longest, end - last);
  return { value, ms: end - start, stallMs: longest };
}

let canvases: Record<string, HTMLCanvasElement> = {};

export function prepare(width: number, height: number): void {
  canvases = { opaque: photoCanvas(width, height, false), alpha: photoCanvas(width, height, true) };
  // Settle the drawing first: an engine may defer it to the first read, which in a real export
  // belongs to the draw step, not to the encode.
  for (const c of Object.values(canvases)) c.getContext('2d')!.getImageData(0, 0, 1, 1);
}

export async function engineToBlob(type: string, quality: number): Promise<Timing> {
  const canvas = type === 'image/png' ? canvases.alpha : canvases.opaque;
  const r = await monitored(() => new Promise<Blob | null>((ok) => canvas.toBlob(ok, type, quality)));
  return { ms: r.ms, stallMs: r.stallMs, bytes: r.value?.size ?? 0, type: r.value?.type ?? 'none' };
}

/** libwebp alone on the canvas's pixels, the anchor where the engine has no WebP encoder. */
export async function libwebpTimed(_type: string, quality: number): Promise<Timing> {
  const { encodeWebp } = await import('../../ui/shell/webpEncoder');
  const canvas = canvases.opaque;
  const pixels = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
  const r = await monitored(() => encodeWebp(pixels, quality));
  return { ms: r.ms, stallMs: r.stallMs, bytes: r.value.byteLength, type: 'image/webp' };
}

export async function exportTimed(format: ExportFormat, mmW: number, mmH: number): Promise<Timing> {
  let written = 0;
  installFakeHost({ chosen: '/tmp/bench.out' });
  const bridge = (window as unknown as { __KADRELLE_BRIDGE__: { invoke: (...a: unknown[]) => Promise<unknown> } }).__KADRELLE_BRIDGE__;
  // The stand-in host only counts the bytes: the bench measures the page, not a disk.
  bridge.invoke = async (cmd, args) => {
    if (cmd === 'plugin:fs|write_file') written = (args as Uint8Array).byteLength;
    return cmd === 'plugin:dialog|save' ? '/tmp/bench.out' : null;
  };
  const canvas = format === 'png' ? canvases.alpha : canvases.opaque;
  const r = await monitored(() =>
    exportCanvas({ canvas, format, mmW, mmH, baseName: 'bench', pdfQuality: 0.92, imageQuality: 0.94 }),
  );
  return { ms: r.ms, stallMs: r.stallMs, bytes: written, type: format };
}
