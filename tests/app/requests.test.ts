import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { DIST_DIR } from '../support/paths';
import { freshUserDirs, pageServed, startHost } from '../support/host';

// The page's requests as the web view hands them to the program: each request form reaches the
// table's rules and comes back with the file, its content type and the origin header.
describe('requests of the app origin', () => {
  it('are answered by the table rules, whatever their form', async (ctx) => {
    const session = await startHost(freshUserDirs());
    let served = false;
    try {
      served = await pageServed(session);
      if (!served) return;
      const script = readdirSync(join(DIST_DIR, 'assets')).find((f) => /^index-.*\.js$/.test(f))!;
      const scriptText = readFileSync(join(DIST_DIR, 'assets', script), 'utf8');
      const pageText = readFileSync(join(DIST_DIR, 'index.html'), 'utf8');
      const cases: [string, string, string][] = [
        ['/', 'text/html', pageText],
        ['/decoration', 'text/html', pageText],
        ['/assets/missing.png', 'text/html', pageText],
        ['/assets/missing.svg', 'image/svg+xml', pageText],
        [`/assets/${script}?v=2#part`, 'text/javascript', scriptText],
        [`/assets/${script}/`, 'text/javascript', scriptText],
        [`/assets%2F${script}`, 'text/javascript', scriptText],
        [`/assets//${script}`, 'text/javascript', scriptText],
        ['/assets/%FF%00..', 'text/html', pageText],
      ];
      const answers = await session.executeAsync<[number, string | null, string | null, string][]>(
        `return await Promise.all(arguments[0].map(async (path) => {
           const r = await fetch(path);
           return [r.status, r.headers.get('content-type'), r.headers.get('access-control-allow-origin'), await r.text()];
         }));`,
        [cases.map((c) => c[0])],
      );
      cases.forEach(([path, type, body], i) => {
        const [status, gotType, origin, gotBody] = answers[i];
        expect({ path, status, type: gotType, origin }).toEqual({ path, status: 200, type, origin: 'kadrelle://localhost' });
        expect(gotBody === body, `${path} gave the wrong file`).toBe(true);
      });
    } finally {
      await session.close();
    }
    if (!served) ctx.skip();
  });
});
