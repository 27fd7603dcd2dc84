// The page's Windows font names in the real program: the host's font aliases make "Georgia" and
// "Segoe Script" resolve to their free stand-ins, so the wedding names' line fits its box, and the
// decoration top bar keeps its project name at the widths just above the narrow layout.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { SCREENSHOT_ENV, startBridgeHost, type BridgeHost } from '../support/bridge-host';
import { BUILD_DIR } from '../support/paths';

const RESULTS = join(BUILD_DIR, 'test-results');
let host: BridgeHost | undefined;
afterAll(async () => {
  await host?.close();
});

async function screenshot(name: string) {
  mkdirSync(RESULTS, { recursive: true });
  writeFileSync(join(RESULTS, name), Buffer.from(await host!.session.command<string>('GET', '/screenshot'), 'base64'));
}

/** Resolves once the page has painted twice since the call (a resize is laid out and drawn). */
function painted() {
  return host!.session.executeAsync('await new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))); return 1;');
}

/** Canvas text widths in the page, one per font, for one text. */
function widths(fonts: string[], text: string) {
  return host!.session.execute<number[]>(
    `const [fonts, text] = arguments;
     const g = document.createElement('canvas').getContext('2d');
     return fonts.map((f) => { g.font = f; return g.measureText(text).width; });`,
    [fonts, text],
  );
}

describe('fonts in the real program', () => {
  it('resolves the page’s Windows font names to their stand-ins, on the canvas too', async () => {
    host = await startBridgeHost(undefined, SCREENSHOT_ENV);
    const names = '[PRÉNOM] & [PRÉNOM]';
    const [script, dancing, fallback] = await widths(['69px Segoe Script, Georgia, serif', '69px Dancing Script', '69px serif'], names);
    expect(script).toBe(dancing);
    expect(script).not.toBe(fallback);
    // The names' line of the French template stays on one line of its 700-unit box.
    expect(script).toBeLessThanOrEqual(700 - 18);

    const title = 'FAIRE-PART DE MARIAGE';
    const [georgia, gelasio, serif] = await widths(['bold 38px Georgia, serif', 'bold 38px Gelasio', 'bold 38px serif'], title);
    expect(georgia).toBe(gelasio);
    expect(georgia).not.toBe(serif);

    // The interface font.
    const [inter, sans] = await widths(['13px Inter', '13px sans-serif'], 'Nom du projet');
    expect(inter).not.toBe(sans);

    // The card as the preview draws it, for people to look at.
    const s = host.session;
    await s.execute(`[...document.querySelectorAll('button')].find((b) => b.textContent === '❀ Faire-part mariage').click(); return 1`);
    await s.waitFor(`document.querySelector('.wedding-app').offsetParent !== null`);
    await painted();
    await screenshot('wedding-fonts.png');
    await s.execute(`[...document.querySelectorAll('.wedding-header button')].find((b) => b.textContent.trim() === 'Décoration').click(); return 1`);
    await s.waitFor(`document.querySelector('.app').offsetParent !== null`);
  });

  it.each([
    [1181, 60],
    [1280, 100],
    [1440, 180],
  ])('shows the decoration top bar’s project name at %i px, at least %i px of it', async (width, least) => {
    const s = host!.session;
    await s.command('POST', '/window/rect', { width, height: 900 });
    await s.waitFor(`window.innerWidth === ${width}`);
    await painted();
    const bar = await s.execute<{ field: number; right: number; actions: number; barRight: number }>(
      `const r = document.querySelector('.project-name input').getBoundingClientRect();
       const actions = document.querySelector('.top-actions').getBoundingClientRect();
       return { field: r.width, right: r.right, actions: actions.left, barRight: actions.right };`,
    );
    await screenshot(`topbar-${width}.png`);
    expect(bar.field).toBeGreaterThanOrEqual(least);
    expect(bar.field).toBeLessThanOrEqual(180);
    expect(bar.right).toBeLessThanOrEqual(bar.actions);
    expect(bar.barRight).toBeLessThanOrEqual(width - 27); // nothing pushed out of the window
  });
});
