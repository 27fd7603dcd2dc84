// The decoration workspace in the real program, used as a person would: a photo chosen from a
// file, a frame from the catalogue, the photo moved with the pointer, the page exported as PNG
// through the system save dialog, and a file dropped on the canvas from outside.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { DRAG_SOURCE, freshUserDirs, startHost, until, windowNamed, x } from '../support/host';
import { BUILD_DIR } from '../support/paths';
import type { WebDriverSession } from '../support/webdriver';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const dir = mkdtempSync(join(tmpdir(), 'kadrelle-decoration-'));
const results = join(BUILD_DIR, 'test-results');

let session: WebDriverSession;
let window: string;

beforeAll(async () => {
  session = await startHost(freshUserDirs());
  window = await windowNamed('KADRELLE');
  await session.waitFor('document.querySelector(".app canvas.artboard") !== null');
});
afterAll(async () => {
  await session?.close();
});

async function element(css: string): Promise<string> {
  const found = await session.command<Record<string, string>>('POST', '/element', { using: 'css selector', value: css });
  return found[ELEMENT];
}

const click = async (css: string) => session.command('POST', `/element/${await element(css)}/click`, {});
const text = (css: string) => session.execute<string>('return document.querySelector(arguments[0])?.textContent ?? null', [css]);

/** Where a page point (page units) of the canvas lies in the window. */
function canvasPoint(px: number, py: number): Promise<[number, number]> {
  return session.execute<[number, number]>(
    `const c = document.querySelector('.app canvas.artboard'); const r = c.getBoundingClientRect();
     return [Math.round(r.left + arguments[0] * r.width / c.width), Math.round(r.top + arguments[1] * r.height / c.height)];`,
    [px, py],
  );
}

/** A real press, a few moves and a release, through the web view's own input. */
async function drag(from: [number, number], to: [number, number]) {
  const moves = [1, 2, 3, 4, 5, 6].map((k) => [
    Math.round(from[0] + ((to[0] - from[0]) * k) / 6),
    Math.round(from[1] + ((to[1] - from[1]) * k) / 6),
  ]);
  await session.pointerDrag([from, ...moves], 30);
  await session.command('DELETE', '/actions');
}

const canvasPixels = () =>
  session.execute<string>('return document.querySelector(".app canvas.artboard").toDataURL("image/png")');

/** The save dialog: a visible window other than the program's own. */
async function saveDialog(): Promise<string> {
  return until('the save dialog', async () => {
    const ids = (await x('xdotool', 'search', '--onlyvisible', '--name', '.')).trim().split('\n');
    return ids.find((id) => id !== '' && id !== window);
  });
}

describe('the decoration workspace in the real program', () => {
  it('frames a photo, moves it with the pointer and exports a 300-DPI PNG through the save dialog', async () => {
    const photo = join(dir, 'photo.png');
    await x('convert', '-size', '1500x1000', 'gradient:#d0804a-#3a6fc4', photo);

    // A photo chosen from a file: the picker behind "Ajouter une photo" takes the file.
    await session.command('POST', `/element/${await element('input[data-picker="photos"]')}/value`, { text: photo });
    await session.waitFor('document.querySelector(".app .start-hint") === null');
    expect(await text('.app .stage-bottom > span:not(.status-dot)')).toBe(
      'Photo ajustée automatiquement à la page. Glissez-la pour choisir le cadrage.',
    );

    // The first card shows its frame's small embedded thumbnail (from a blob address of its bytes).
    await session.waitFor(`(() => {
      const img = document.querySelector('.app .asset-card[data-frame="roses-01"] img');
      return img && img.complete && img.src.slice(0, 5) + ' ' + img.dataset.src + ' ' + img.naturalWidth + ' × ' + img.naturalHeight;
    })() === 'blob: /assets/frame-thumbs/roses-01.webp 163 × 230'`);
    await click('.app .asset-card[data-frame="roses-01"]');
    expect(await text('.app .stage-bottom > span:not(.status-dot)')).toBe('Cadre 2 ajouté. Le premier reste à l’extérieur.');

    // Select the photo with a press, then drag it 100 units to the right.
    const before = await canvasPixels();
    await drag(await canvasPoint(500, 700), await canvasPoint(500, 700));
    await drag(await canvasPoint(500, 700), await canvasPoint(600, 700));
    await session.waitFor('document.querySelector(".app .inspector .selection-title") !== null');
    await session.waitFor('!document.querySelector(".toolbar button[title=\\"Annuler (Ctrl+Z)\\"]").disabled');
    expect(await canvasPixels()).not.toBe(before);

    mkdirSync(results, { recursive: true });
    await x('import', '-window', window, join(results, 'decoration-flow.png'));

    // Export: the system save dialog, answered with a full path typed into its name field.
    const target = join(dir, 'export-decoration.png');
    await click('.app .topbar button.export');
    const dialog = await saveDialog();
    await x('xdotool', 'windowfocus', '--sync', dialog);
    await x('xdotool', 'key', '--clearmodifiers', 'ctrl+a');
    await x('xdotool', 'type', '--delay', '5', target);
    await x('xdotool', 'key', 'Return');
    await session.waitFor(
      'document.querySelector(".app .stage-bottom > span:not(.status-dot)").textContent.startsWith("Export PNG")',
      60_000,
    );
    expect(await text('.app .stage-bottom > span:not(.status-dot)')).toBe('Export PNG prêt : 2480 × 3508 pixels, 300 DPI.');
    expect(existsSync(target)).toBe(true);
    const identified = await x('identify', '-units', 'PixelsPerInch', '-format', '%w %h %x %y %m', target);
    const [w, h, dx, dy, format] = identified.trim().split(' ');
    expect([w, h, format]).toEqual(['2480', '3508', 'PNG']);
    expect([Math.round(Number(dx)), Math.round(Number(dy))]).toEqual([300, 300]);
    expect(readFileSync(target).subarray(37, 41).toString('latin1')).toBe('pHYs');
  });

  it('draws the thickness slider exactly once its repeating keys stop', async () => {
    await session.execute('document.querySelector(".app .frame-stack button").click()');
    const slider = await element('.app .frame-style-controls input[type="range"]');
    const keys = async (key: string, n: number) => {
      for (let i = 0; i < n; i += 1) await session.command('POST', `/element/${slider}/value`, { text: key });
    };
    const percent = () => text('.app .frame-style-controls label');
    // Each series ends with the exact drawing of where it stopped: at 95 % the same both times,
    // and back at the start the drawing the page had before.
    const start = await canvasPixels();
    await keys('\uE012', 5);
    expect(await percent()).toBe('Épaisseur du décor · 95 % ');
    await until('the drawing at 95 %', async () => (await canvasPixels()) !== start);
    await new Promise((ok) => setTimeout(ok, 1000));
    const at95 = await canvasPixels();
    await keys('\uE014', 5);
    await until('the drawing at 100 % again', async () => (await canvasPixels()) === start, 10_000);
    await keys('\uE012', 5);
    await until('the drawing at 95 % again', async () => (await canvasPixels()) === at95, 10_000);
  });

  it('a file dropped on the canvas from outside changes nothing', async () => {
    const file = join(dir, 'glissee.png');
    await x('convert', '-size', '40x30', 'xc:#3366cc', file);
    const page = () =>
      session.execute<string>(
        `return [document.querySelector('.app .stage-bottom > span:not(.status-dot)').textContent,
                 document.querySelector('.app canvas.artboard').toDataURL('image/png').length,
                 document.querySelectorAll('.app .stack-row, .app .frame-stack button').length].join('|')`,
      );
    const before = await page();
    const [tx, ty] = await canvasPoint(500, 700);
    const source = spawn(DRAG_SOURCE, [`file://${file}`, '1600', '100'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let said = '';
    source.stdout!.on('data', (d) => (said += d));
    try {
      await until('the drag source', async () => said.includes('ready'));
      await x('xdotool', 'mousemove', '--sync', '1650', '150', 'mousedown', '1');
      for (const [px, py] of [[1600, 200], [1200, 300], [tx + 20, ty - 10], [tx, ty]]) await x('xdotool', 'mousemove', '--sync', String(px), String(py));
      await x('xdotool', 'mouseup', '1');
      await until('the end of the drag', async () => /end|failed/.test(said));
    } finally {
      source.kill();
    }
    expect(said).toContain('end');
    expect(await page()).toBe(before);
  });
});
