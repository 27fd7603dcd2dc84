import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { WebDriverSession } from '../support/webdriver';
import { BUILD_DIR, DIST_DIR } from '../support/paths';
import { APP_BROWSER_NAME, AUTOMATION_BINARY, freshUserDirs, pageServed } from '../support/host';

describe('the page comes from the program itself', () => {
  it('serves the page, its script and its style sheet from the table, opening no file of the build', async (ctx) => {
    const log = join(mkdtempSync(join(tmpdir(), 'kadrelle-strace-')), 'open.log');
    // Every process of the program (the web view's own included) is traced for opened files.
    const session = await WebDriverSession.start({
      binary: '/usr/bin/strace',
      args: ['-f', '-qq', '-e', 'trace=open,openat,openat2', '-o', log, AUTOMATION_BINARY],
      browserName: APP_BROWSER_NAME,
      env: freshUserDirs(),
    });
    let served = false;
    try {
      served = await pageServed(session);
      if (served) {
        await session.waitFor('document.querySelectorAll("#root > div").length === 3');
        const script = readdirSync(join(DIST_DIR, 'assets')).find((f) => /^index-.*\.js$/.test(f))!;
        const sheet = readdirSync(join(DIST_DIR, 'assets')).find((f) => /^index-.*\.css$/.test(f))!;
        const page = await session.executeAsync<{ scripts: string[]; sheets: string[]; js: [string, string]; css: string }>(
          `const get = async (p) => { const r = await fetch(p); return [r.headers.get('content-type'), await r.text()]; };
           return {
             scripts: [...document.scripts].map((s) => s.src),
             sheets: [...document.querySelectorAll('link[rel=stylesheet]')].map((l) => l.href),
             js: await get(arguments[0]),
             css: (await get(arguments[1]))[0],
           };`,
          [`/assets/${script}`, `/assets/${sheet}`],
        );
        expect(page.scripts).toEqual([`kadrelle://localhost/assets/${script}`]);
        expect(page.sheets).toEqual([`kadrelle://localhost/assets/${sheet}`]);
        expect(page.js[0]).toBe('text/javascript');
        expect(page.js[1]).toBe(readFileSync(join(DIST_DIR, 'assets', script), 'utf8'));
        expect(page.css).toBe('text/css');
      }
    } finally {
      await session.close();
    }
    if (!served) ctx.skip();
    const opened = readFileSync(log, 'utf8')
      .split('\n')
      .filter((line) => line.includes(BUILD_DIR) && !line.includes(AUTOMATION_BINARY));
    // Only the build's own folders count: the checkout's path may hold such names too.
    const ofBuild = ['dist', 'page', 'art'].map((d) => `${BUILD_DIR}/${d}/`);
    expect(opened.filter((l) => ofBuild.some((d) => l.includes(d)))).toEqual([]);
  });
});
