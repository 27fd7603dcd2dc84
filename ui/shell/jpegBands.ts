// One baseline JPEG from horizontal bands encoded apart (in parallel workers, by the engine's own
// encoder). The engines write Huffman tables fitted to each image, so a band's entropy-coded data
// cannot simply be strung after another's: each band's data is decoded to its symbols here, the
// tables are rebuilt from the bands' summed symbol counts (what one encode of the whole would
// count), and every band is coded again with them. The bands then follow each other separated by
// restart markers, which reset the DC predictions exactly as each band's own encode began. Only
// bands with the same quantisation, sampling and everything else before the scan are joined; the
// caller encodes the whole at once otherwise.

/** Everything up to the scan data, cut into its marker segments. */
export interface JpegParts {
  /** Segments before the frame header, as bytes (JFIF, ICC profile, quantisation tables). */
  segments: { marker: number; bytes: Uint8Array }[];
  width: number;
  height: number;
  /** MCU size in pixels, and MCUs per row. */
  mcuWidth: number;
  mcuHeight: number;
  mcusPerRow: number;
  /** The frame header, and the scan header (marker, length and body). */
  frame: Uint8Array;
  scanHeader: Uint8Array;
  /** Per block of one MCU, in coding order: which DC and AC tables (0..3) it uses. */
  blockTables: { dc: number; ac: number }[];
  /** Huffman tables by class * 2 + id (DC 0, DC 1, AC 0, AC 1). */
  tables: (HuffmanSpec | null)[];
  /** Where the entropy-coded data begins. */
  scanStart: number;
}

export interface HuffmanSpec {
  /** Codes of each length 1..16 (index 0 for length 1). */
  counts: Uint8Array;
  symbols: Uint8Array;
}

export class NotJoinable extends Error {}

const SOF0 = 0xc0;
const DHT = 0xc4;
const SOS = 0xda;
const EOI = 0xd9;
const DRI = 0xdd;
const RST0 = 0xd0;

/**
 * Reads the segments up to the scan of a baseline, three-component, interleaved JPEG as the
 * engines write it (the file, or only its bytes up to the scan data); anything else is not joinable.
 */
export function readJpegParts(jpeg: Uint8Array): JpegParts {
  if (jpeg[0] !== 0xff || jpeg[1] !== 0xd8) throw new NotJoinable('not a JPEG');
  const segments: JpegParts['segments'] = [];
  const tables: (HuffmanSpec | null)[] = [null, null, null, null];
  let frame: Uint8Array | null = null;
  let p = 2;
  while (p + 4 <= jpeg.length) {
    if (jpeg[p] !== 0xff) throw new NotJoinable('bad marker');
    const marker = jpeg[p + 1];
    const length = (jpeg[p + 2] << 8) | jpeg[p + 3];
    const end = p + 2 + length;
    if (length < 2 || end > jpeg.length) throw new NotJoinable('bad segment');
    const bytes = jpeg.subarray(p, end);
    if (marker === SOS) {
      if (!frame) throw new NotJoinable('no frame');
      return finishParts(segments, frame, bytes, tables, end);
    }
    if (marker === DHT) {
      readHuffmanTables(bytes, tables);
    } else if (marker === SOF0) {
      frame = bytes;
    } else if (marker === DRI || (marker >= 0xc1 && marker <= 0xcf) || frame) {
      // Restarts already, another coding, or anything between frame and scan: not ours to join.
      throw new NotJoinable('unexpected segment');
    } else {
      segments.push({ marker, bytes });
    }
    p = end;
  }
  throw new NotJoinable('no scan');
}

function readHuffmanTables(segment: Uint8Array, into: (HuffmanSpec | null)[]): void {
  let p = 4;
  while (p < segment.length) {
    const tc = segment[p] >> 4;
    const th = segment[p] & 15;
    if (tc > 1 || th > 1 || p + 17 > segment.length) throw new NotJoinable('bad table');
    const counts = segment.slice(p + 1, p + 17);
    const total = counts.reduce((a, b) => a + b, 0);
    if (p + 17 + total > segment.length) throw new NotJoinable('bad table');
    into[tc * 2 + th] = { counts, symbols: segment.slice(p + 17, p + 17 + total) };
    p += 17 + total;
  }
}

function finishParts(
  segments: JpegParts['segments'],
  frame: Uint8Array,
  scanHeader: Uint8Array,
  tables: (HuffmanSpec | null)[],
  scanStart: number,
): JpegParts {
  const precision = frame[4];
  const height = (frame[5] << 8) | frame[6];
  const width = (frame[7] << 8) | frame[8];
  const components = frame[9];
  if (precision !== 8 || components !== 3 || frame.length !== 10 + 3 * components || width === 0 || height === 0) {
    throw new NotJoinable('frame');
  }
  const sampling = new Map<number, { h: number; v: number }>();
  let hMax = 1;
  let vMax = 1;
  for (let i = 0; i < components; i++) {
    const at = 10 + 3 * i;
    const h = frame[at + 1] >> 4;
    const v = frame[at + 1] & 15;
    if (h < 1 || h > 2 || v < 1 || v > 2) throw new NotJoinable('sampling');
    sampling.set(frame[at], { h, v });
    hMax = Math.max(hMax, h);
    vMax = Math.max(vMax, v);
  }
  if (scanHeader[4] !== components || scanHeader.length !== 4 + 1 + 2 * components + 3) throw new NotJoinable('scan');
  const blockTables: JpegParts['blockTables'] = [];
  for (let i = 0; i < components; i++) {
    const id = scanHeader[5 + 2 * i];
    const dc = scanHeader[6 + 2 * i] >> 4;
    const ac = scanHeader[6 + 2 * i] & 15;
    const s = sampling.get(id);
    if (!s || dc > 1 || ac > 1 || !tables[dc] || !tables[2 + ac]) throw new NotJoinable('scan tables');
    for (let b = 0; b < s.h * s.v; b++) blockTables.push({ dc, ac: 2 + ac });
  }
  const tail = 5 + 2 * components;
  // Full spectral range, no successive approximation: sequential.
  if (scanHeader[tail] !== 0 || scanHeader[tail + 1] !== 63 || scanHeader[tail + 2] !== 0) throw new NotJoinable('scan');
  const mcuWidth = 8 * hMax;
  const mcuHeight = 8 * vMax;
  return {
    segments,
    width,
    height,
    mcuWidth,
    mcuHeight,
    mcusPerRow: Math.ceil(width / mcuWidth),
    frame,
    scanHeader,
    blockTables,
    tables,
    scanStart,
  };
}

/** code << 8 | length by symbol, from the counts per length as the format assigns them. */
function codesOf(spec: HuffmanSpec): Uint32Array {
  const codes = new Uint32Array(256);
  let code = 0;
  let k = 0;
  for (let length = 1; length <= 16; length++) {
    for (let i = 0; i < spec.counts[length - 1]; i++) codes[spec.symbols[k++]] = (code++ << 8) | length;
    code <<= 1;
  }
  return codes;
}

/** By the next 16 bits: length << 8 | symbol, 0 where no code starts so. */
function lookupOf(spec: HuffmanSpec): Uint16Array {
  const lookup = new Uint16Array(1 << 16);
  let code = 0;
  let k = 0;
  for (let length = 1; length <= 16; length++) {
    for (let i = 0; i < spec.counts[length - 1]; i++) {
      const from = code << (16 - length);
      lookup.fill((length << 8) | spec.symbols[k++], from, from + (1 << (16 - length)));
      code++;
    }
    code <<= 1;
  }
  return lookup;
}

/** One band's coded data as its symbols: table << 24 | symbol << 16 | the raw extra bits. */
export interface BandSymbols {
  symbols: Uint32Array;
  length: number;
}

const FAST_BITS = 10;

/** The entropy-coded data without its stuffed zero bytes, followed by zeros to read ahead into. */
function unstuffed(jpeg: Uint8Array, from: number, to: number): Uint8Array {
  const out = new Uint8Array(to - from + 8);
  let n = 0;
  for (let p = from; p < to; p++) {
    const byte = jpeg[p];
    out[n++] = byte;
    if (byte === 0xff) {
      if (jpeg[p + 1] !== 0) throw new NotJoinable('marker in scan');
      p++;
    }
  }
  return out.subarray(0, n + 8);
}

/** Decodes a band's entropy-coded data to symbols, counting them per table (4 × 256 counts). */
export function decodeSymbols(jpeg: Uint8Array, parts: JpegParts, counts: Uint32Array): BandSymbols {
  const end = jpeg.length - 2;
  if (jpeg[end] !== 0xff || jpeg[end + 1] !== EOI) throw new NotJoinable('no end');
  const lookups = parts.tables.map((t) => (t ? lookupOf(t) : new Uint16Array(1 << 16)));
  // Most codes are short: a first look in a table small enough to stay in the cache.
  const fasts = lookups.map((lookup) => Uint16Array.from({ length: 1 << FAST_BITS }, (_, j) => {
    const entry = lookup[j << (16 - FAST_BITS)];
    return entry >> 8 <= FAST_BITS ? entry : 0;
  }));
  const data = unstuffed(jpeg, parts.scanStart, end);
  const dataBits = (data.length - 8) * 8;
  const mcus = restartInterval(parts);
  const blocks = parts.blockTables.length;
  const dcOf = Int32Array.from(parts.blockTables, (b) => b.dc);
  const acOf = Int32Array.from(parts.blockTables, (b) => b.ac);
  let out = new Uint32Array(Math.max(4096, data.length * 2));
  let n = 0;
  // Reading position in bits; every read takes the three bytes from there (16 + 7 bits fit in them).
  let at = 0;
  for (let m = 0; m < mcus; m++) {
    if (n + 64 * blocks > out.length) {
      const grown = new Uint32Array(out.length * 2);
      grown.set(out);
      out = grown;
    }
    if (at > dataBits) throw new NotJoinable('scan overrun');
    for (let b = 0; b < blocks; b++) {
      const dc = dcOf[b];
      const acLookup = lookups[acOf[b]];
      const acFast = fasts[acOf[b]];
      const acBase = acOf[b] << 24;
      let i = at >>> 3;
      let window = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      let peek = (window >>> (8 - (at & 7))) & 0xffff;
      let entry = fasts[dc][peek >>> (16 - FAST_BITS)] || lookups[dc][peek];
      if (entry === 0) throw new NotJoinable('bad code');
      at += entry >> 8;
      const size = entry & 0xff;
      if (size > 11) throw new NotJoinable('bad DC');
      counts[(dc << 8) | size]++;
      let extra = 0;
      if (size) {
        i = at >>> 3;
        window = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        extra = (window >>> (24 - (at & 7) - size)) & ((1 << size) - 1);
        at += size;
      }
      out[n++] = (dc << 24) | (size << 16) | extra;
      for (let k = 1; k < 64; ) {
        i = at >>> 3;
        window = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        peek = (window >>> (8 - (at & 7))) & 0xffff;
        entry = acFast[peek >>> (16 - FAST_BITS)] || acLookup[peek];
        if (entry === 0) throw new NotJoinable('bad code');
        at += entry >> 8;
        const rs = entry & 0xff;
        counts[acBase >>> 16 | rs]++;
        const s = rs & 15;
        if (s) {
          i = at >>> 3;
          window = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
          out[n++] = acBase | (rs << 16) | ((window >>> (24 - (at & 7) - s)) & ((1 << s) - 1));
          at += s;
          k += (rs >> 4) + 1;
        } else {
          out[n++] = acBase | (rs << 16);
          if (rs !== 0xf0) break;
          k += 16;
        }
        if (k > 64) throw new NotJoinable('bad run');
      }
    }
  }
  if (at > dataBits) throw new NotJoinable('scan overrun');
  return { symbols: out, length: n };
}

/**
 * Code lengths fitted to the counts, at most 16 bits, no code of all ones: the usual construction
 * (as libjpeg's), so that counts summed over the bands give the tables one encode would have.
 */
export function optimalTable(countsIn: Uint32Array): HuffmanSpec | null {
  const freq = new Float64Array(257);
  let any = false;
  for (let i = 0; i < 256; i++) {
    freq[i] = countsIn[i];
    if (countsIn[i]) any = true;
  }
  if (!any) return null;
  freq[256] = 1; // reserves the all-ones code
  const codeSize = new Int32Array(257);
  const others = new Int32Array(257).fill(-1);
  for (;;) {
    let c1 = -1;
    let v = Infinity;
    for (let i = 0; i <= 256; i++) {
      if (freq[i] && freq[i] <= v) {
        v = freq[i];
        c1 = i;
      }
    }
    let c2 = -1;
    v = Infinity;
    for (let i = 0; i <= 256; i++) {
      if (freq[i] && freq[i] <= v && i !== c1) {
        v = freq[i];
        c2 = i;
      }
    }
    if (c2 < 0) break;
    freq[c1] += freq[c2];
    freq[c2] = 0;
    codeSize[c1]++;
    while (others[c1] >= 0) {
      c1 = others[c1];
      codeSize[c1]++;
    }
    others[c1] = c2;
    codeSize[c2]++;
    while (others[c2] >= 0) {
      c2 = others[c2];
      codeSize[c2]++;
    }
  }
  const bits = new Int32Array(258);
  for (let i = 0; i <= 256; i++) if (codeSize[i]) bits[codeSize[i]]++;
  for (let i = 257; i > 16; i--) {
    while (bits[i] > 0) {
      let j = i - 2;
      while (bits[j] === 0) j--;
      bits[i] -= 2;
      bits[i - 1]++;
      bits[j + 1] += 2;
      bits[j]--;
    }
  }
  let longest = 16;
  while (bits[longest] === 0) longest--;
  bits[longest]--; // the reserved code
  const symbols: number[] = [];
  for (let length = 1; length <= 257; length++) for (let s = 0; s < 256; s++) if (codeSize[s] === length) symbols.push(s);
  return { counts: Uint8Array.from(bits.subarray(1, 17)), symbols: Uint8Array.from(symbols) };
}

/** The symbols coded again with the given tables: byte-stuffed, the last byte filled with ones. */
export function encodeSymbols({ symbols, length }: BandSymbols, tables: (HuffmanSpec | null)[]): Uint8Array {
  // code << 8 | length by table << 8 | symbol.
  const codes = new Uint32Array(4 * 256);
  tables.forEach((t, i) => t && codes.set(codesOf(t), i * 256));
  let out = new Uint8Array(Math.max(4096, length * 2));
  let n = 0;
  // Bits not yet written, at the bottom of acc; never more than 7 between symbols.
  let acc = 0;
  let bits = 0;
  for (let i = 0; i < length; i++) {
    if (n + 8 > out.length) {
      const grown = new Uint8Array(out.length * 2);
      grown.set(out);
      out = grown;
    }
    const s = symbols[i];
    const table = s >>> 24;
    const symbol = (s >>> 16) & 0xff;
    const code = codes[(table << 8) | symbol];
    if (code === 0) throw new NotJoinable('symbol without a code');
    const size = table < 2 ? symbol : symbol & 15;
    const codeLength = code & 0xff;
    // At most 7 + 16 + 11 bits: the code goes first, then the extra bits, in two steps.
    acc = (acc << codeLength) | (code >>> 8);
    bits += codeLength;
    while (bits >= 8) {
      bits -= 8;
      const byte = (acc >>> bits) & 0xff;
      out[n++] = byte;
      if (byte === 0xff) out[n++] = 0;
    }
    if (size) {
      acc = (acc << size) | (s & ((1 << size) - 1));
      bits += size;
      while (bits >= 8) {
        bits -= 8;
        const byte = (acc >>> bits) & 0xff;
        out[n++] = byte;
        if (byte === 0xff) out[n++] = 0;
      }
    }
    acc &= (1 << bits) - 1;
  }
  if (bits > 0) {
    const byte = ((acc << (8 - bits)) | ((1 << (8 - bits)) - 1)) & 0xff;
    out[n++] = byte;
    if (byte === 0xff) out[n++] = 0;
  }
  return out.subarray(0, n);
}

const equalBytes = (a: Uint8Array, b: Uint8Array) => a.length === b.length && a.every((x, i) => x === b[i]);

/** Whether the bands can be joined: the same everything but their height, whole MCU rows but the last. */
export function joinable(bands: JpegParts[]): boolean {
  const [first] = bands;
  if (!first) return false;
  return bands.every((b, i) => {
    const frameHead = (f: Uint8Array) => Uint8Array.of(...f.subarray(0, 5), ...f.subarray(7));
    return (
      b.width === first.width &&
      (i === bands.length - 1 || b.height % first.mcuHeight === 0) &&
      (i === bands.length - 1 || b.height === first.height) &&
      equalBytes(frameHead(b.frame), frameHead(first.frame)) &&
      equalBytes(b.scanHeader, first.scanHeader) &&
      b.segments.length === first.segments.length &&
      b.segments.every((s, k) => s.marker === first.segments[k].marker && equalBytes(s.bytes, first.segments[k].bytes))
    );
  });
}

/** MCUs in one band of this height: the restart interval, which must fit in 16 bits. */
export function restartInterval(parts: JpegParts): number {
  return parts.mcusPerRow * Math.ceil(parts.height / parts.mcuHeight);
}

function huffmanSegment(tables: (HuffmanSpec | null)[]): Uint8Array {
  const body: number[] = [];
  tables.forEach((t, index) => {
    if (!t) return;
    body.push(((index >> 1) << 4) | (index & 1), ...t.counts, ...t.symbols);
  });
  return Uint8Array.of(0xff, DHT, (body.length + 2) >> 8, (body.length + 2) & 0xff, ...body);
}

/**
 * The file: the first band's segments, its frame with the whole height, the shared tables, the
 * restart interval of one band, and the bands' data with RST0..RST7 in turn between them.
 */
export function joinBands(first: JpegParts, totalHeight: number, tables: (HuffmanSpec | null)[], scans: Uint8Array[]): Uint8Array {
  const interval = restartInterval(first);
  if (interval > 0xffff) throw new NotJoinable('restart interval');
  const frame = first.frame.slice();
  frame[5] = totalHeight >> 8;
  frame[6] = totalHeight & 0xff;
  const head = [
    Uint8Array.of(0xff, 0xd8),
    ...first.segments.map((s) => s.bytes),
    frame,
    huffmanSegment(tables),
    Uint8Array.of(0xff, DRI, 0, 4, interval >> 8, interval & 0xff),
    first.scanHeader,
  ];
  const size = head.reduce((a, b) => a + b.length, 0) + scans.reduce((a, b) => a + b.length, 0) + 2 * scans.length;
  const out = new Uint8Array(size);
  let at = 0;
  for (const part of head) {
    out.set(part, at);
    at += part.length;
  }
  scans.forEach((scan, i) => {
    out.set(scan, at);
    at += scan.length;
    out[at++] = 0xff;
    out[at++] = i === scans.length - 1 ? EOI : RST0 + (i % 8);
  });
  return out;
}
