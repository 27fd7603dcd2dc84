import { describe, expect, it } from 'vitest';
import { buildPdf } from './pdfDocument';
import { readPdf } from '../../tests/support/image-files';

// The smallest JPEG header the PDF writer reads: start of image, JFIF, a baseline frame of 3 × 2.
const JPEG = Uint8Array.from([
  0xff, 0xd8,
  0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x01, 0x01, 0x2c, 0x01, 0x2c, 0x00, 0x00,
  0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x03, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01,
  0xff, 0xd9,
]);

const points = (mm: number) => (mm / 25.4) * 72;

describe('buildPdf', () => {
  it.each([
    ['A4 landscape', 297, 210],
    ['A4 portrait', 210, 297],
    ['square', 50, 50],
    ['10 × 15 cm', 100, 150],
  ])('%s: one page of exactly mmW × mmH holding the JPEG as it is', (_name, mmW, mmH) => {
    const bytes = buildPdf(JPEG, mmW, mmH);
    const pdf = readPdf(bytes);
    expect(pdf.pages).toBe(1);
    const [, , w, h] = pdf.mediaBoxes[0];
    expect(w).toBeCloseTo(points(mmW), 1);
    expect(h).toBeCloseTo(points(mmH), 1);
    expect(pdf.images).toEqual([{ filter: 'DCTDecode', width: 3, height: 2 }]);
    expect(Buffer.from(bytes).includes(Buffer.from(JPEG))).toBe(true);
  });
});
