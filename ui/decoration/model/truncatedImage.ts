// Whether a PNG or JPEG data URL stops before its image's end. The engines decode such a file
// without complaint and show its missing part blank, so it is refused as an image that cannot be
// opened. Other formats, and files whose layout cannot be walked, are left to the decoder.

function bytesOf(dataUrl: string): string | null {
  const comma = dataUrl.indexOf(',');
  if (comma < 0 || !dataUrl.slice(0, comma).endsWith(';base64')) return null;
  try {
    return atob(dataUrl.slice(comma + 1));
  } catch {
    return null;
  }
}

const u16 = (s: string, p: number) => (s.charCodeAt(p) << 8) | s.charCodeAt(p + 1);
const u32 = (s: string, p: number) => u16(s, p) * 65536 + u16(s, p + 2);

/** Chunks from the signature on; complete once IEND is whole. */
function pngTruncated(s: string): boolean {
  let p = 8;
  while (p + 12 <= s.length) {
    const end = p + 12 + u32(s, p);
    if (end > s.length) return true;
    if (s.slice(p + 4, p + 8) === 'IEND') return false;
    p = end;
  }
  return true;
}

/**
 * Segments from the start of image to the first scan, then an end-of-image marker after it (the
 * scan's own data never holds one; a thumbnail's lies before the scan).
 */
function jpegTruncated(s: string): boolean {
  let p = 2;
  while (p + 2 <= s.length) {
    if (s.charCodeAt(p) !== 0xff) return false;
    const marker = s.charCodeAt(p + 1);
    if (marker === 0xff) {
      p += 1;
    } else if (marker === 0xd9) {
      return false;
    } else if (marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      p += 2;
    } else {
      if (p + 4 > s.length) return true;
      const next = p + 2 + u16(s, p + 2);
      if (next > s.length) return true;
      if (marker === 0xda) return s.indexOf('\xff\xd9', next) < 0;
      p = next;
    }
  }
  return true;
}

export function isTruncatedImage(dataUrl: string): boolean {
  const s = bytesOf(dataUrl);
  if (s === null) return false;
  if (s.startsWith('\x89PNG\r\n\x1a\n')) return pngTruncated(s);
  if (s.startsWith('\xff\xd8')) return jpegTruncated(s);
  return false;
}
