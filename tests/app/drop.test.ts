import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { WebDriverSession } from '../support/webdriver';
import { DRAG_SOURCE, freshUserDirs, startHost, until, windowNamed, x } from '../support/host';

let session: WebDriverSession;

beforeAll(async () => {
  session = await startHost(freshUserDirs());
  await windowNamed('KADRELLE');
});

afterAll(async () => {
  await session?.close();
});

// A file manager's drag: a window of another program offers a file, the pointer carries it over
// the page and lets go.
async function dragFileOntoThePage(file: string, to: [number, number]): Promise<string> {
  const source = spawn(DRAG_SOURCE, [`file://${file}`, '1600', '100'], { stdio: ['ignore', 'pipe', 'inherit'] });
  let said = '';
  source.stdout!.on('data', (d) => (said += d));
  try {
    await until('the drag source', async () => said.includes('ready'));
    await x('xdotool', 'mousemove', '--sync', '1650', '150', 'mousedown', '1');
    const [tx, ty] = to;
    for (const [px, py] of [[1640, 160], [1600, 200], [1400, 300], [1000, 400], [tx + 20, ty - 10], [tx, ty]])
      await x('xdotool', 'mousemove', '--sync', String(px), String(py));
    await x('xdotool', 'mouseup', '1');
    await until('the end of the drag', async () => /end|failed/.test(said));
    return said;
  } finally {
    source.kill();
  }
}

describe('a file dropped from outside', () => {
  it('is taken by the window and changes nothing in the page', async () => {
    await session.waitFor('document.readyState === "complete"');
    // The page settles first: the frame cards put in their pictures once they are seen.
    await session.executeAsync(`
      for (let same = 0, last = -1; same < 20; ) {
        await new Promise((ok) => requestAnimationFrame(ok));
        const now = document.body.innerHTML.length;
        same = now === last ? same + 1 : 0;
        last = now;
      }`);
    const before = await session.execute<string>(`
      window.__seen = [];
      for (const type of ['dragenter', 'dragover', 'dragleave', 'drop'])
        window.addEventListener(type, (e) => window.__seen.push(e.type), true);
      window.__here = true;
      return location.href + '|' + document.body.innerHTML.length;`);
    const file = join(mkdtempSync(join(tmpdir(), 'kadrelle-drop-')), 'photo.png');
    writeFileSync(file, Buffer.from('89504e470d0a1a0a', 'hex'));

    // On the decoration canvas when the page has one, else the middle of the window (the window
    // sits at the screen's corner, so page and screen coordinates agree).
    const to = await session.execute<[number, number]>(`
      const c = document.querySelector('canvas');
      if (!c || !c.getClientRects().length) return [720, 450];
      const r = c.getBoundingClientRect();
      return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];`);
    const said = await dragFileOntoThePage(file, to);
    // The window accepted the drop (a refusal would end the drag with "failed").
    expect(said).toContain('end');
    expect(said).not.toContain('failed');

    expect(await session.execute('return [window.__here === true, window.__seen]')).toEqual([true, []]);
    expect(await session.execute('return location.href + "|" + document.body.innerHTML.length')).toBe(before);
  });
});
