import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { serveFolder, type StaticServer } from '../support/static-server';
import { PAGE_DIR } from '../support/paths';

let server: StaticServer;
let browser: Browser;
let page: Page;

beforeAll(async () => {
  server = await serveFolder(PAGE_DIR);
  browser = await launchChromium();
  page = await browser.newPage();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

const blockDisplays = (p: Page) =>
  p.$$eval('#root > div', (blocks) => blocks.map((b) => (b as HTMLElement).style.display));

describe('page shell in Chromium', () => {
  it('starts on the decoration block, light, and stores the theme', async () => {
    await page.goto(server.url);
    await page.waitForSelector('#root > div');
    expect(await blockDisplays(page)).toEqual(['block', 'none', 'none']);
    expect(await page.getAttribute('html', 'data-theme')).toBe('light');
    expect(await page.evaluate(() => localStorage.getItem('decoration-theme'))).toBe('light');
  });

  it('switches modes without unmounting any block', async () => {
    await page.goto(server.url);
    await page.waitForSelector('#root > div');
    const marked = await page.evaluate(() => {
      const blocks = [...document.querySelectorAll('#root > div > *')];
      blocks.forEach((b, i) => ((b as HTMLElement).dataset.probe = String(i)));
      return blocks.length;
    });
    expect(marked).toBe(3);
    await page.click('text=▦ Photos d’identité');
    expect(await blockDisplays(page)).toEqual(['none', 'block', 'none']);
    await page.click('.identity-back >> nth=1');
    expect(await blockDisplays(page)).toEqual(['none', 'none', 'block']);
    await page.click('.wedding-app nav button >> nth=0');
    expect(await blockDisplays(page)).toEqual(['block', 'none', 'none']);
    const probes = await page.$$eval('#root > div > *', (els) => els.map((e) => (e as HTMLElement).dataset.probe));
    expect(probes).toEqual(['0', '1', '2']);
  });

  it('starts dark with the attribute already set when the first render reaches the page', async () => {
    const fresh = await browser.newPage();
    try {
      // Seen from the moment the root gets its first block, before any later task or paint.
      await fresh.addInitScript(() => {
        localStorage.setItem('decoration-theme', 'dark');
        new MutationObserver((_, observer) => {
          if (!document.querySelector('#root > div')) return;
          (window as unknown as { firstTheme: string | null }).firstTheme = document.documentElement.getAttribute('data-theme');
          observer.disconnect();
        }).observe(document, { childList: true, subtree: true });
      });
      await fresh.goto(server.url);
      await fresh.waitForSelector('#root > div');
      expect(await fresh.evaluate(() => (window as unknown as { firstTheme: string | null }).firstTheme)).toBe('dark');
    } finally {
      await fresh.close();
    }
  });

  it('flips the theme with the decoration button and keeps it across a reload', async () => {
    await page.goto(server.url);
    await page.click('button[title="Mode clair ou sombre"]');
    expect(await page.getAttribute('html', 'data-theme')).toBe('dark');
    expect(await page.textContent('button[title="Mode clair ou sombre"]')).toBe('☀ Jour');
    await page.reload();
    await page.waitForSelector('#root > div');
    expect(await page.getAttribute('html', 'data-theme')).toBe('dark');
    await page.evaluate(() => localStorage.setItem('decoration-theme', 'DARK'));
    await page.reload();
    await page.waitForSelector('#root > div');
    expect(await page.getAttribute('html', 'data-theme')).toBe('light');
    expect(await page.evaluate(() => localStorage.getItem('decoration-theme'))).toBe('light');
  });
});
