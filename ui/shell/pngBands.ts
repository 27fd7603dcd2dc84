// A PNG built from horizontal bands that are filtered and deflated independently (in parallel
// workers), then put together into one valid file: each band is a raw deflate stream ended by a
// sync flush, so the bands concatenate into one zlib stream; each band travels as its own IDAT
// chunk, so no CRC has to be computed over the whole; the Adler-32 of the whole is combined from
// the bands' own.
import { Deflate, Z_SYNC_FLUSH } from 'pako';
import { crc32 } from './crc32';

export const PNG_SIGNATURE = Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a);
/** zlib header: deflate, 32 KB window, "fastest" level hint; 0x7801 is a multiple of 31. */
const ZLIB_HEADER = Uint8Array.of(0x78, 0x01);
/** The empty final stored block that ends the deflate stream after the last sync flush. */
const FINAL_BLOCK = Uint8Array.of(0x01, 0x00, 0x00, 0xff, 0xff);
/** Level 3: within a tenth of the default level's size on photo-like pages, at a fraction of its time. */
const DEFLATE_LEVEL = 3;

const ADLER_BASE = 65521;
/** Largest run of bytes whose sums cannot leave exact integer range before a reduction. */
const ADLER_RUN = 5552;

export function adler32(bytes: Uint8Array, adler = 1): number {
  let a = adler & 0xffff;
  let b = adler >>> 16;
  for (let i = 0; i < bytes.length; ) {
    const end = Math.min(i + ADLER_RUN, bytes.length);
    for (; i < end; i++) {
      a += bytes[i];
      b += a;
    }
    a %= ADLER_BASE;
    b %= ADLER_BASE;
  }
  return ((b << 16) | a) >>> 0;
}

/** The Adler-32 of A followed by B, from the two checksums and B's length. */
export function adler32Combine(first: number, second: number, secondLength: number): number {
  const a1 = first & 0xffff;
  const b1 = first >>> 16;
  const a2 = second & 0xffff;
  const b2 = second >>> 16;
  const n = secondLength % ADLER_BASE;
  // A = A1 + A2 - 1; B = B1 + B2 + n·(A1 - 1), all modulo the base (plain doubles: exact here).
  const a = (a1 + a2 + ADLER_BASE - 1) % ADLER_BASE;
  const b = (b1 + b2 + ((n * ((a1 + ADLER_BASE - 1) % ADLER_BASE)) % ADLER_BASE)) % ADLER_BASE;
  return ((b << 16) | a) >>> 0;
}

/** A chunk: length, type, data, CRC-32 of type and data. */
export function pngChunk(type: string, data: Uint8Array): Uint8Array {
  const chunk = new Uint8Array(12 + data.length);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; i++) chunk[4 + i] = type.charCodeAt(i);
  chunk.set(data, 8);
  view.setUint32(8 + data.length, crc32(chunk.subarray(4, 8 + data.length)));
  return chunk;
}

/** Bytes per pixel: 4 for RGBA (colour type 6), 3 for RGB (colour type 2), 8 bits a sample. */
export type PngChannels = 3 | 4;

export function ihdrChunk(width: number, height: number, channels: PngChannels): Uint8Array {
  const data = new Uint8Array(13);
  const view = new DataView(data.buffer);
  view.setUint32(0, width);
  view.setUint32(4, height);
  data[8] = 8;
  data[9] = channels === 4 ? 6 : 2;
  // compression 0, filter method 0, no interlace
  return pngChunk('IHDR', data);
}

/**
 * Filters RGBA rows into PNG scanlines of `channels` bytes a pixel. The first row uses Sub, which
 * needs no row above (the band's row above lives in another worker); the others use Average,
 * the smallest of the five on photo-like pages and cheap to compute. `scratch` lends the memory
 * (a worker filters band after band); the answer is a view of it when it is large enough.
 */
export function filterRows(rgba: Uint8Array, width: number, rows: number, channels: PngChannels, scratch?: FilterScratch): Uint8Array {
  const line = width * channels;
  const out = lend(scratch, 'out', rows * (line + 1));
  const raw = channels === 4 ? rgba : lend(scratch, 'raw', line * rows);
  if (channels === 3) {
    for (let i = 0, j = 0; j < raw.length; i += 4, j += 3) {
      raw[j] = rgba[i];
      raw[j + 1] = rgba[i + 1];
      raw[j + 2] = rgba[i + 2];
    }
  }
  for (let r = 0; r < rows; r++) {
    const cur = r * line;
    const o = r * (line + 1) + 1;
    if (r === 0) {
      out[o - 1] = 1;
      for (let i = 0; i < channels; i++) out[o + i] = raw[cur + i];
      for (let i = channels; i < line; i++) out[o + i] = raw[cur + i] - raw[cur + i - channels];
      continue;
    }
    const up = cur - line;
    out[o - 1] = 3;
    for (let i = 0; i < channels; i++) out[o + i] = raw[cur + i] - (raw[up + i] >> 1);
    for (let i = channels; i < line; i++) out[o + i] = raw[cur + i] - ((raw[cur + i - channels] + raw[up + i]) >> 1);
  }
  return out;
}

/** Buffers kept from one band to the next, so that a print-size PNG leaves no megabytes behind. */
export interface FilterScratch {
  out?: Uint8Array;
  raw?: Uint8Array;
}

function lend(scratch: FilterScratch | undefined, which: keyof FilterScratch, size: number): Uint8Array {
  if (!scratch) return new Uint8Array(size);
  const kept = scratch[which];
  if (kept && kept.length >= size) return kept.subarray(0, size);
  return (scratch[which] = new Uint8Array(size));
}

export interface PngBand {
  /** One IDAT chunk holding this band's part of the zlib stream. */
  chunk: Uint8Array;
  /** Adler-32 and length of the band's filtered bytes, to combine into the stream's. */
  adler: number;
  length: number;
}

/** Filters and deflates one band; the first band of the image also carries the zlib header. */
export function encodeBand(rgba: Uint8Array, width: number, rows: number, channels: PngChannels, first: boolean, scratch?: FilterScratch): PngBand {
  const filtered = filterRows(rgba, width, rows, channels, scratch);
  // One output chunk as large as the input: deflate never grows photo-like data by more than its
  // stored-block overhead, and a band is never far past a megabyte.
  const deflate = new Deflate({ level: DEFLATE_LEVEL, raw: true, chunkSize: filtered.length + 1024 });
  deflate.push(filtered, Z_SYNC_FLUSH);
  if (deflate.err) throw new Error(deflate.msg || 'deflate');
  const parts: Uint8Array[] = first ? [ZLIB_HEADER, ...deflate.chunks] : deflate.chunks;
  const adler = adler32(filtered);
  // The chunk is written straight from the deflate output: no copy of the band's data between.
  const size = parts.reduce((n, p) => n + p.length, 0);
  const chunk = new Uint8Array(12 + size);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, size);
  chunk.set([0x49, 0x44, 0x41, 0x54], 4); // "IDAT"
  let at = 8;
  for (const part of parts) {
    chunk.set(part, at);
    at += part.length;
  }
  view.setUint32(8 + size, crc32(chunk.subarray(4, 8 + size)));
  return { chunk, adler, length: filtered.length };
}

/**
 * The whole file from the bands in order: signature, IHDR, `extra` (whole chunks, such as pHYs),
 * the bands' IDATs, the end of the stream, IEND.
 */
export function assemblePng(width: number, height: number, channels: PngChannels, bands: readonly PngBand[], extra?: Uint8Array): Uint8Array {
  let adler = 1;
  for (const band of bands) adler = adler32Combine(adler, band.adler, band.length);
  const tail = new Uint8Array(FINAL_BLOCK.length + 4);
  tail.set(FINAL_BLOCK);
  new DataView(tail.buffer).setUint32(FINAL_BLOCK.length, adler);
  const head = [PNG_SIGNATURE, ihdrChunk(width, height, channels), ...(extra ? [extra] : [])];
  const parts = [...head, ...bands.map((b) => b.chunk), pngChunk('IDAT', tail), pngChunk('IEND', new Uint8Array(0))];
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}
