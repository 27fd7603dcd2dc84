import { describe, expect, it } from 'vitest';
import { crc32 } from './crc32';
import { stampPrintDpi } from './printDpi';

const PHYS = [0x00, 0x00, 0x00, 0x09, 0x70, 0x48, 0x59, 0x73, 0x00, 0x00, 0x2e, 0x23, 0x00, 0x00, 0x2e, 0x23, 0x01, 0x78, 0xa5, 0x3f, 0x76];

function chunk(type: string, data: number[]): number[] {
  const body = [...new TextEncoder().encode(type), ...data];
  const be = (n: number) => [n >>> 24, (n >>> 16) & 255, (n >>> 8) & 255, n & 255];
  return [...be(data.length), ...body, ...be(crc32(Uint8Array.from(body)))];
}

// A 1×1 PNG laid out as an encoder writes it: signature, IHDR, IDAT, IEND.
const PNG = Uint8Array.from([
  0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a,
  ...chunk('IHDR', [0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0]),
  ...chunk('IDAT', [0x78, 0x9c, 0x63, 0x60, 0, 0, 0, 5, 0, 1]),
  ...chunk('IEND', []),
]);

const segment = (marker: number, payload: number[]) => [0xff, marker, (payload.length + 2) >> 8, (payload.length + 2) & 255, ...payload];
const JFIF = [0x4a, 0x46, 0x49, 0x46, 0x00, 1, 1, 0, 0, 1, 0, 1, 0, 0]; // units 0, density 1:1
const EXIF = [0x45, 0x78, 0x69, 0x66, 0, 0, ...new Array(20).fill(0x11)];
const TABLES = [...segment(0xdb, new Array(65).fill(0x22)), 0xff, 0xd9];
const jpeg = (...segments: number[][]) => Uint8Array.from([0xff, 0xd8, ...segments.flat(), ...TABLES]);

function differingOffsets(a: Uint8Array, b: Uint8Array): number[] {
  const out: number[] = [];
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) out.push(i);
  return out;
}

describe('stampPrintDpi on PNG', () => {
  it('puts the 300-DPI pHYs chunk right after IHDR and leaves the rest as it was', () => {
    const out = stampPrintDpi(PNG, 'image/png');
    expect(out.length).toBe(PNG.length + 21);
    expect([...out.subarray(33, 54)]).toEqual(PHYS);
    expect(out.subarray(0, 33)).toEqual(PNG.subarray(0, 33));
    expect(out.subarray(54)).toEqual(PNG.subarray(33));
    expect(new TextDecoder().decode(out.subarray(58, 62))).toBe('IDAT');
  });

  it('stays within a truncated input', () => {
    const out = stampPrintDpi(PNG.subarray(0, 20), 'image/png');
    expect(out.length).toBe(41);
    expect([...out.subarray(20)]).toEqual(PHYS);
  });
});

describe('stampPrintDpi on a file stamped already (by the encoding worker)', () => {
  it.each([
    ['PNG', stampPrintDpi(PNG, 'image/png'), 'image/png'],
    ['JPEG', stampPrintDpi(jpeg(segment(0xe0, JFIF)), 'image/jpeg'), 'image/jpeg'],
  ])('%s comes back as it was, not stamped twice', (_name, once, type) => {
    expect(stampPrintDpi(once, type)).toBe(once);
  });

  it('a PNG stating another density after IHDR still gets the 300-DPI chunk', () => {
    const other = Uint8Array.from(PHYS);
    other[11] = 0x10; // another density: its CRC no longer matters here, only that it differs
    const input = Uint8Array.from([...PNG.subarray(0, 33), ...other, ...PNG.subarray(33)]);
    const out = stampPrintDpi(input, 'image/png');
    expect(out.length).toBe(input.length + 21);
    expect([...out.subarray(33, 54)]).toEqual(PHYS);
  });
});

describe('stampPrintDpi on JPEG', () => {
  it.each([
    ['JFIF first', jpeg(segment(0xe0, JFIF)), 6],
    ['JFIF after an Exif segment', jpeg(segment(0xe1, EXIF), segment(0xe0, JFIF)), 6 + 4 + EXIF.length],
  ])('%s: units 1 and 300 × 300, same length, at most five bytes differ', (_name, input, p) => {
    const out = stampPrintDpi(input, 'image/jpeg');
    expect(out.length).toBe(input.length);
    expect(out[p + 7]).toBe(1);
    expect([...out.subarray(p + 8, p + 12)]).toEqual([0x01, 0x2c, 0x01, 0x2c]);
    expect(differingOffsets(input, out).length).toBeLessThanOrEqual(5);
    expect(input[p + 7]).toBe(0); // the input itself is not touched
  });

  it.each([
    ['no JFIF segment', jpeg(segment(0xe1, EXIF))],
    ['an APP0 that is not JFIF', jpeg(segment(0xe0, [0x4a, 0x46, 0x58, 0x58, 0, ...new Array(12).fill(0)]))],
    ['no start of image', Uint8Array.from([0x00, 0xd8, ...segment(0xe0, JFIF), ...TABLES])],
    ['a segment length below 2 before the JFIF', jpeg([0xff, 0xe1, 0x00, 0x01, ...new Array(20).fill(0)], segment(0xe0, JFIF))],
    ['fill bytes before the first marker', Uint8Array.from([0xff, 0xd8, 0x00, ...segment(0xe0, JFIF), ...TABLES])],
    ['JFIF cut short at the end of the file', Uint8Array.from([0xff, 0xd8, ...segment(0xe0, JFIF)]).subarray(0, 18)],
    ['a segment length pointing past the end', jpeg([0xff, 0xe1, 0xff, 0xf0, ...new Array(20).fill(0)])],
    ['only the start of image', Uint8Array.of(0xff, 0xd8)],
  ])('%s: returned unchanged', (_name, input) => {
    const copy = input.slice();
    const out = stampPrintDpi(input, 'image/jpeg');
    expect(out).toBe(input);
    expect(out).toEqual(copy);
  });
});

describe('stampPrintDpi on other types', () => {
  it.each([
    ['image/webp', Uint8Array.from([...new TextEncoder().encode('RIFF'), 4, 0, 0, 0, ...new TextEncoder().encode('WEBP')])],
    ['application/pdf', new TextEncoder().encode('%PDF-1.3')],
    ['image/jpeg', new Uint8Array(0)],
  ])('%s is returned as it came', (type, input) => {
    expect(stampPrintDpi(input, type)).toBe(input);
  });
});
