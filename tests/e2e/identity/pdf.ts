// Reading an exported sheet back with poppler: the page size from pdfinfo, the pixels from
// pdftoppm at 300 DPI (a binary PPM, simple to read).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export interface Raster {
  width: number;
  height: number;
  /** RGB at a point in millimetres. */
  at(mmX: number, mmY: number): [number, number, number];
}

export function pdfPageSize(pdf: Uint8Array): string {
  const dir = mkdtempSync(join(tmpdir(), 'kadrelle-pdf-'));
  try {
    writeFileSync(join(dir, 'sheet.pdf'), pdf);
    return /Page size:\s*(.*)/.exec(execFileSync('pdfinfo', [join(dir, 'sheet.pdf')], { encoding: 'utf8' }))![1].trim();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export function rasterAt300(pdf: Uint8Array): Raster {
  const dir = mkdtempSync(join(tmpdir(), 'kadrelle-pdf-'));
  try {
    writeFileSync(join(dir, 'sheet.pdf'), pdf);
    execFileSync('pdftoppm', ['-r', '300', '-singlefile', join(dir, 'sheet.pdf'), join(dir, 'page')]);
    const ppm = readFileSync(join(dir, 'page.ppm'));
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 40).toString('latin1'))!;
    const width = Number(header[1]);
    const height = Number(header[2]);
    const start = header[0].length;
    const k = 300 / 25.4;
    return {
      width,
      height,
      at(mmX, mmY) {
        const i = start + (Math.floor(mmY * k) * width + Math.floor(mmX * k)) * 3;
        return [ppm[i], ppm[i + 1], ppm[i + 2]];
      },
    };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
