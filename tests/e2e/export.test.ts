import { readFile } from 'node:fs/promises';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { serveModules, type ModuleServer } from '../support/vite-server';
import { WebDriverSession } from '../support/webdriver';
import { readJpeg, readPdf, readPng, readWebp } from '../support/image-files';

// The export service in both engines, through a stand-in for the host's bridge (the bytes that
// would reach `plugin:fs|write_file`), and as a real download in Chromium.
let server: ModuleServer;
let browser: Browser;
let page: Page;
let webkit: WebDriverSession;

const HARNESS = '/tests/e2e/pages/export-harness.ts';

beforeAll(async () => {
  server = await serveModules();
  browser = await launchChromium();
  page = await browser.newPage({ acceptDownloads: true });
  await page.goto(`${server.url}/tests/e2e/pages/blank.html`);
  webkit = await WebDriverSession.miniBrowser();
  await webkit.navigate(`${server.url}/tests/e2e/pages/blank.html`);
  await webkit.command('POST', '/timeouts', { script: 120_000 });
});

afterAll(async () => {
  await webkit?.close();
  await browser?.close();
  await server?.close();
});

type Harness = (fn: string, ...args: unknown[]) => Promise<any>;

const engines: [string, Harness][] = [
  [
    'Chromium',
    // A text, so that the test runner does not rewrite the page's import().
    (fn, ...args) =>
      page.evaluate(`import(${JSON.stringify(HARNESS)}).then((h) => h[${JSON.stringify(fn)}](...${JSON.stringify(args)}))`),
  ],
  [
    'WebKitGTK',
    (fn, ...args) =>
      webkit.executeAsync(`return (await import(arguments[0]))[arguments[1]](...arguments[2]);`, [HARNESS, fn, args]),
  ],
];

const bytesOf = (b64: string) => new Uint8Array(Buffer.from(b64, 'base64'));
const points = (mm: number) => (mm / 25.4) * 72;

function writtenFile(result: { saved: boolean; calls: { cmd: string; args: any; headers?: any; body?: string }[] }) {
  expect(result.saved).toBe(true);
  expect(result.calls.map((c) => c.cmd)).toEqual(['plugin:dialog|save', 'plugin:fs|write_file']);
  const [dialog, write] = result.calls;
  return { options: dialog.args.options, headers: write.headers, bytes: bytesOf(write.body!) };
}

describe.each(engines)('export through the host bridge in %s', (_engine, harness) => {
  beforeAll(() => harness('installFakeHost', { chosen: '/home/ny/Images/export été.bin' }));

  it('PNG: 300 DPI pHYs right after IHDR, print size, filter "Image" png', async () => {
    const r = await harness('exportPage', 'png', 60, 40, 'lumivet-image-2026-02-28');
    const { options, headers, bytes } = writtenFile(r);
    expect(options).toEqual({ defaultPath: 'lumivet-image-2026-02-28.png', filters: [{ name: 'Image', extensions: ['png'] }] });
    expect(headers).toEqual({ path: '%2Fhome%2Fny%2FImages%2Fexport%20%C3%A9t%C3%A9.bin', options: 'undefined' });
    const png = readPng(bytes);
    expect([png.width, png.height]).toEqual([709, 472]);
    expect(png.phys).toEqual({ x: 11811, y: 11811, unit: 1, offset: 33 });
    expect(png.chunks.filter((c) => c === 'pHYs')).toHaveLength(1);
  });

  it('JPEG: JFIF first with units 1 and 300 × 300, offered as .jpg', async () => {
    const r = await harness('exportPage', 'jpeg', 40, 60);
    const { options, bytes } = writtenFile(r);
    expect(options.defaultPath).toBe('essai.jpg');
    expect(options.filters).toEqual([{ name: 'Image', extensions: ['jpg'] }]);
    const jpeg = readJpeg(bytes);
    expect(jpeg).toMatchObject({ width: 472, height: 709, firstSegment: 0xe0, jfif: { units: 1, x: 300, y: 300 } });
  });

  it('WebP: a real RIFF/WEBP file of the print size', async () => {
    const r = await harness('exportPage', 'webp', 60, 40);
    const { options, bytes } = writtenFile(r);
    expect(options.defaultPath).toBe('essai.webp');
    expect(readWebp(bytes)).toEqual({ riff: true, format: 'VP8 ', width: 709, height: 472 });
  });

  it.each(['image/png', 'image/jpeg', 'image/webp'])('%s is encoded in a worker, in the type asked for', async (type) => {
    expect(await harness('encodeOffThread', type, 320, 200)).toBe(type);
  });

  it.each([
    ['image/png', 0],
    ['image/jpeg', 8],
    ['image/webp', 8],
  ])('%s decodes back to the canvas’s colours', async (type, tolerance) => {
    expect(await harness('roundTrip', type)).toBeLessThanOrEqual(tolerance);
  });

  it('a canvas taller than one strip arrives whole and in order', async () => {
    expect(await harness('tallPngMismatches')).toBe(0);
  });

  it('exports running side by side, while the page draws, each write their own picture', async () => {
    const files = await harness('concurrentExports');
    expect(files.map((f: { file: string }) => f.file)).toEqual(['/tmp/tall.png', '/tmp/wide.jpg', '/tmp/small.png', '/tmp/banded.jpg']);
    const [tall, wide, small, banded] = files;
    expect(tall).toMatchObject({ width: 301, height: 1203, worst: 0 });
    expect(small).toMatchObject({ width: 97, height: 71, worst: 0 });
    // JPEG: close on average; another picture's pixels would be tens of levels off.
    expect(wide.width).toBe(1400);
    expect(wide.mean).toBeLessThan(4);
    expect(banded).toMatchObject({ width: 900, height: 2100 });
    expect(banded.mean).toBeLessThan(4);
  });

  it.each([
    ['opaque, last band shorter', 1203, 2500, false],
    ['with alpha, width not a whole MCU', 1001, 2400, true],
  ])('JPEG in bands (%s) decodes to the same pixels as one encode of the whole', async (_name, width, height, alpha) => {
    const r = await harness('jpegBandsAgainstWhole', width, height, alpha);
    expect(r).toMatchObject({ joined: true, width, height, worst: 0 });
    // The shared tables fit the whole as one encode's do: the restart markers add next to nothing.
    expect(r.sizes[0] / r.sizes[1]).toBeLessThan(1.01);
  });

  it('WebP on the main-thread route is WebP too', async () => {
    const r = await harness('encodeOnMain', 'image/webp', 64, 48);
    expect(r.type).toBe('image/webp');
    expect(readWebp(bytesOf(r.body))).toMatchObject({ riff: true, width: 64, height: 48 });
  });

  it.each([
    ['A4 landscape', 297, 210, 'landscape'],
    ['square', 50, 50, 'portrait'],
  ])('PDF %s: one page of exactly mmW × mmH holding one JPEG', async (_name, mmW, mmH) => {
    const r = await harness('exportPage', 'pdf', mmW, mmH, 'faire-part-mariage-2026-02-28');
    const { options, bytes } = writtenFile(r);
    expect(options).toEqual({ defaultPath: 'faire-part-mariage-2026-02-28.pdf', filters: [{ name: 'Document PDF', extensions: ['pdf'] }] });
    const pdf = readPdf(bytes);
    expect(pdf.pages).toBe(1);
    expect(pdf.mediaBoxes).toHaveLength(1);
    const [x0, y0, x1, y1] = pdf.mediaBoxes[0];
    expect([x0, y0]).toEqual([0, 0]);
    expect(x1).toBeCloseTo(points(mmW), 1);
    expect(y1).toBeCloseTo(points(mmH), 1);
    expect(pdf.images).toEqual([{ filter: 'DCTDecode', width: r.width, height: r.height }]);
  });
});

describe.each(engines)('invokeHost against a stand-in bridge in %s', (_engine, harness) => {
  it('a cancelled dialog answers false and writes nothing', async () => {
    await harness('installFakeHost', { chosen: null });
    const r = await harness('saveThroughHost', 'projet.json', 'application/json');
    expect(r.outcome).toBe(false);
    expect(r.calls.map((c: { cmd: string }) => c.cmd)).toEqual(['plugin:dialog|save']);
    expect(r.calls[0].args.options.filters).toEqual([{ name: 'Projet Zelmoran', extensions: ['json'] }]);
  });

  it('a refused key rejects with the host’s text', async () => {
    const text = 'Command plugin:dialog|message not allowed by ACL';
    await harness('installFakeHost', { chosen: null, refused: { 'plugin:dialog|message': text } });
    expect(await harness('invokeRefused', 'plugin:dialog|message')).toEqual({ rejected: text });
  });

  it('a refused write rejects the save with the host’s text', async () => {
    const text = 'forbidden path: /etc/passwd';
    await harness('installFakeHost', { chosen: '/etc/passwd', refused: { 'plugin:fs|write_file': text } });
    expect((await harness('saveThroughHost', 'a.png', 'image/png')).outcome).toEqual({ rejected: text });
  });
});

describe('export as a download in Chromium', () => {
  const harness = engines[0][1];

  it.each([
    ['png', 'lumivet-image-2026-02-28.png'],
    ['jpeg', 'lumivet-image-2026-02-28.jpg'],
    ['webp', 'lumivet-image-2026-02-28.webp'],
    ['pdf', 'lumivet-image-2026-02-28.pdf'],
  ])('%s is offered as %s', async (format, fileName) => {
    await harness('removeFakeHost');
    const [download, result] = await Promise.all([
      page.waitForEvent('download'),
      harness('exportPage', format, 30, 20, 'lumivet-image-2026-02-28'),
    ]);
    expect(result.saved).toBe(true);
    expect(download.suggestedFilename()).toBe(fileName);
    const bytes = new Uint8Array(await readFile((await download.path())!));
    if (format === 'png') expect(readPng(bytes).phys).toMatchObject({ x: 11811, unit: 1 });
    if (format === 'jpeg') expect(readJpeg(bytes).jfif).toEqual({ units: 1, x: 300, y: 300 });
    if (format === 'webp') expect(readWebp(bytes).riff).toBe(true);
    if (format === 'pdf') expect(readPdf(bytes).images).toHaveLength(1);
  });
});
