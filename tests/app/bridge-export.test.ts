// The export service running in the real host's page, through the real save path: the scripted
// dialog answers a path, the bridge writes the file, and the file on disk is parsed.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';
import { serveModules, type ModuleServer } from '../support/vite-server';
import { readJpeg, readPdf, readPng, readWebp } from '../support/image-files';

let host: BridgeHost;
let server: ModuleServer;
const HARNESS = '/tests/e2e/pages/export-harness.ts';

beforeAll(async () => {
  server = await serveModules(true);
  // The page loads nothing from outside the program; the test build lets it import the
  // harness from this one server.
  host = await startBridgeHost(server.url);
  await host.session.command('POST', '/timeouts', { script: 120_000 });
});
afterAll(async () => {
  await host?.close();
  await server?.close();
});

async function exportTo(file: string, format: string, mmW: number, mmH: number) {
  const chosen = join(host.dir, file);
  host.answerDialogs(chosen);
  const r = await host.session.executeAsync<{ saved: boolean; calls: unknown[]; width: number; height: number }>(
    `const [url, format, mmW, mmH] = args;
     return (await import(url)).exportPage(format, mmW, mmH, 'export-hote');`,
    [server.url + HARNESS, format, mmW, mmH],
  );
  expect(r.saved).toBe(true);
  expect(r.calls).toEqual([]); // the real bridge, not the stand-in
  return { bytes: new Uint8Array(readFileSync(chosen)), dialog: host.lastDialog(), ...r };
}

describe('an export written by the real host', () => {
  it('PNG carries its 300 DPI pHYs', async () => {
    const { bytes, dialog } = await exportTo('export.png', 'png', 60, 40);
    expect(dialog).toMatchObject({ fileName: 'export-hote.png', filters: [{ name: 'Image', pattern: '*.png' }], defaultExtension: 'png' });
    const png = readPng(bytes);
    expect([png.width, png.height]).toEqual([709, 472]);
    expect(png.phys).toEqual({ x: 11811, y: 11811, unit: 1, offset: 33 });
  });

  it('JPEG carries JFIF 300 × 300 dots per inch', async () => {
    const { bytes, dialog } = await exportTo('export.jpg', 'jpeg', 40, 60);
    expect(dialog.filters).toEqual([{ name: 'Image', pattern: '*.jpg' }]);
    expect(readJpeg(bytes)).toMatchObject({ width: 472, height: 709, jfif: { units: 1, x: 300, y: 300 } });
  });

  it('WebP is a WebP file, though the engine encodes PNG for it', async () => {
    const { bytes } = await exportTo('export.webp', 'webp', 60, 40);
    expect(readWebp(bytes)).toMatchObject({ riff: true, width: 709, height: 472 });
  });

  it('PDF is one page of the paper size holding one JPEG', async () => {
    const { bytes, dialog, width, height } = await exportTo('export.pdf', 'pdf', 297, 210);
    expect(dialog.filters).toEqual([{ name: 'Document PDF', pattern: '*.pdf' }]);
    const pdf = readPdf(bytes);
    expect(pdf.pages).toBe(1);
    const [, , x1, y1] = pdf.mediaBoxes[0];
    expect(x1).toBeCloseTo((297 / 25.4) * 72, 1);
    expect(y1).toBeCloseTo((210 / 25.4) * 72, 1);
    expect(pdf.images).toEqual([{ filter: 'DCTDecode', width, height }]);
  });
});
