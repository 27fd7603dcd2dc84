// The built page laid out at window widths from the minimum up, in both engines: the page runs in
// an iframe of each width (its media queries follow the frame), and what is cut or pushed out is
// read back. The decoration's top bar keeps every label whole; the wedding's text lines fit
// their panel.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { PAGE_DIR, REPO_ROOT } from '../support/paths';
import { serveFolders, type StaticServer } from '../support/static-server';
import { WebDriverSession } from '../support/webdriver';

interface Layout {
  width: number;
  /** Texts of the top bar's items drawn narrower than their content. */
  cut: string[];
  /** How far the bar's content reaches past the bar. */
  overflow: number;
  /** Room between the export button and the window's right edge. */
  room: number;
  gap: number;
  /** The project name field's width (0 while it is hidden). */
  nameField: number;
  lines: number;
  /** Text lines reaching past their list, and delete buttons reaching past their line. */
  linesOver: number;
  buttonsOver: number;
  /** How far the wedding's library scrolls sideways. */
  sideways: number;
}

/** Runs in the harness page: lays the app out in a frame `width` pixels wide and reads it. */
const measure = `async (width) => {
  const frame = document.createElement('iframe');
  frame.style.cssText = 'width:' + width + 'px;height:900px;border:0;display:block';
  const loaded = new Promise((ok) => frame.addEventListener('load', ok, { once: true }));
  frame.src = '/index.html';
  document.body.append(frame);
  await loaded;
  const doc = frame.contentDocument;
  const pause = () => new Promise((ok) => setTimeout(ok, 50));
  for (let i = 0; i < 400 && !doc.querySelector('.wedding-line-list .wedding-line'); i++) await pause();
  await new Promise((ok) => frame.contentWindow.requestAnimationFrame(() => ok()));
  const bar = doc.querySelector('.topbar');
  const items = bar.querySelectorAll('.brand strong, .identity-entry, .project-name, .top-actions button');
  const cut = [...items].filter((e) => e.scrollWidth > e.clientWidth).map((e) => e.textContent.trim());
  const room = width - bar.querySelector('.export').getBoundingClientRect().right;
  const nameField = bar.querySelector('.project-name input').offsetWidth;
  [...doc.querySelectorAll('.identity-entry')].find((b) => b.textContent.includes('Faire-part')).click();
  for (let i = 0; i < 100 && doc.querySelector('.wedding-library').clientWidth === 0; i++) await pause();
  const list = doc.querySelector('.wedding-line-list');
  const edge = list.getBoundingClientRect().right + 0.5;
  const rows = [...list.querySelectorAll('.wedding-line')];
  const library = doc.querySelector('.wedding-library');
  const layout = {
    width,
    cut,
    overflow: bar.scrollWidth - bar.clientWidth,
    room: Math.round(room),
    gap: parseFloat(getComputedStyle(bar).columnGap),
    nameField,
    lines: rows.length,
    linesOver: rows.filter((r) => r.getBoundingClientRect().right > edge).length,
    buttonsOver: rows.filter((r) => r.querySelector('button').getBoundingClientRect().right > r.getBoundingClientRect().right + 0.5).length,
    sideways: library.scrollWidth - library.clientWidth,
  };
  frame.remove();
  return layout;
}`;

const widths = [1060, 1075, 1090, 1100, 1101, 1150, 1180, 1181, 1220, 1260, 1300, 1350, 1400, 1440, 1530, 1920];

let server: StaticServer;
beforeAll(async () => {
  server = await serveFolders([PAGE_DIR, `${REPO_ROOT}/tests/e2e/pages`]);
});
afterAll(async () => {
  await server?.close();
});

type Layouts = (widths: number[]) => Promise<Layout[]>;

async function chromium(): Promise<{ layouts: Layouts; close(): Promise<void> }> {
  const browser: Browser = await launchChromium();
  const page: Page = await browser.newPage();
  await page.goto(`${server.url}/blank.html`);
  return {
    layouts: (ws) => page.evaluate(`(async () => { const m = ${measure}; const out = []; for (const w of ${JSON.stringify(ws)}) out.push(await m(w)); return out; })()`) as Promise<Layout[]>,
    close: () => browser.close(),
  };
}

async function webkit(): Promise<{ layouts: Layouts; close(): Promise<void> }> {
  const session = await WebDriverSession.miniBrowser();
  await session.navigate(`${server.url}/blank.html`);
  await session.command('POST', '/timeouts', { script: 110_000 });
  return {
    // One width a call: each loads the whole page, which under load outlasts one call's limit.
    layouts: async (ws) => {
      const out: Layout[] = [];
      for (const w of ws) out.push(await session.executeAsync<Layout>(`const m = ${measure}; return await m(args[0]);`, [w]));
      return out;
    },
    close: () => session.close(),
  };
}

describe.each([
  ['Chromium', chromium],
  ['WebKitGTK', webkit],
] as const)('the screens from 1060 px up in %s', (_name, open) => {
  let layouts: Layout[];
  beforeAll(async () => {
    const engine = await open();
    try {
      layouts = await engine.layouts(widths);
    } finally {
      await engine.close();
    }
  }, 900_000);

  it('keep the decoration top bar whole, 40 px apart from 1440 px, the name field from 1181 px', () => {
    for (const l of layouts) {
      expect({ width: l.width, cut: l.cut, overflow: l.overflow, inside: l.room >= 27 }).toEqual({ width: l.width, cut: [], overflow: 0, inside: true });
      if (l.width >= 1440) expect(l.gap).toBe(40);
      if (l.width <= 1180) expect(l.nameField).toBe(0);
      else expect(l.nameField).toBeGreaterThanOrEqual(60);
    }
  });

  it('fit the wedding text lines, their delete buttons whole, in the library at every width', () => {
    for (const l of layouts) {
      expect({ width: l.width, linesOver: l.linesOver, buttonsOver: l.buttonsOver, sideways: l.sideways }).toEqual({
        width: l.width, linesOver: 0, buttonsOver: 0, sideways: 0,
      });
      expect(l.lines).toBeGreaterThan(5);
    }
  });
});
