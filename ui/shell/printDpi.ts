import { crc32 } from './crc32';
import { pngPixelsPerMetre, printDpi } from './printSize';

const IHDR_END = 33; // 8-byte signature + IHDR (4 length, 4 type, 13 data, 4 CRC)

function physChunk(): Uint8Array {
  const chunk = new Uint8Array(21);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, 9);
  chunk.set([0x70, 0x48, 0x59, 0x73], 4); // "pHYs"
  view.setUint32(8, pngPixelsPerMetre);
  view.setUint32(12, pngPixelsPerMetre);
  chunk[16] = 1; // metre
  view.setUint32(17, crc32(chunk.subarray(4, 17)));
  return chunk;
}

export const PNG_PHYS_CHUNK = physChunk();

/** Whether this very chunk already follows IHDR (the encoding worker stamps the files it makes). */
function hasPrintPhys(bytes: Uint8Array): boolean {
  if (bytes.length < IHDR_END + PNG_PHYS_CHUNK.length) return false;
  for (let i = 0; i < PNG_PHYS_CHUNK.length; i++) if (bytes[IHDR_END + i] !== PNG_PHYS_CHUNK[i]) return false;
  return true;
}

function isJfifApp0(bytes: Uint8Array, p: number): boolean {
  return (
    bytes[p + 1] === 0xe0 &&
    bytes[p + 4] === 0x4a && // J
    bytes[p + 5] === 0x46 && // F
    bytes[p + 6] === 0x49 && // I
    bytes[p + 7] === 0x46 && // F
    bytes[p + 8] === 0x00
  );
}

function stampJpeg(bytes: Uint8Array): Uint8Array {
  let p = 2;
  // p + 16 < length keeps every byte read or patched below inside the file.
  while (p + 16 < bytes.length && bytes[p] === 0xff) {
    if (isJfifApp0(bytes, p)) {
      const density = (at: number) => (bytes[at] << 8) | bytes[at + 1];
      if (bytes[p + 11] === 1 && density(p + 12) === printDpi && density(p + 14) === printDpi) return bytes; // stamped already
      const out = bytes.slice();
      out[p + 11] = 1; // dots per inch
      out[p + 12] = printDpi >> 8;
      out[p + 13] = printDpi & 0xff;
      out[p + 14] = printDpi >> 8;
      out[p + 15] = printDpi & 0xff;
      return out;
    }
    const length = (bytes[p + 2] << 8) | bytes[p + 3];
    if (length < 2) break;
    p += length + 2;
  }
  return bytes;
}

/**
 * Marks an encoded file as 300 DPI where its type allows: a pHYs chunk right after IHDR for PNG
 * (the encoders write none), the JFIF density for JPEG. Anything else, and a file that states
 * 300 DPI there already, comes back as it was.
 */
export function stampPrintDpi(bytes: Uint8Array, type: string): Uint8Array {
  if (type === 'image/png') {
    if (hasPrintPhys(bytes)) return bytes;
    const head = bytes.subarray(0, IHDR_END);
    const out = new Uint8Array(bytes.length + PNG_PHYS_CHUNK.length);
    out.set(head, 0);
    out.set(PNG_PHYS_CHUNK, head.length);
    out.set(bytes.subarray(head.length), head.length + PNG_PHYS_CHUNK.length);
    return out;
  }
  if (type === 'image/jpeg' && bytes[0] === 0xff && bytes[1] === 0xd8) return stampJpeg(bytes);
  return bytes;
}
