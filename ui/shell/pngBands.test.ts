import { inflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { crc32 } from './crc32';
import { adler32, adler32Combine, assemblePng, encodeBand, type FilterScratch, type PngChannels } from './pngBands';
import { PNG_PHYS_CHUNK, stampPrintDpi } from './printDpi';

function noise(length: number, seed = 7): Uint8Array {
  const out = new Uint8Array(length);
  for (let i = 0; i < length; i++) {
    seed = (seed * 1103515245 + 12345) >>> 0;
    out[i] = seed >>> 24;
  }
  return out;
}

/** Reads the file back the way a decoder does: chunks with their CRCs, one zlib stream, unfiltering. */
function decode(png: Uint8Array): { width: number; height: number; channels: number; pixels: Uint8Array; chunks: string[] } {
  const view = new DataView(png.buffer, png.byteOffset, png.byteLength);
  const chunks: string[] = [];
  const idat: Uint8Array[] = [];
  let width = 0, height = 0, channels = 0;
  for (let p = 8; p < png.length; ) {
    const length = view.getUint32(p);
    const type = String.fromCharCode(...png.subarray(p + 4, p + 8));
    expect(view.getUint32(p + 8 + length), `CRC of ${type}`).toBe(crc32(png.subarray(p + 4, p + 8 + length)));
    chunks.push(type);
    if (type === 'IHDR') {
      width = view.getUint32(p + 8);
      height = view.getUint32(p + 12);
      channels = png[p + 17] === 6 ? 4 : 3;
    }
    if (type === 'IDAT') idat.push(png.subarray(p + 8, p + 8 + length));
    p += 12 + length;
  }
  // inflateSync checks the stream's Adler-32 too.
  const raw = inflateSync(Buffer.concat(idat));
  const line = width * channels;
  const pixels = new Uint8Array(line * height);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (line + 1)];
    const src = raw.subarray(y * (line + 1) + 1, (y + 1) * (line + 1));
    for (let i = 0; i < line; i++) {
      const a = i >= channels ? pixels[y * line + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * line + i] : 0;
      const c = i >= channels && y > 0 ? pixels[(y - 1) * line + i - channels] : 0;
      const p = a + b - c;
      const predictor = [0, a, b, (a + b) >> 1, Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c][f];
      pixels[y * line + i] = (src[i] + predictor) & 0xff;
    }
  }
  return { width, height, channels, pixels, chunks };
}

describe('PNG from independently deflated bands', () => {
  it.each([
    ['RGBA in uneven bands', 4, 37, [5, 1, 11]],
    ['RGB from RGBA rows', 3, 20, [7, 7]],
    ['one band', 4, 3, [4]],
  ] as [string, PngChannels, number, number[]][])('%s decodes to the pixels', (_name, channels, width, rowsPerBand) => {
    const height = rowsPerBand.reduce((a, b) => a + b, 0);
    const rgba = noise(width * height * 4);
    const bands = [];
    let y = 0;
    for (const rows of rowsPerBand) {
      bands.push(encodeBand(rgba.slice(y * width * 4, (y + rows) * width * 4), width, rows, channels, y === 0));
      y += rows;
    }
    const file = decode(assemblePng(width, height, channels, bands));
    expect([file.width, file.height, file.channels]).toEqual([width, height, channels]);
    expect(file.chunks).toEqual(['IHDR', ...rowsPerBand.map(() => 'IDAT'), 'IDAT', 'IEND']);
    const expected = channels === 4 ? rgba : rgba.filter((_, i) => i % 4 !== 3);
    expect(Buffer.compare(Buffer.from(file.pixels), Buffer.from(expected))).toBe(0);
  });

  it('gives the same file with its filter memory lent from band to band and its pHYs put in as it is put together', () => {
    // Bands growing, then shrinking, across both channel counts: a lent buffer too small, too
    // large, or still holding the band before must not show in any file.
    const scratch: FilterScratch = {};
    for (const [channels, width, rowsPerBand] of [[4, 23, [3, 9, 2]], [3, 31, [8, 1, 5]], [4, 40, [6]]] as [PngChannels, number, number[]][]) {
      const height = rowsPerBand.reduce((a, b) => a + b, 0);
      const rgba = noise(width * height * 4, width);
      const alone = [], lent = [];
      let y = 0;
      for (const rows of rowsPerBand) {
        const part = rgba.slice(y * width * 4, (y + rows) * width * 4);
        alone.push(encodeBand(part, width, rows, channels, y === 0));
        lent.push(encodeBand(part, width, rows, channels, y === 0, scratch));
        y += rows;
      }
      const stampedAfter = stampPrintDpi(assemblePng(width, height, channels, alone), 'image/png');
      const stampedWithin = assemblePng(width, height, channels, lent, PNG_PHYS_CHUNK);
      expect(Buffer.compare(Buffer.from(stampedWithin), Buffer.from(stampedAfter))).toBe(0);
      // Already stamped: the export's own stamping leaves it as it is, with no copy.
      expect(stampPrintDpi(stampedWithin, 'image/png')).toBe(stampedWithin);
      expect(decode(stampedWithin).chunks.slice(0, 2)).toEqual(['IHDR', 'pHYs']);
    }
  });

  it('combines Adler-32 across lengths beyond the modulus', () => {
    const data = noise(200_000, 3);
    for (const cut of [0, 1, 65521, 70_000, 200_000]) {
      expect(adler32Combine(adler32(data.subarray(0, cut)), adler32(data.subarray(cut)), data.length - cut)).toBe(adler32(data));
    }
    expect(adler32(new TextEncoder().encode('Wikipedia'))).toBe(0x11e60398);
  });
});
