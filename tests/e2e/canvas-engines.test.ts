import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { serveModules, type ModuleServer } from '../support/vite-server';
import { WebDriverSession } from '../support/webdriver';

// Engine facts the drawing code relies on, checked in both engines.
let server: ModuleServer;
let browser: Browser;
let webkit: WebDriverSession;

beforeAll(async () => {
  server = await serveModules();
  browser = await launchChromium();
  webkit = await WebDriverSession.miniBrowser();
});

afterAll(async () => {
  await webkit?.close();
  await browser?.close();
  await server?.close();
});

const probe = `
  const c = document.createElement('canvas');
  c.width = 4; c.height = 4;
  const ctx = c.getContext('2d');
  ctx.beginPath(); ctx.rect(0, 0, 4, 4); ctx.rect(1, 1, 2, 2);
  ctx.fillStyle = '#ff0000'; ctx.fill('evenodd');
  const d = ctx.getImageData(0, 0, 4, 4).data;
  return [d[3], d[(1 * 4 + 1) * 4 + 3]];`;

describe('canvas basics in both engines', () => {
  it('even-odd fill leaves the inner square empty in Chromium', async () => {
    const page = await browser.newPage();
    await page.goto(`${server.url}/tests/e2e/pages/blank.html`);
    expect(await page.evaluate(`(() => {${probe}})()`)).toEqual([255, 0]);
    await page.close();
  });

  it('even-odd fill leaves the inner square empty in WebKitGTK', async () => {
    await webkit.navigate(`${server.url}/tests/e2e/pages/blank.html`);
    expect(await webkit.execute(probe)).toEqual([255, 0]);
  });
});
