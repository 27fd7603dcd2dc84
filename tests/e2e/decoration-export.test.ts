import { execFileSync } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Download, Page } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { serveModules, type ModuleServer } from '../support/vite-server';

// The decoration's export as a download in Chromium, each file checked by the system's readers.
// Through the real host's save dialog it is checked with the screen, which owns the button.
const HARNESS = '/tests/e2e/decoration/export-harness.ts';
let server: ModuleServer;
let browser: Browser;
let page: Page;
let dir: string;

beforeAll(async () => {
  server = await serveModules();
  browser = await launchChromium();
  page = await browser.newPage({ acceptDownloads: true });
  await page.goto(`${server.url}/tests/e2e/pages/blank.html`);
  dir = await mkdtemp(join(tmpdir(), 'kadrelle-deco-export-'));
}, 120_000);

afterAll(async () => {
  await browser?.close();
  await server?.close();
  if (dir) await rm(dir, { recursive: true, force: true });
});

interface Outcome {
  status: string;
  busy: boolean[];
  alerts: string[];
  firstSource?: string;
}

const photoPage = {
  background: '#f7f1e9',
  items: [{ id: 'p', kind: 'image', role: 'photo', src: '@photo', x: 100, y: 100, w: 800, h: 600, rotation: 5, opacity: 1 }],
  frameLayers: [{ id: 'a', asset: 'custom', source: '@bands', thickness: 1, color: '#a65d7e', strokeMm: 3 }],
};

async function exported(format: string, doc: object): Promise<{ outcome: Outcome; download: Download; path: string }> {
  const downloaded = page.waitForEvent('download', { timeout: 60_000 });
  const outcome = (await page.evaluate(
    `import(${JSON.stringify(HARNESS)}).then((h) => h.exportPage(${JSON.stringify(format)}, ${JSON.stringify(doc)}))`,
  )) as Outcome;
  const download = await downloaded;
  const path = join(dir, download.suggestedFilename());
  await download.saveAs(path);
  return { outcome, download, path };
}

const run = (cmd: string, ...args: string[]) => execFileSync(cmd, args, { encoding: 'utf8' }).trim();
const today = () => new Date().toISOString().slice(0, 10);

describe('decoration export as a download in Chromium', () => {
  it('PNG: "lumivet-image-<date>.png", 2480 × 3508 at 118.11 pixels per centimetre', async () => {
    const { outcome, download, path } = await exported('png', photoPage);
    expect(download.suggestedFilename()).toBe(`lumivet-image-${today()}.png`);
    const [w, h, x, y, units] = run('identify', '-format', '%w %h %x %y %U', path).split(' ');
    expect([w, h, (+x).toFixed(2), (+y).toFixed(2), units]).toEqual(['2480', '3508', '118.11', '118.11', 'PixelsPerCentimeter']);
    expect(outcome).toEqual({ status: 'Export PNG prêt : 2480 × 3508 pixels, 300 DPI.', busy: [true, false], alerts: [], firstSource: expect.any(String) });
  });

  it('JPEG: ".jpg" with 300 DPI for exiftool', async () => {
    const { outcome, download, path } = await exported('jpeg', photoPage);
    expect(download.suggestedFilename()).toBe(`lumivet-image-${today()}.jpg`);
    expect(run('exiftool', '-s3', '-XResolution', '-YResolution', '-ResolutionUnit', '-ImageSize', path).split('\n')).toEqual(['300', '300', 'inches', '2480x3508']);
    expect(outcome.status).toBe('Export JPEG prêt : 2480 × 3508 pixels, 300 DPI.');
  });

  it('WebP: a file webpinfo accepts, "WEBP" in the status', async () => {
    const { outcome, download, path } = await exported('webp', photoPage);
    expect(download.suggestedFilename()).toBe(`lumivet-image-${today()}.webp`);
    expect(run('webpinfo', '-quiet', path)).toBe('');
    expect(run('identify', '-format', '%m %w %h', path)).toBe('WEBP 2480 3508');
    expect(outcome.status).toBe('Export WEBP prêt : 2480 × 3508 pixels, 300 DPI.');
  });

  it('PDF: an A3 paysage page of 1190.55 × 841.89 pts holding one 4961 × 3508 JPEG', async () => {
    const { outcome, download, path } = await exported('pdf', { ...photoPage, page: { width: 297, height: 420, label: 'A3' }, orientation: 'paysage' });
    expect(download.suggestedFilename()).toBe(`lumivet-image-${today()}.pdf`);
    const info = run('pdfinfo', path);
    expect(info).toMatch(/^Pages:\s+1$/m);
    expect(info).toMatch(/^Page size:\s+1190\.55 x 841\.89 pts/m);
    const images = run('pdfimages', '-list', path).split('\n').slice(2).map((l) => l.trim().split(/\s+/));
    expect(images.map((c) => [c[3], c[4], c[8]])).toEqual([['4961', '3508', 'jpeg']]);
    expect(outcome.status).toBe('Export PDF prêt : 4961 × 3508 pixels, 300 DPI.');
  });

  it('a transparent page colour stays transparent in PNG and comes out black in JPEG', async () => {
    const clear = { background: 'transparent', items: [], frameLayers: [] };
    const png = await exported('png', clear);
    expect(run('identify', '-format', '%[pixel:p{1000,1500}]', png.path)).toMatch(/^(none|srgba\(0,0,0,0\))$/);
    const jpeg = await exported('jpeg', clear);
    expect(run('identify', '-format', '%[fx:int(255*maxima.r)] %[fx:int(255*maxima.g)] %[fx:int(255*maxima.b)]', jpeg.path)).toBe('0 0 0');
  });

  it('an image that cannot be decoded fails with its source, and nothing is saved', async () => {
    let downloads = 0;
    const count = () => (downloads += 1);
    page.on('download', count);
    const outcome = (await page.evaluate(
      `import(${JSON.stringify(HARNESS)}).then((h) => h.exportPage('png', ${JSON.stringify({ ...photoPage, items: [{ ...photoPage.items[0], src: '@broken' }] })}))`,
    )) as Outcome;
    page.off('download', count);
    expect(outcome.alerts).toEqual([`MESSAGE IMPORTANT : export impossible. Error: Image introuvable : ${outcome.firstSource}`]);
    expect(outcome.firstSource).toHaveLength(80);
    expect([outcome.status, outcome.busy, downloads]).toEqual(['avant', [true, false], 0]);
  });
});
