import { mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { build } from 'vite';
import type { Browser } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { REPO_ROOT } from '../support/paths';
import { serveFolder, type StaticServer } from '../support/static-server';
import { WebDriverSession } from '../support/webdriver';

// The production build must carry the encoder's worker and libwebp's .wasm as assets (they are
// embedded in the program with the rest of the page) and they must work from there.
let outDir: string;
let server: StaticServer;
let browser: Browser;
let webkit: WebDriverSession;

beforeAll(async () => {
  outDir = await mkdtemp(join(tmpdir(), 'kadrelle-export-build-'));
  await build({
    configFile: join(REPO_ROOT, 'vite.config.ts'),
    root: join(REPO_ROOT, 'tests/e2e/pages/export-build'),
    logLevel: 'error',
    build: { outDir, emptyOutDir: true },
  });
  server = await serveFolder(outDir);
  browser = await launchChromium();
  webkit = await WebDriverSession.miniBrowser();
}, 120_000);

afterAll(async () => {
  await webkit?.close();
  await browser?.close();
  await server?.close();
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

// Exports a small canvas as WebP through a stand-in bridge and answers the file's first 16 bytes.
const EXPORT_WEBP = `
  const c = document.createElement('canvas');
  c.width = 300; c.height = 200;
  const x = c.getContext('2d');
  x.fillStyle = '#c33'; x.fillRect(0, 0, 300, 200);
  let written;
  window.__KADRELLE_HOST__ = true;
  window.__KADRELLE_BRIDGE__ = { invoke: async (cmd, args) => {
    if (cmd === 'plugin:fs|write_file') written = new Uint8Array(args);
    return cmd === 'plugin:dialog|save' ? '/tmp/a.webp' : null;
  } };
  const saved = await window.exportService.exportCanvas({ canvas: c, format: 'webp', mmW: 25.4, mmH: 16.9,
    baseName: 'b', pdfQuality: 0.9, imageQuality: 0.9 });
  return [saved, String.fromCharCode(...written.subarray(0, 4)), String.fromCharCode(...written.subarray(8, 12))];`;

describe('export service in the production build', () => {
  it('emits the worker and both libwebp modules as assets', async () => {
    const files = await readdir(join(outDir, 'assets'));
    expect(files.some((f) => /^encodeWorker-.*\.js$/.test(f))).toBe(true);
    expect(files.filter((f) => f.endsWith('.wasm'))).toHaveLength(2);
  });

  it('writes WebP from the built assets in WebKitGTK', async () => {
    await webkit.navigate(server.url);
    await webkit.waitFor('window.exportService');
    expect(await webkit.executeAsync(EXPORT_WEBP)).toEqual([true, 'RIFF', 'WEBP']);
  });

  it('writes WebP from the built assets in Chromium', async () => {
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.waitForFunction('window.exportService');
    expect(await page.evaluate(`(async () => {${EXPORT_WEBP}})()`)).toEqual([true, 'RIFF', 'WEBP']);
    await page.close();
  });
});
