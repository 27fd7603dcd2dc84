// Loaded by the export tests in both engines: draws a photo-like page, runs the real export
// service and hands the bytes back as base64, with a stand-in for the host's bridge.
import { exportCanvas, invokeHost, mmToPrintPixels, saveBytes, type ExportFormat } from '../../../ui/shell/exportService';
import { encodeCanvas, encodeOffMainThread, encodeOnMainThread } from '../../../ui/shell/canvasToBlob';

interface BridgeCall {
  cmd: string;
  args: unknown;
  headers?: Record<string, string>;
  body?: string;
}

interface FakeHostOptions {
  /** What the save dialog answers: a path, or null for a cancel. */
  chosen: string | null;
  /** Command keys refused, with the host's text. */
  refused?: Record<string, string>;
}

const calls: BridgeCall[] = [];

function base64(bytes: Uint8Array): string {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

export function installFakeHost({ chosen, refused = {} }: FakeHostOptions): void {
  calls.length = 0;
  const w = window as unknown as Record<string, unknown>;
  w.__KADRELLE_HOST__ = true;
  w.__KADRELLE_BRIDGE__ = {
    invoke(cmd: string, args: unknown, options?: { headers?: Record<string, string> }) {
      const raw = args instanceof Uint8Array || args instanceof ArrayBuffer;
      if (args instanceof Blob) throw new Error('a Blob body crashes the host');
      calls.push({
        cmd,
        args: raw ? null : args,
        headers: options?.headers,
        body: raw ? base64(new Uint8Array(args as ArrayBuffer)) : undefined,
      });
      if (cmd in refused) return Promise.reject(refused[cmd]);
      return Promise.resolve(cmd === 'plugin:dialog|save' ? chosen : null);
    },
  };
}

/** The calls the stand-in bridge has taken since it was installed. */
export function bridgeCalls(): BridgeCall[] {
  return [...calls];
}

export function removeFakeHost(): void {
  const w = window as unknown as Record<string, unknown>;
  delete w.__KADRELLE_HOST__;
  delete w.__KADRELLE_BRIDGE__;
}

/** Smooth colour fields with grain, like a photo: neither flat nor pure noise. */
export function photoCanvas(width: number, height: number, alpha = true): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d', { alpha })!;
  const image = ctx.createImageData(width, height);
  const d = image.data;
  let seed = 12345;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      seed = (seed * 1103515245 + 12345) >>> 0;
      const grain = (seed >>> 24) / 16 - 8;
      const i = (y * width + x) * 4;
      d[i] = 128 + 100 * Math.sin(x / 97) + grain;
      d[i + 1] = 128 + 90 * Math.cos(y / 131 + x / 310) + grain;
      d[i + 2] = 110 + 80 * Math.sin((x + y) / 173) + grain;
      d[i + 3] = 255;
    }
  }
  ctx.putImageData(image, 0, 0);
  return canvas;
}

export interface ExportResult {
  saved: boolean;
  calls: BridgeCall[];
  width: number;
  height: number;
}

export async function exportPage(format: ExportFormat, mmW: number, mmH: number, baseName = 'essai'): Promise<ExportResult> {
  calls.length = 0;
  const canvas = photoCanvas(mmToPrintPixels(mmW), mmToPrintPixels(mmH), format === 'png');
  const saved = await exportCanvas({ canvas, format, mmW, mmH, baseName, pdfQuality: 0.92, imageQuality: 0.94 });
  return { saved, calls: [...calls], width: canvas.width, height: canvas.height };
}

/** The main-thread route, for engines without OffscreenCanvas in workers. */
export async function encodeOnMain(type: string, width: number, height: number): Promise<{ type: string; body: string }> {
  const blob = await encodeOnMainThread(photoCanvas(width, height), type, 0.9);
  return { type: blob!.type, body: base64(new Uint8Array(await blob!.arrayBuffer())) };
}

export async function saveThroughHost(fileName: string, type: string): Promise<{ outcome: unknown; calls: BridgeCall[] }> {
  let outcome: unknown;
  calls.length = 0;
  try {
    outcome = await saveBytes(Uint8Array.of(7, 8, 9), fileName, type);
  } catch (error) {
    outcome = { rejected: error };
  }
  return { outcome, calls: [...calls] };
}

export async function invokeRefused(cmd: string): Promise<unknown> {
  return invokeHost(cmd, { options: {} }).then(
    (value) => ({ resolved: value }),
    (error: unknown) => ({ rejected: error }),
  );
}

/** The worker route's answer: the blob's type, or null when the engine sent the job back. */
export async function encodeOffThread(type: string, width: number, height: number): Promise<string | null> {
  const blob = await encodeOffMainThread(photoCanvas(width, height), type, 0.9);
  return blob ? blob.type : null;
}

/**
 * Encodes four flat quadrants by the export's own route, decodes the file with the engine and
 * answers the largest channel difference at the quadrants' centres.
 */
export async function roundTrip(type: string): Promise<number> {
  const colours = [[200, 30, 40], [20, 160, 60], [30, 60, 210], [240, 220, 40]];
  const [w, h] = [96, 64];
  const source = document.createElement('canvas');
  source.width = w;
  source.height = h;
  const ctx = source.getContext('2d')!;
  colours.forEach(([r, g, b], i) => {
    ctx.fillStyle = `rgb(${r}, ${g}, ${b})`;
    ctx.fillRect((i % 2) * (w / 2), Math.floor(i / 2) * (h / 2), w / 2, h / 2);
  });
  const bytes = await encodeCanvas(source, type, 0.94);
  const decoded = await createImageBitmap(new Blob([bytes as Uint8Array<ArrayBuffer>], { type }));
  const check = document.createElement('canvas');
  check.width = w;
  check.height = h;
  const cctx = check.getContext('2d')!;
  cctx.drawImage(decoded, 0, 0);
  let worst = 0;
  colours.forEach((rgb, i) => {
    const px = cctx.getImageData((i % 2) * (w / 2) + w / 4, Math.floor(i / 2) * (h / 2) + h / 4, 1, 1).data;
    rgb.forEach((v, c) => (worst = Math.max(worst, Math.abs(px[c] - v))));
    worst = Math.max(worst, 255 - px[3]);
  });
  return worst;
}

/** A tall canvas, one colour per row, through the worker as PNG: the count of pixels that differ. */
export async function tallPngMismatches(): Promise<number> {
  const [w, h] = [37, 601];
  const source = document.createElement('canvas');
  source.width = w;
  source.height = h;
  const ctx = source.getContext('2d')!;
  for (let y = 0; y < h; y++) {
    ctx.fillStyle = `rgb(${y & 255}, ${y >> 8}, 99)`;
    ctx.fillRect(0, y, w, 1);
  }
  const expected = ctx.getImageData(0, 0, w, h).data;
  const off = await encodeOffMainThread(source, 'image/png', 1);
  const decoded = await createImageBitmap(new Blob([off!.bytes as Uint8Array<ArrayBuffer>], { type: 'image/png' }));
  const check = document.createElement('canvas');
  check.width = w;
  check.height = h;
  const cctx = check.getContext('2d')!;
  cctx.drawImage(decoded, 0, 0);
  const got = cctx.getImageData(0, 0, w, h).data;
  let mismatches = 0;
  for (let i = 0; i < got.length; i += 4) {
    if (got[i] !== expected[i] || got[i + 1] !== expected[i + 1] || got[i + 2] !== expected[i + 2] || got[i + 3] !== expected[i + 3]) mismatches++;
  }
  return mismatches;
}

/** Draws the canvas into a fresh one and reads it back, as a decoder's result would be read. */
async function decodedPixels(bytes: Uint8Array, type: string, width: number, height: number): Promise<Uint8ClampedArray> {
  const decoded = await createImageBitmap(new Blob([bytes as Uint8Array<ArrayBuffer>], { type }));
  const check = document.createElement('canvas');
  check.width = width;
  check.height = height;
  const ctx = check.getContext('2d')!;
  ctx.drawImage(decoded, 0, 0);
  return ctx.getImageData(0, 0, width, height).data;
}

function difference(a: Uint8ClampedArray, b: Uint8ClampedArray): { worst: number; mean: number } {
  if (a.length !== b.length) return { worst: 255, mean: 255 };
  let worst = 0;
  let sum = 0;
  for (let i = 0; i < a.length; i++) {
    const d = Math.abs(a[i] - b[i]);
    worst = Math.max(worst, d);
    sum += d;
  }
  return { worst, mean: sum / a.length };
}

/**
 * Four exports at once (two PNGs, two JPEGs) while a timer keeps drawing on a screen canvas: each
 * written file, found by the name its save dialog offered, against its own canvas's pixels.
 */
export async function concurrentExports(): Promise<{ file: string; width: number; height: number; worst: number; mean: number }[]> {
  const written = new Map<string, Uint8Array>();
  const w = window as unknown as Record<string, unknown>;
  const before = [w.__KADRELLE_HOST__, w.__KADRELLE_BRIDGE__];
  w.__KADRELLE_HOST__ = true;
  w.__KADRELLE_BRIDGE__ = {
    invoke(cmd: string, args: unknown, options?: { headers?: Record<string, string> }) {
      if (cmd === 'plugin:dialog|save') return Promise.resolve(`/tmp/${(args as { options: { defaultPath: string } }).options.defaultPath}`);
      written.set(decodeURIComponent(options!.headers!.path), new Uint8Array(args as Uint8Array).slice());
      return Promise.resolve(null);
    },
  };
  const screen = document.createElement('canvas');
  screen.width = screen.height = 600;
  const sctx = screen.getContext('2d')!;
  let frame = 0;
  const drawing = setInterval(() => {
    sctx.fillStyle = `hsl(${(frame += 37) % 360} 60% 50%)`;
    sctx.fillRect(frame % 500, 0, 100, 600);
    sctx.getImageData(0, 0, 1, 1);
  }, 5);
  const jobs: [string, ExportFormat, HTMLCanvasElement][] = [
    ['tall', 'png', photoCanvas(301, 1203, true)],
    ['wide', 'jpeg', photoCanvas(1400, 333, false)],
    ['small', 'png', photoCanvas(97, 71, true)],
    // Tall enough to be encoded in bands by every worker at once.
    ['banded', 'jpeg', photoCanvas(900, 2100, false)],
  ];
  // A different picture in each canvas, so that a swapped or mixed band shows.
  jobs.forEach(([, , canvas], i) => {
    const ctx = canvas.getContext('2d')!;
    ctx.fillStyle = ['#c03', '#0a4', '#24f', '#fc0'][i];
    ctx.fillRect(i * 10, i * 10, 40, canvas.height / 2);
  });
  try {
    const saved = await Promise.all(
      jobs.map(([name, format, canvas]) => exportCanvas({ canvas, format, mmW: 10, mmH: 10, baseName: name, pdfQuality: 0.92, imageQuality: 0.94 })),
    );
    if (!saved.every(Boolean)) throw new Error('an export was not saved');
  } finally {
    clearInterval(drawing);
    [w.__KADRELLE_HOST__, w.__KADRELLE_BRIDGE__] = before;
  }
  return Promise.all(
    jobs.map(async ([name, format, canvas]) => {
      const file = `/tmp/${name}.${format === 'jpeg' ? 'jpg' : format}`;
      const bytes = written.get(file);
      if (!bytes) return { file, width: 0, height: 0, worst: 255, mean: 255 };
      const { width, height } = canvas;
      const expected = canvas.getContext('2d')!.getImageData(0, 0, width, height).data;
      return { file, width, height, ...difference(await decodedPixels(bytes, `image/${format}`, width, height), expected) };
    }),
  );
}

/**
 * A JPEG encoded in bands by the workers against the engine's own encode of the whole canvas:
 * whether the bands were joined (a restart interval in the file), the largest and mean channel
 * difference between the two decoded, and their sizes.
 */
export async function jpegBandsAgainstWhole(width: number, height: number, alpha: boolean): Promise<{ joined: boolean; width: number; height: number; worst: number; mean: number; sizes: number[] }> {
  const canvas = photoCanvas(width, height, alpha);
  const ctx = canvas.getContext('2d')!;
  // Sharp edges across the band boundaries, where a shifted or mixed band would show.
  ctx.fillStyle = '#c03';
  ctx.fillRect(width / 3, 0, 7, height);
  ctx.fillStyle = '#fff';
  for (let y = 5; y < height; y += 53) ctx.fillRect(0, y, width, 3);
  const banded = await encodeOffMainThread(canvas, 'image/jpeg', 0.9);
  const whole = await new Promise<Blob | null>((done) => canvas.toBlob(done, 'image/jpeg', 0.9));
  const bytes = banded!.bytes;
  let joined = false;
  for (let p = 2; p + 4 <= bytes.length && bytes[p] === 0xff && bytes[p + 1] !== 0xda; p += 2 + ((bytes[p + 2] << 8) | bytes[p + 3])) {
    if (bytes[p + 1] === 0xdd) joined = true;
  }
  const wholeBytes = new Uint8Array(await whole!.arrayBuffer());
  const decoded = await createImageBitmap(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: 'image/jpeg' }));
  return {
    joined,
    width: decoded.width,
    height: decoded.height,
    ...difference(await decodedPixels(bytes, 'image/jpeg', width, height), await decodedPixels(wholeBytes, 'image/jpeg', width, height)),
    sizes: [bytes.length, wholeBytes.length],
  };
}
