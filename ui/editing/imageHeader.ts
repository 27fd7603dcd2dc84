// The pixel size an image data URL announces in its header (PNG, JPEG, WebP, GIF), read from a few
// bytes of its base64 text: a file can be weighed without decoding any of its images.

/** Bytes of a base64 payload read on demand, without decoding the rest. */
class Base64Bytes {
  readonly length: number;
  constructor(private readonly text: string, private readonly start: number) {
    const chars = text.length - start;
    const padding = text.endsWith('==') ? 2 : text.endsWith('=') ? 1 : 0;
    this.length = Math.max(0, Math.floor((chars * 3) / 4) - padding);
  }

  /** `count` bytes from `offset` as a latin-1 text, or null past the end or on damage. */
  read(offset: number, count: number): string | null {
    if (offset < 0 || offset + count > this.length) return null;
    const from = Math.floor(offset / 3) * 4;
    const to = Math.ceil((offset + count) / 3) * 4;
    try {
      const bytes = atob(this.text.slice(this.start + from, this.start + to));
      return bytes.slice(offset % 3, (offset % 3) + count);
    } catch {
      return null;
    }
  }
}

const u16be = (s: string, p: number) => (s.charCodeAt(p) << 8) | s.charCodeAt(p + 1);
const u16le = (s: string, p: number) => s.charCodeAt(p) | (s.charCodeAt(p + 1) << 8);
const u24le = (s: string, p: number) => u16le(s, p) + s.charCodeAt(p + 2) * 65536;
const u32be = (s: string, p: number) => u16be(s, p) * 65536 + u16be(s, p + 2);

export interface PixelSize {
  width: number;
  height: number;
}

function jpegSize(b: Base64Bytes): PixelSize | null {
  let p = 2;
  // Segments up to the frame header; each read is a few bytes, whatever the metadata before it.
  for (let steps = 0; steps < 1000; steps++) {
    const head = b.read(p, 4);
    if (head === null || head.charCodeAt(0) !== 0xff) return null;
    const marker = head.charCodeAt(1);
    if (marker === 0xff) {
      p += 1;
      continue;
    }
    if (marker === 0xd8 || marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      p += 2;
      continue;
    }
    const isFrame = marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc;
    if (isFrame) {
      const frame = b.read(p + 5, 4);
      return frame === null ? null : { width: u16be(frame, 2), height: u16be(frame, 0) };
    }
    if (marker === 0xda || marker === 0xd9) return null;
    p += 2 + u16be(head, 2);
  }
  return null;
}

function webpSize(b: Base64Bytes): PixelSize | null {
  const kind = b.read(12, 4);
  if (kind === 'VP8X') {
    const s = b.read(24, 6);
    return s === null ? null : { width: u24le(s, 0) + 1, height: u24le(s, 3) + 1 };
  }
  if (kind === 'VP8L') {
    const s = b.read(21, 4);
    if (s === null) return null;
    const bits = (s.charCodeAt(0) | (s.charCodeAt(1) << 8) | (s.charCodeAt(2) << 16) | (s.charCodeAt(3) << 24)) >>> 0;
    return { width: (bits & 0x3fff) + 1, height: ((bits >>> 14) & 0x3fff) + 1 };
  }
  if (kind === 'VP8 ') {
    const s = b.read(26, 4);
    return s === null ? null : { width: u16le(s, 0) & 0x3fff, height: u16le(s, 2) & 0x3fff };
  }
  return null;
}

/** The size announced by a base64 image data URL's header; null when it cannot be told. */
export function announcedPixelSize(dataUrl: string): PixelSize | null {
  const comma = dataUrl.indexOf(',');
  if (comma < 0 || comma > 300 || !dataUrl.slice(0, comma).toLowerCase().endsWith(';base64')) return null;
  const b = new Base64Bytes(dataUrl, comma + 1);
  const head = b.read(0, 12);
  if (head === null) return null;
  if (head.startsWith('\x89PNG\r\n\x1a\n')) {
    const ihdr = b.read(16, 8);
    return ihdr === null ? null : { width: u32be(ihdr, 0), height: u32be(ihdr, 4) };
  }
  if (head.startsWith('\xff\xd8')) return jpegSize(b);
  if (head.startsWith('RIFF') && head.slice(8, 12) === 'WEBP') return webpSize(b);
  if (head.startsWith('GIF8')) return { width: u16le(head, 6), height: u16le(head, 8) };
  return null;
}
