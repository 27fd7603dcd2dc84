// Drives the built page's ID-photo workspace in Chromium (Playwright) and WebKitGTK (WebDriver)
// with the same steps: real clicks and pointer drags, and a few page-side helpers for what a
// test cannot type (a generated photo in the file field, a stand-in for the host's bridge).
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from '../../support/chromium';
import { WebDriverSession } from '../../support/webdriver';

/** Installed into the page once it is loaded; everything hangs off window.__idt. */
const pageHelpers = String.raw`
(() => {
  const q = (s) => { const el = document.querySelector(s); if (!el) throw new Error('no element ' + s); return el; };
  const setNative = (el, value) => {
    const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, value);
  };
  const base64 = (bytes) => { let s = ''; for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000)); return btoa(s); };
  const t = {
    alerts: [],
    calls: [],
    text: (s) => q(s).textContent,
    texts: (s) => [...document.querySelectorAll(s)].map((e) => e.textContent),
    value: (s) => q(s).value,
    disabled: (s) => q(s).disabled,
    exists: (s) => !!document.querySelector(s),
    type(s, value) {
      const el = q(s);
      el.focus();
      setNative(el, value);
      el.dispatchEvent(new Event('input', { bubbles: true }));
    },
    leave(s) { q(s).blur(); },
    choose(s, value) {
      const el = q(s);
      setNative(el, value);
      el.dispatchEvent(new Event('change', { bubbles: true }));
    },
    /** The canvas's on-screen box, brought into view first. */
    rect(s) {
      const el = q(s);
      el.scrollIntoView({ block: 'center', inline: 'center' });
      const r = el.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    },
    /** A pixel of the preview canvas at a sheet point in mm. */
    async sheetPixel(mmX, mmY, pageW) {
      // Lets a render scheduled by the last event land first.
      for (let i = 0; i < 2; i++) await new Promise((ok) => setTimeout(ok, 0));
      const c = q('.identity-paper canvas');
      const k = c.width / pageW;
      return [...c.getContext('2d').getImageData(Math.floor(mmX * k), Math.floor(mmY * k), 1, 1).data];
    },
    /** Puts a file into the hidden file field as a user's choice would. */
    async choose_file(name, type, bytes) {
      const input = q('.identity-app input[type=file]');
      const dt = new DataTransfer();
      dt.items.add(new File([bytes], name, { type }));
      input.files = dt.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    },
    /** A w × h photo: a smooth pattern, left tenth green, top tenth blue. */
    async photo(w, h, type = 'image/png') {
      const c = document.createElement('canvas');
      c.width = w; c.height = h;
      const ctx = c.getContext('2d');
      const g = ctx.createLinearGradient(0, 0, w, h);
      g.addColorStop(0, '#d08060'); g.addColorStop(1, '#6080d0');
      ctx.fillStyle = g; ctx.fillRect(0, 0, w, h);
      const blob = await new Promise((ok) => c.toBlob(ok, type, 0.9));
      await t.choose_file('visage.' + (type === 'image/png' ? 'png' : 'jpg'), type, await blob.arrayBuffer());
    },
    async bytes_file(name, type, b64) {
      await t.choose_file(name, type, Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
    },
    fakeHost(chosen) {
      t.calls = [];
      window.__KADRELLE_HOST__ = true;
      window.__KADRELLE_BRIDGE__ = {
        invoke(cmd, args, options) {
          const raw = args instanceof Uint8Array || args instanceof ArrayBuffer;
          t.calls.push({ cmd, args: raw ? null : args, headers: options && options.headers, body: raw ? base64(new Uint8Array(args)) : undefined });
          return Promise.resolve(cmd === 'plugin:dialog|save' ? chosen : null);
        },
      };
    },
  };
  window.alert = (m) => t.alerts.push(String(m));
  window.__idt = t;
})();
`;

export interface Workspace {
  /** Calls window.__idt[fn](...args) in the page. */
  idt<T = unknown>(fn: string, ...args: unknown[]): Promise<T>;
  /** Runs an expression in the page. */
  evaluate<T = unknown>(expression: string): Promise<T>;
  click(selector: string): Promise<void>;
  /** A real pointer drag through viewport points (whole pixels, kept inside the viewport). */
  drag(points: [number, number][]): Promise<void>;
  /** Waits until the expression is truthy (20 s unless told). */
  until<T = unknown>(expression: string, timeoutMs?: number): Promise<T>;
  reload(): Promise<void>;
  close(): Promise<void>;
}

const inside = (points: [number, number][]) => points.map(([x, y]) => [Math.max(1, x), Math.max(1, y)] as [number, number]);

const call = (fn: string, args: unknown[]) =>
  `(async () => window.__idt[${JSON.stringify(fn)}](...${JSON.stringify(args)}))()`;

const toIdentity = `(async () => {
  for (let i = 0; i < 200 && !document.querySelector('.identity-app'); i++) await new Promise((ok) => setTimeout(ok, 50));
  [...document.querySelectorAll('button')].find((b) => b.textContent.includes('Photos d’identité'))?.click();
  return true;
})()`;

async function chromiumWorkspace(url: string): Promise<Workspace> {
  const browser: Browser = await launchChromium();
  const page: Page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  const open = async () => {
    await page.goto(url);
    await page.waitForSelector('.identity-app', { state: 'attached' });
    await page.evaluate(pageHelpers);
    await page.evaluate(toIdentity);
  };
  await open();
  const ws: Workspace = {
    idt: (fn, ...args) => page.evaluate(call(fn, args)) as Promise<never>,
    evaluate: (e) => page.evaluate(e) as Promise<never>,
    click: async (s) => {
      await page.click(s);
    },
    async drag(points) {
      const [first, ...rest] = inside(points);
      await page.mouse.move(...first);
      await page.mouse.down();
      for (const p of rest) await page.mouse.move(...p);
      await page.mouse.up();
    },
    async until(e, timeoutMs = 20_000) {
      return (await (await page.waitForFunction(e, undefined, { timeout: timeoutMs })).jsonValue()) as never;
    },
    reload: open,
    close: () => browser.close(),
  };
  return ws;
}

async function webkitWorkspace(url: string): Promise<Workspace> {
  const session = await WebDriverSession.miniBrowser();
  await session.command('POST', '/timeouts', { script: 120_000 });
  const open = async () => {
    await session.navigate(url);
    await session.waitFor('document.querySelector(".identity-app")');
    await session.execute(pageHelpers);
    await session.executeAsync(`return await ${toIdentity};`);
  };
  await open();
  const ws: Workspace = {
    idt: (fn, ...args) => session.executeAsync(`return await ${call(fn, args)};`),
    evaluate: (e) => session.executeAsync(`return await (async () => ${e})();`),
    async click(s) {
      const found = await session.command<Record<string, string>>('POST', '/element', { using: 'css selector', value: s });
      await session.command('POST', `/element/${Object.values(found)[0]}/click`, {});
    },
    async drag(points) {
      const [first, ...rest] = inside(points);
      const actions = [
        { type: 'pointerMove', duration: 0, x: first[0], y: first[1], origin: 'viewport' },
        { type: 'pointerDown', button: 0 },
        ...rest.map(([x, y]) => ({ type: 'pointerMove', duration: 0, x, y, origin: 'viewport' })),
        { type: 'pointerUp', button: 0 },
      ];
      await session.command('POST', '/actions', {
        actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
      });
      await session.command('DELETE', '/actions');
    },
    until: (e, timeoutMs) => session.waitFor(e, timeoutMs),
    reload: open,
    close: () => session.close(),
  };
  return ws;
}

export function openWorkspace(engine: 'chromium' | 'webkitgtk', url: string): Promise<Workspace> {
  return engine === 'chromium' ? chromiumWorkspace(url) : webkitWorkspace(url);
}
