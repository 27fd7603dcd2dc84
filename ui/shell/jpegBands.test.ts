import { describe, expect, it } from 'vitest';
import { decodeSymbols, encodeSymbols, joinable, joinBands, optimalTable, readJpegParts, restartInterval, type HuffmanSpec } from './jpegBands';
import { jpegBandRows } from './canvasToBlob';

const segment = (marker: number, body: number[]) => [0xff, marker, (body.length + 2) >> 8, (body.length + 2) & 0xff, ...body];

/** A baseline 4:2:0 frame header and the matching scan header, for three components. */
function headers(width: number, height: number) {
  const frame = segment(0xc0, [8, height >> 8, height & 0xff, width >> 8, width & 0xff, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1]);
  const scan = segment(0xda, [3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]);
  return { frame, scan };
}

function huffmanSegment(tables: (HuffmanSpec | null)[]) {
  const body: number[] = [];
  tables.forEach((t, i) => t && body.push(((i >> 1) << 4) | (i & 1), ...t.counts, ...t.symbols));
  return segment(0xc4, body);
}

/**
 * Random but valid symbols for every block of `mcus` MCUs of six blocks (four Y, Cb, Cr): DC
 * sizes with their extra bits, AC runs ending in EOB or at the 63rd coefficient.
 */
function randomBlocks(mcus: number, seed: number): { symbols: Uint32Array; length: number } {
  const out: number[] = [];
  const next = () => ((seed = (seed * 1103515245 + 12345) >>> 0) >>> 8) / (1 << 24);
  const tableOf = [0, 0, 0, 0, 1, 1];
  for (let m = 0; m < mcus; m++) {
    for (const t of tableOf) {
      const size = Math.floor(next() * 12);
      out.push((t << 24) | (size << 16) | Math.floor(next() * (1 << size)));
      for (let k = 1; k < 64; ) {
        if (next() < 0.15) {
          out.push(((t + 2) << 24) | (0x00 << 16)); // EOB
          break;
        }
        if (k + 16 < 64 && next() < 0.05) {
          out.push(((t + 2) << 24) | (0xf0 << 16)); // sixteen zeros
          k += 16;
          continue;
        }
        const run = Math.min(Math.floor(next() * 4), 63 - k);
        const s = 1 + Math.floor(next() * 10);
        out.push(((t + 2) << 24) | (((run << 4) | s) << 16) | Math.floor(next() * (1 << s)));
        k += run + 1;
      }
    }
  }
  return { symbols: Uint32Array.from(out), length: out.length };
}

function countsOf({ symbols, length }: { symbols: Uint32Array; length: number }): Uint32Array {
  const counts = new Uint32Array(1024);
  for (let i = 0; i < length; i++) counts[((symbols[i] >>> 24) << 8) | ((symbols[i] >>> 16) & 0xff)]++;
  return counts;
}

const tablesOf = (counts: Uint32Array) => [0, 1, 2, 3].map((t) => optimalTable(counts.subarray(t * 256, t * 256 + 256)));

/** A whole file of the given size coded from the symbols. */
function jpegOf(width: number, height: number, blocks: { symbols: Uint32Array; length: number }) {
  const tables = tablesOf(countsOf(blocks));
  const { frame, scan } = headers(width, height);
  const quant = segment(0xdb, [0, ...Array.from({ length: 64 }, (_, i) => i + 1)]);
  const head = [0xff, 0xd8, ...quant, ...frame, ...huffmanSegment(tables), ...scan];
  return Uint8Array.from([...head, ...encodeSymbols(blocks, tables), 0xff, 0xd9]);
}

describe('JPEG bands', () => {
  it('codes symbols and reads the same symbols back, stuffed 0xFF bytes included', () => {
    const blocks = randomBlocks(4 * 3, 7);
    const jpeg = jpegOf(64, 48, blocks);
    const parts = readJpegParts(jpeg);
    expect([parts.width, parts.height, parts.mcuWidth, parts.mcuHeight, parts.mcusPerRow]).toEqual([64, 48, 16, 16, 4]);
    const scan = jpeg.subarray(parts.scanStart, jpeg.length - 2);
    expect(scan.some((b, i) => b === 0xff && scan[i + 1] === 0)).toBe(true);
    const counts = new Uint32Array(1024);
    const read = decodeSymbols(jpeg, parts, counts);
    expect(read.symbols.subarray(0, read.length)).toEqual(blocks.symbols);
    expect(counts).toEqual(countsOf(blocks));
  });

  it('fits code lengths within 16 bits and leaves the all-ones code free, however skewed the counts', () => {
    const skewed = new Uint32Array(256);
    let [a, b] = [1, 1];
    for (let s = 0; s < 40; s++) {
      skewed[s] = a;
      [a, b] = [b, Math.min(a + b, 2 ** 31)];
    }
    for (const counts of [skewed, Uint32Array.from({ length: 256 }, () => 1), Uint32Array.from({ length: 256 }, (_, i) => (i === 3 ? 9 : 0))]) {
      const table = optimalTable(counts)!;
      expect(table.counts.length).toBe(16);
      expect(table.symbols.length).toBe(counts.filter((c) => c > 0).length);
      const kraft = Array.from(table.counts).reduce((sum, n, i) => sum + n / 2 ** (i + 1), 0);
      expect(kraft).toBeLessThan(1);
    }
    expect(optimalTable(new Uint32Array(256))).toBeNull();
  });

  it('joins bands into one file with restart markers that reads back band after band', () => {
    // Two bands of 2 MCU rows and a last one of 1 row (8 of its 16 rows), 3 MCUs wide.
    const [w, rows] = [40, [32, 32, 8]];
    const bands = rows.map((h, i) => randomBlocks(3 * Math.ceil(h / 16), 11 + i));
    const parts = bands.map((b, i) => readJpegParts(jpegOf(w, rows[i], b)));
    // Each band as its engine would code it, with tables of its own.
    expect(parts[0].tables).not.toEqual(parts[1].tables);
    expect(joinable(parts.map((p) => ({ ...p, tables: [] })))).toBe(true);
    const all = new Uint32Array(1024);
    bands.forEach((b) => countsOf(b).forEach((c, i) => (all[i] += c)));
    const tables = tablesOf(all);
    const file = joinBands(parts[0], 72, tables, bands.map((b) => encodeSymbols(b, tables)));
    // The joined file's segments: the frame with the whole height, the restart interval, the scan.
    const at: Record<number, number> = {};
    let p = 2;
    for (; file[p + 1] !== 0xda; p += 2 + ((file[p + 2] << 8) | file[p + 3])) at[file[p + 1]] = p;
    const scanStart = p + 2 + ((file[p + 2] << 8) | file[p + 3]);
    expect([(file[at[0xc0] + 7] << 8) | file[at[0xc0] + 8], (file[at[0xc0] + 5] << 8) | file[at[0xc0] + 6]]).toEqual([40, 72]);
    expect(restartInterval(parts[0])).toBe(6);
    expect(Array.from(file.subarray(at[0xdd], at[0xdd] + 6))).toEqual([0xff, 0xdd, 0, 4, 0, 6]);
    const markers: [number, number][] = [];
    for (let i = scanStart; i < file.length - 1; i++) if (file[i] === 0xff && file[i + 1] !== 0) markers.push([i, file[i + 1]]);
    expect(markers.map(([, m]) => m)).toEqual([0xd0, 0xd1, 0xd9]);
    // Every band's data, cut at its marker, decodes to its own symbols with the shared tables.
    let from = scanStart;
    bands.forEach((band, i) => {
      const to = markers[i][0];
      const alone = Uint8Array.from([...file.subarray(0, scanStart), ...file.subarray(from, to), 0xff, 0xd9]);
      const read = decodeSymbols(alone, { ...parts[i], tables, scanStart }, new Uint32Array(1024));
      expect(read.symbols.subarray(0, read.length)).toEqual(band.symbols);
      from = to + 2;
    });
  });

  it('joins only bands alike in everything but their height, whole MCU rows but the last', () => {
    const parts = (w: number, h: number, q = 1) => {
      const jpeg = jpegOf(w, h, randomBlocks(Math.ceil(w / 16) * Math.ceil(h / 16), 3));
      if (q !== 1) jpeg[2 + 4 + 1] = q; // the first quantisation value
      return readJpegParts(jpeg);
    };
    expect(joinable([parts(40, 32), parts(40, 32), parts(40, 8)])).toBe(true);
    expect(joinable([parts(40, 32), parts(40, 32, 9)])).toBe(false);
    expect(joinable([parts(40, 32), parts(48, 32)])).toBe(false);
    expect(joinable([parts(40, 24), parts(40, 24)])).toBe(false);
    expect(joinable([parts(40, 32), parts(40, 16), parts(40, 16)])).toBe(false);
    expect(() => readJpegParts(Uint8Array.of(0xff, 0xd8, ...segment(0xc2, [8, 0, 8, 0, 8, 3])))).toThrow();
  });

  it('cuts a canvas into equal bands of whole 16-row MCUs, none when too small to share', () => {
    expect(jpegBandRows(2480, 3508, 7)).toEqual([0, 1, 2, 3, 4, 5, 6].map((i) => [i * 512, i < 6 ? 512 : 3508 - 6 * 512]));
    expect(jpegBandRows(1000, 1000, 7)).toEqual([]);
    // 4096 MCUs a row: 15 MCU rows make the longest restart interval that fits.
    expect(jpegBandRows(65535, 8000, 2).every(([, h], i, all) => i === all.length - 1 || h === 240)).toBe(true);
  });
});
