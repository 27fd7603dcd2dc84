import { jsPDF } from 'jspdf';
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

  it('writes the same file as the writer given the whole JPEG, the JPEG in one piece', () => {
    // The header above with a quantisation table, then a scan of 300 kB.
    const table = [0xff, 0xdb, 0x00, 0x43, 0x00, ...Array.from({ length: 64 }, (_, i) => i + 1)];
    const scanHeader = [0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00];
    const scan = Array.from({ length: 300_000 }, (_, i) => (i * 7919) % 251);
    const head = [...JPEG.subarray(0, 20), ...table, ...JPEG.subarray(20, -2), ...scanHeader];
    const jpeg = new Uint8Array([...head, ...scan, 0xff, 0xd9]);
    const plain = (bytes: Uint8Array) => {
      const doc = new jsPDF({ unit: 'mm', format: [210, 297], orientation: 'portrait', compress: true });
      doc.addImage(bytes, 'JPEG', 0, 0, 210, 297);
      return new Uint8Array(doc.output('arraybuffer'));
    };
    // The date and the file identifier differ between two documents, in place and in length never.
    const comparable = (bytes: Uint8Array) =>
      Buffer.from(bytes).toString('latin1').replace(/\/CreationDate \(D:[^)]*\)/, '').replace(/\/ID \[[^\]]*\]/, '');
    const pdf = buildPdf(jpeg, 210, 297);
    expect(pdf.length).toBe(plain(jpeg).length);
    expect(comparable(pdf) === comparable(plain(jpeg))).toBe(true);
    expect(Buffer.from(pdf).includes(Buffer.from(jpeg))).toBe(true);
  });
});
