// Just enough of PNG, JPEG, WebP and PDF to check what an export wrote.

const ascii = (b: Uint8Array, from: number, to: number) => String.fromCharCode(...b.subarray(from, to));
const u32 = (b: Uint8Array, p: number) => ((b[p] << 24) | (b[p + 1] << 16) | (b[p + 2] << 8) | b[p + 3]) >>> 0;
const u16 = (b: Uint8Array, p: number) => (b[p] << 8) | b[p + 1];

export interface PngInfo {
  width: number;
  height: number;
  chunks: string[];
  phys?: { x: number; y: number; unit: number; offset: number };
}

export function readPng(b: Uint8Array): PngInfo {
  if (ascii(b, 1, 4) !== 'PNG') throw new Error('not a PNG');
  const info: PngInfo = { width: u32(b, 16), height: u32(b, 20), chunks: [] };
  for (let p = 8; p + 8 <= b.length; ) {
    const length = u32(b, p);
    const type = ascii(b, p + 4, p + 8);
    info.chunks.push(type);
    if (type === 'pHYs') info.phys = { x: u32(b, p + 8), y: u32(b, p + 12), unit: b[p + 16], offset: p };
    p += 12 + length;
  }
  return info;
}

export interface JpegInfo {
  width: number;
  height: number;
  jfif?: { units: number; x: number; y: number };
  firstSegment: number;
}

export function readJpeg(b: Uint8Array): JpegInfo {
  if (b[0] !== 0xff || b[1] !== 0xd8) throw new Error('not a JPEG');
  const info: JpegInfo = { width: 0, height: 0, firstSegment: b[3] };
  for (let p = 2; p + 4 <= b.length && b[p] === 0xff; ) {
    const marker = b[p + 1];
    const length = u16(b, p + 2);
    if (marker === 0xe0 && ascii(b, p + 4, p + 9) === 'JFIF\0' && !info.jfif) {
      info.jfif = { units: b[p + 11], x: u16(b, p + 12), y: u16(b, p + 14) };
    }
    if (marker >= 0xc0 && marker <= 0xc2) {
      info.height = u16(b, p + 5);
      info.width = u16(b, p + 7);
      break;
    }
    p += 2 + length;
  }
  return info;
}

export function readWebp(b: Uint8Array): { riff: boolean; format: string; width: number; height: number } {
  const riff = ascii(b, 0, 4) === 'RIFF' && ascii(b, 8, 12) === 'WEBP' && u32le(b, 4) === b.length - 8;
  const format = ascii(b, 12, 16);
  let width = 0, height = 0;
  if (format === 'VP8 ') {
    width = (b[26] | (b[27] << 8)) & 0x3fff;
    height = (b[28] | (b[29] << 8)) & 0x3fff;
  } else if (format === 'VP8L') {
    const bits = b[21] | (b[22] << 8) | (b[23] << 16) | (b[24] << 24);
    width = (bits & 0x3fff) + 1;
    height = ((bits >>> 14) & 0x3fff) + 1;
  } else if (format === 'VP8X') {
    width = 1 + (b[24] | (b[25] << 8) | (b[26] << 16));
    height = 1 + (b[27] | (b[28] << 8) | (b[29] << 16));
  }
  return { riff, format, width, height };
}

function u32le(b: Uint8Array, p: number) {
  return (b[p] | (b[p + 1] << 8) | (b[p + 2] << 16) | (b[p + 3] << 24)) >>> 0;
}

export interface PdfInfo {
  pages: number;
  mediaBoxes: number[][];
  images: { filter: string; width: number; height: number }[];
}

/** Reads the uncompressed object dictionaries (jsPDF compresses page contents, not the objects). */
export function readPdf(b: Uint8Array): PdfInfo {
  const text = Buffer.from(b).toString('latin1');
  if (!text.startsWith('%PDF-')) throw new Error('not a PDF');
  const pages = [...text.matchAll(/\/Type \/Page\b(?!s)/g)].length;
  const mediaBoxes = [...text.matchAll(/\/MediaBox \[([^\]]+)\]/g)].map((m) => m[1].trim().split(/\s+/).map(Number));
  const images = [...text.matchAll(/<<([^>]*\/Subtype \/Image[^>]*)>>/g)].map((m) => ({
    filter: /\/Filter \/(\w+)/.exec(m[1])?.[1] ?? '',
    width: Number(/\/Width (\d+)/.exec(m[1])?.[1]),
    height: Number(/\/Height (\d+)/.exec(m[1])?.[1]),
  }));
  return { pages, mediaBoxes, images };
}
