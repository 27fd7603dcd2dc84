import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { WebDriverSession } from '../support/webdriver';
import { BUILD_DIR } from '../support/paths';
import { freshUserDirs, pageServed, pixel, startHost, until, windowNamed, windowSize, x } from '../support/host';

let session: WebDriverSession;
let win: string;

beforeAll(async () => {
  session = await startHost(freshUserDirs());
  win = await windowNamed('KADRELLE');
});

afterAll(async () => {
  await session?.close();
});

describe('the window "main"', () => {
  it('is titled KADRELLE and opens with an inner size of 1440 × 900', async () => {
    expect((await x('xdotool', 'getwindowname', win)).trim()).toBe('KADRELLE');
    expect(await windowSize(win)).toEqual({ width: 1440, height: 900 });
    await session.waitFor('document.readyState === "complete"');
    expect(await session.execute('return [innerWidth, innerHeight]')).toEqual([1440, 900]);
  });

  it('carries the 16-pixel application icon', async () => {
    const cardinals = (await x('xprop', '-notype', '-id', win, '32c', '_NET_WM_ICON'))
      .replace(/^[^=]*=/, '')
      .split(',')
      .map((v) => Number(v.trim()));
    expect(cardinals.slice(0, 2)).toEqual([16, 16]);
    // The same pixels as the rendered 16-pixel PNG, decoded by ImageMagick (X gives ARGB words).
    const rgba = execFileSync('convert', [`${BUILD_DIR}/icons/16x16.png`, '-depth', '8', 'rgba:-']);
    const argb = Array.from({ length: 256 }, (_, i) =>
      ((rgba[4 * i + 3] << 24) | (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2]) >>> 0,
    );
    expect(cardinals.slice(2, 2 + 256)).toEqual(argb);
  });

  it('never gets smaller than 1060 × 680 and has no maximum', async () => {
    await x('xdotool', 'windowsize', win, '600', '400');
    // GTK answers the request with the minimum; wait until the size has settled there.
    await until('the minimum size', async () => {
      const s = await windowSize(win);
      return s.width === 1060 && s.height === 680;
    });
    await x('xdotool', 'windowsize', win, '1700', '1100');
    await until('a size above the first', async () => (await windowSize(win)).width === 1700);
    expect(await windowSize(win)).toEqual({ width: 1700, height: 1100 });
    await x('xdotool', 'windowsize', win, '1440', '900');
    await until('the first size again', async () => (await windowSize(win)).width === 1440);
  });

  it('shows #F7F4F0 behind a page that has not painted', async () => {
    // An empty document paints nothing of its own: what shows is the web view's background. The
    // view stays on app pages (about:blank is refused), so the page is replaced by an empty one.
    await session.execute('document.open(); document.write("<!doctype html><html><body></body></html>"); document.close(); return 1');
    await session.waitFor('document.body && document.body.childElementCount === 0 && document.readyState === "complete"');
    await until('the background', async () => (await pixel(win, 720, 450)) === '#F7F4F0');
    expect(await pixel(win, 5, 5)).toBe('#F7F4F0');
  });

  it('serves the page shell from the app origin with the theme on the root element', async (ctx) => {
    await session.navigate('kadrelle://localhost/index.html');
    if (!(await pageServed(session))) ctx.skip();
    expect(await session.command('GET', '/title')).toBe('KADRELLE');
    await session.waitFor('document.querySelectorAll("#root > div").length === 3');
    expect(await session.execute('return [location.origin, document.documentElement.dataset.theme]')).toEqual([
      'kadrelle://localhost',
      'light',
    ]);
  });

  it('keeps the view on the app origin', async (ctx) => {
    await session.navigate('kadrelle://localhost/index.html');
    if (!(await pageServed(session))) ctx.skip();
    const hits: string[] = [];
    const foreign = createServer((req, res) => {
      hits.push(req.url ?? '');
      res.end('<p>foreign</p>');
    });
    await new Promise<void>((ok) => foreign.listen(0, '127.0.0.1', ok));
    const port = (foreign.address() as AddressInfo).port;
    try {
      // Asked to load a foreign page, the view never starts loading it: the wait for the load
      // runs out, and the page stays.
      await session.command('POST', '/timeouts', { pageLoad: 3000 });
      const outcome = await session.navigate(`http://127.0.0.1:${port}/elsewhere`).then(
        () => 'loaded',
        (e: Error) => e.message,
      );
      expect(outcome).toMatch(/timeout/);
      expect(await session.execute('return location.href')).toBe('kadrelle://localhost/index.html');
      // The page's own link to a new window opens none.
      await session.execute(
        `const a = document.createElement('a'); a.href = 'http://127.0.0.1:${port}/popup'; a.target = '_blank';
         document.body.append(a); a.click(); return 1`,
      );
      await session.command('POST', '/timeouts', { pageLoad: 60_000 });
      await session.navigate('kadrelle://localhost/index.html?after');
      expect(await session.execute('return location.href')).toBe('kadrelle://localhost/index.html?after');
      expect(await session.command<string[]>('GET', '/window/handles')).toHaveLength(1);
      expect(hits).toEqual([]);
    } finally {
      foreign.close();
    }
  });
});

describe('the window before its page has painted', () => {
  it('shows #F7F4F0 from the moment it maps, never the toolkit theme’s colour', async () => {
    const starting = startHost(freshUserDirs());
    const seen: string[] = [];
    try {
      // The new window, not the one the tests above still hold open.
      const id = await until('the new window', async () =>
        (await x('xdotool', 'search', '--onlyvisible', '--name', '^KADRELLE$')).trim().split('\n').find((w) => w && w !== win),
      );
      // Sampled until the page's own colour (the root's #F3F0EC, then the paper) shows there.
      for (let i = 0; i < 200; i++) {
        const colour = await pixel(id, 720, 450).catch(() => undefined);
        if (colour === '#F3F0EC' || colour === '#FFFFFF') break;
        if (colour) seen.push(colour);
      }
    } finally {
      await (await starting).close();
    }
    expect(new Set(seen)).toEqual(new Set(seen.length ? ['#F7F4F0'] : []));
  });
});
