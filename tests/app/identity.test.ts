// The ID-photo sheet in the real program: a photo from a file, 35 × 45 mm on A4, one photo moved
// with the pointer, then PDF and JPEG through the system save dialog, checked with poppler and
// exiftool.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { SCREENSHOT_ENV, startBridgeHost, type BridgeHost } from '../support/bridge-host';
import { windowNamed, x, until } from '../support/host';
import { BUILD_DIR } from '../support/paths';

let host: BridgeHost;
let photo: string;

beforeAll(async () => {
  host = await startBridgeHost(undefined, SCREENSHOT_ENV);
  host.answerDialogs(undefined); // the user answers
  photo = join(host.dir, 'visage.jpg');
  execFileSync('convert', ['-size', '1200x1600', 'gradient:#d08060-#6080d0', '-quality', '90', photo]);
});
afterAll(async () => {
  await host?.close();
});

const page = <T>(expression: string) => host.session.execute<T>(`return (${expression});`);

async function element(css: string): Promise<string> {
  const found = await host.session.command<Record<string, string>>('POST', '/element', { using: 'css selector', value: css });
  return Object.values(found)[0];
}

async function click(css: string) {
  await host.session.command('POST', `/element/${await element(css)}/click`, {});
}

/** Answers the open save dialog by typing the whole path. */
async function saveAs(path: string) {
  // The page gives the dialog no title, so the host's own one shows.
  const dialog = await windowNamed('Enregistrer sous');
  await x('xdotool', 'windowfocus', '--sync', dialog);
  await x('xdotool', 'key', '--clearmodifiers', 'ctrl+a');
  await x('xdotool', 'type', '--delay', '5', path);
  await x('xdotool', 'key', 'Return');
  await until(`the file ${path}`, async () => existsSync(path) && readFileSync(path).length > 0, 60_000);
}

const status = () => page<string>(`document.querySelector('.identity-stage-footer span').textContent`);

describe('an ID sheet made in the program', () => {
  it('loads a photo from a file and lays out 35 × 45 mm on A4', async () => {
    await page(`[...document.querySelectorAll('button')].find((b) => b.textContent.includes('Photos d’identité')).click() || true`);
    await host.session.command('POST', `/element/${await element('.identity-app input[type=file]')}/value`, { text: photo });
    await host.session.waitFor(`document.querySelector('.identity-import').textContent.includes('Remplacer')`);
    expect(await page(`document.querySelector('.identity-left .identity-small').textContent`)).toBe('Image source : 1200 × 1600 pixels');
    await page(`(() => { const el = document.querySelector('.identity-left select');
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(el, '3,5 × 4,5 cm');
      el.dispatchEvent(new Event('change', { bubbles: true })); return true; })()`);
    expect(await page(`document.querySelector('.identity-stage-footer span:last-child').textContent`)).toBe(
      '4 colonnes × 5 lignes possibles · 20 placées',
    );
  });

  it('moves one photo with the pointer', async () => {
    // A 1440 × 900 window leaves the stage box 910 × 734 pixels: (734 − 44) × 210 / 297 = 487.
    await host.session.waitFor(`document.querySelector('.identity-paper').getBoundingClientRect().width === 487`);
    await click('.identity-placement button:nth-child(2)');
    const box = await page<{ left: number; top: number; width: number }>(`(() => {
      const c = document.querySelector('.identity-paper canvas'); c.scrollIntoView({ block: 'center' });
      const r = c.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width }; })()`);
    const k = box.width / 210;
    // The first of 20 photos of 35 × 45 mm lies at (30.5, 30); the strip on its left is free.
    const from = [Math.round(box.left + 45 * k), Math.round(box.top + 50 * k)];
    const dx = Math.max(1, Math.round(12 * k));
    await host.session.pointerDrag([from, [from[0] - dx, from[1]]]);
    await host.session.command('DELETE', '/actions');
    const left = 30.5 - dx / k;
    // After the render that the release scheduled.
    const white = await host.session.executeAsync<boolean[]>(`
      for (let i = 0; i < 2; i++) await new Promise((ok) => setTimeout(ok, 0));
      const c = document.querySelector('.identity-paper canvas'); const ctx = c.getContext('2d'); const s = c.width / 210;
      return [${left - 0.7}, ${left + 0.7}].map((mm) => ctx.getImageData(Math.floor(mm * s), Math.floor(50 * s), 1, 1).data.every((v) => v === 255));`);
    expect(white).toEqual([true, false]);
    // What the window's web view shows now, kept as a test artefact.
    const shot = await host.session.command<string>('GET', '/screenshot');
    mkdirSync(join(BUILD_DIR, 'test-results'), { recursive: true });
    writeFileSync(join(BUILD_DIR, 'test-results', 'identity-sheet.png'), Buffer.from(shot, 'base64'));
  });

  it('exports the sheet as a PDF through the save dialog', async () => {
    const target = join(host.dir, 'feuille.pdf');
    await click('.identity-export');
    await saveAs(target);
    await until('the status', async () => (await status()).startsWith('Feuille prête'));
    expect(await status()).toBe('Feuille prête : 20 photos, 2480 × 3508 pixels. Impression à 100 % sans ajuster à la page.');
    const info = execFileSync('pdfinfo', [target], { encoding: 'utf8' });
    expect(info).toMatch(/Pages:\s+1\n/);
    expect(info).toMatch(/Page size:\s+595\.2\d* x 841\.8\d* pts \(A4\)/);
    const images = execFileSync('pdfimages', ['-list', target], { encoding: 'utf8' }).trim().split('\n').slice(2);
    expect(images).toHaveLength(1);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi …
    const [, , type, width, height, , , , enc, , , , xppi, yppi] = images[0].trim().split(/\s+/);
    expect([type, width, height, enc, xppi, yppi]).toEqual(['image', '2480', '3508', 'jpeg', '300', '300']);
  });

  it('exports the sheet as a 300 DPI JPEG through the save dialog', async () => {
    await page(`(() => { const el = document.querySelectorAll('.identity-right select')[1];
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(el, 'jpeg');
      el.dispatchEvent(new Event('change', { bubbles: true })); return true; })()`);
    const target = join(host.dir, 'feuille.jpg');
    await click('.identity-export');
    await saveAs(target);
    const tags = JSON.parse(execFileSync('exiftool', ['-json', '-XResolution', '-YResolution', '-ResolutionUnit', '-ImageWidth', '-ImageHeight', target], { encoding: 'utf8' }))[0];
    expect(tags).toMatchObject({ XResolution: 300, YResolution: 300, ResolutionUnit: 'inches', ImageWidth: 2480, ImageHeight: 3508 });
  });
});
