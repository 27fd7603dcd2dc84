// The wedding workspace through its screen in Chromium: the built page with its artwork, its
// dialogs answered, its files chosen in the pickers and its saves caught as downloads.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { readPdf, readPng } from '../support/image-files';
import { DIST_DIR } from '../support/paths';
import { serveFolder, type StaticServer } from '../support/static-server';
import { weddingScreen, type WeddingScreen } from './wedding/screen';

let server: StaticServer;
let browser: Browser;
let page: Page;
let w: WeddingScreen;
let photo: Buffer;
/** What the page's alerts and confirmations said, and the answers the next confirmations get. */
let said: string[];
let answers: boolean[];

const today = () => new Date().toISOString().slice(0, 10);
const png = (name = 'photo.png') => ({ name, mimeType: 'image/png', buffer: photo });
const json = (name: string, text: string) => ({ name, mimeType: 'application/json', buffer: Buffer.from(text) });

beforeAll(async () => {
  server = await serveFolder(DIST_DIR);
  browser = await launchChromium();
  page = await browser.newPage({ acceptDownloads: true, viewport: { width: 1440, height: 900 } });
  page.on('dialog', (d) => {
    said.push(d.message());
    void (d.type() === 'confirm' && answers.shift() === false ? d.dismiss() : d.accept());
  });
}, 120_000);

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

beforeEach(async () => {
  said = [];
  answers = [];
  await page.goto(server.url);
  await page.click('text=❀ Faire-part mariage');
  w = weddingScreen(page);
  photo ??= Buffer.from(
    (await page.evaluate(() => {
      const c = document.createElement('canvas');
      c.width = 60;
      c.height = 40;
      const ctx = c.getContext('2d')!;
      ctx.fillStyle = '#3a7bd5';
      ctx.fillRect(0, 0, 60, 40);
      return c.toDataURL('image/png').split(',')[1];
    })) as string,
    'base64',
  );
});

async function downloaded(click: () => Promise<unknown>) {
  const d = await w.download(click);
  return { name: d.suggestedFilename(), bytes: new Uint8Array(await readFile((await d.path())!)) };
}

describe('the wedding screen in Chromium', () => {
  it('starts with the empty card, the tip and the start status; a detached piece is named by its part', async () => {
    await expect.poll(() => w.properties.empty.textContent()).toContain('Votre faire-part');
    expect(await w.properties.tip.textContent()).toBe(
      'Pour imprimer aux dimensions choisies, exportez le PDF puis sélectionnez « taille réelle / 100 % » dans l’impression.',
    );
    expect(await w.stage.status.textContent()).toBe('Modifiez chaque ligne ou déplacez-la directement sur la page.');
    expect(await w.stage.size.textContent()).toBe('A5 · 148 × 210 mm');
    await w.tabs.open('Bordures');
    await w.borders.detach('Séparer en 8 parties').click();
    await expect.poll(() => w.properties.selected.textContent()).toBe('coin inférieur droit');
    expect(await w.stage.status.textContent()).toBe('Huit parties indépendantes : déplacez, gommez ou supprimez chaque bord et coin.');
    expect(await w.borders.active.count()).toBe(1); // "Sans bordure"
    expect(await w.borders.active.textContent()).toContain('Sans bordure');
    await w.borders.removePieces.click();
    expect(await w.properties.empty.count()).toBe(1);
    expect(await w.borders.removePieces.count()).toBe(0);
  });

  it('offers the border settings by kind', async () => {
    await w.tabs.open('Bordures');
    const cases: [string, boolean, string[]][] = [
      ['Sans bordure', true, ['Échelle de la bordure', 'Opacité']],
      ['Filet doré', false, ['Échelle de la bordure', 'Opacité']],
      ['Cadre uni or', false, ['Épaisseur · 3.0 mm', 'Opacité']],
      ['Ravinala et orchidées', false, ['Épaisseur du décor · 100 %', 'Échelle de la bordure', 'Opacité']],
    ];
    for (const [title, detachDisabled, captions] of cases) {
      await w.borders.choose(title);
      expect(await w.borders.active.textContent()).toContain(title);
      expect(await w.borders.detach('Garder 4 coins mobiles').isDisabled()).toBe(detachDisabled);
      expect(await w.borders.captions()).toEqual(captions);
    }
    await w.borders.search.fill('FILET');
    expect(await page.locator('.wedding-border-grid button').allTextContents()).toEqual(['Filet doré', 'Filet rose', 'Filet vert']);
  });

  it('shows the catalogue frames in the border grid by their 230-pixel card thumbnails', async () => {
    await w.tabs.open('Bordures');
    const sources = await page.$$eval('.wedding-border-grid img', (imgs) => imgs.map((i) => i.getAttribute('src') ?? ''));
    expect(sources.filter((s) => s.startsWith('/assets/frames/'))).toEqual([]);
    expect(sources.filter((s) => s.startsWith('/assets/frame-thumbs/'))).toHaveLength(404);
    expect(sources).toContain('/assets/wedding/ravinala-orchidees.webp');
    const first = page.locator('.wedding-border-grid img[src^="/assets/frame-thumbs/"]').first();
    await first.scrollIntoViewIfNeeded();
    await expect.poll(() => first.evaluate((i: HTMLImageElement) => (i.complete ? i.naturalHeight : 0))).toBe(230);
  });

  it('marks the page colour among the swatches only when it is one of them', async () => {
    await w.tabs.open('Fond');
    expect(await w.background.activeSwatches()).toEqual(['#fffaf4']);
    await w.background.colour.fill('#123456');
    expect(await w.background.activeSwatches()).toEqual([]);
    await w.background.colour.fill('#eaf1ed');
    expect(await w.background.activeSwatches()).toEqual(['#eaf1ed']);
    await w.background.swatch('#202c35').click();
    expect(await w.background.activeSwatches()).toEqual(['#202c35']);
  });

  it('numbers the text lines only, and each keystroke in a line is one undo step', async () => {
    await w.tabs.open('Décor');
    await page.locator('.wedding-border-grid button', { hasText: 'Roses' }).first().click();
    await w.tabs.open('Textes');
    await w.texts.add();
    expect(await w.texts.numbers()).toEqual(['1', '2', '3', '4', '5', '6', '7', '8', '9', '10']);
    await w.properties.action('Derrière'); // the new line goes before the ornament and the others
    expect(await w.texts.numbers()).toHaveLength(10);
    expect((await w.texts.lineTexts())[0]).toBe('Votre nouveau texte');
    await w.texts.line(2).fill('');
    await w.texts.line(2).pressSequentially('Rakotob');
    expect((await w.texts.lineTexts())[1]).toBe('Rakotob');
    for (let i = 0; i < 7; i += 1) await w.toolbar.undo.click();
    expect((await w.texts.lineTexts())[1]).toBe('');
  });

  it('keeps the line breaks of a line when its one-line field is typed into', async () => {
    await w.texts.line(4).focus();
    await page.locator('.wedding-properties textarea').fill('Hery\nLova');
    await w.texts.line(4).press('End');
    await w.texts.line(4).pressSequentially('!');
    expect(await page.locator('.wedding-properties textarea').inputValue()).toBe('Hery\nLova!');
  });

  it.each([
    [true, 'FANASANA AMIN’NY FANAMBADIANA'],
    [false, 'FAIRE-PART DE MARIAGE'],
  ])('asks before the Malagasy template; OK %s', async (ok, first) => {
    await w.texts.line(1).fill('Nos noms');
    await w.tabs.open('Fond');
    answers = [ok];
    await w.tabs.open('Textes');
    await w.texts.template('Modely malagasy');
    expect(said).toEqual(['MESSAGE IMPORTANT : remplacer les textes actuels par le modèle malgache ?']);
    expect((await w.texts.lineTexts())[0]).toBe(ok ? first : 'Nos noms');
    expect(await w.texts.numbers()).toHaveLength(9);
  });

  it('imports an ornament, a background photo and an own border; refuses what is not an image', async () => {
    await w.pickers.choose('ornement', png());
    await expect.poll(() => w.stage.status.textContent()).toBe('Ornement ajouté : déplacez-le et tirez ses coins directement sur la page.');
    expect(await w.tabs.active()).toBe('Décor');
    expect(await w.properties.selected.textContent()).toBe('Ornement');

    await w.pickers.choose('fond', png('fond.png'));
    await expect.poll(() => w.tabs.active()).toBe('Fond');
    expect(await w.background.removePhoto.count()).toBe(1);

    await w.pickers.choose('bordure', png('cadre.png'));
    await expect.poll(() => w.tabs.active()).toBe('Bordures');
    expect(await w.borders.active.count()).toBe(0); // "custom" is no entry of the grid
    expect(await w.properties.empty.count()).toBe(1);

    const before = await w.texts.lineTexts().catch(() => []);
    await w.pickers.choose('fond', { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('pas une image') });
    await w.pickers.choose('ornement', { name: 'casse.png', mimeType: 'image/png', buffer: Buffer.from('pas une image') });
    await expect.poll(() => said.length).toBe(2);
    expect(said).toEqual([
      'MESSAGE IMPORTANT : impossible de lire cette image. Error: Choisissez une image.',
      'MESSAGE IMPORTANT : impossible de lire cette image. Error: Image non reconnue',
    ]);
    expect(await w.tabs.active()).toBe('Bordures');
    expect(await w.texts.lineTexts().catch(() => [])).toEqual(before);
  });

  it('saves the project and opens it again equal; refuses a broken or foreign file and keeps the card', async () => {
    await w.texts.line(4).fill('Hery  &  Lova');
    await w.pickers.choose('ornement', png());
    await expect.poll(() => w.stage.status.textContent()).toContain('Ornement ajouté');
    const first = await downloaded(w.header.save);
    expect(first.name).toBe('faire-part-mariage.zelmoran.json');
    expect(await w.stage.status.textContent()).toBe('Projet enregistré avec les images importées.');
    const saved = new TextDecoder().decode(first.bytes);
    expect(JSON.parse(saved).items.at(-1).src).toMatch(/^data:image\/png;base64,/);

    await w.tabs.open('Textes');
    await w.texts.line(4).fill('autre chose');
    const huge = join(await mkdtemp(join(tmpdir(), 'kadrelle-wedding-')), 'enorme.json');
    await writeFile(huge, `{"version":1,"paper":"A5","items":["${'x'.repeat(50 * 1024 * 1024)}`);
    const bad = [
      json('coupe.json', saved.slice(0, saved.length / 2)),
      json('decoration.json', JSON.stringify({ version: 1, projectName: 'Mon projet', page: { label: 'A4' }, items: [], frameLayers: [] })),
      huge,
    ];
    for (const file of bad) await w.pickers.choose('projet', file);
    await expect.poll(() => said.length, { timeout: 20_000 }).toBe(3);
    await rm(dirname(huge), { recursive: true, force: true });
    expect(said[0]).toMatch(/^MESSAGE IMPORTANT : ouverture impossible\. SyntaxError: /);
    expect(said[1]).toBe('MESSAGE IMPORTANT : ouverture impossible. Error: Projet non reconnu');
    expect(said[2]).toMatch(/^MESSAGE IMPORTANT : ouverture impossible\. SyntaxError: /);
    expect((await w.texts.lineTexts())[3]).toBe('autre chose');

    await w.pickers.choose('projet', json('faire-part-mariage.zelmoran.json', saved));
    await expect.poll(() => w.stage.status.textContent()).toBe('Projet de mariage ouvert.');
    expect((await w.texts.lineTexts())[3]).toBe('Hery  &  Lova');
    const again = await downloaded(w.header.save);
    expect(new TextDecoder().decode(again.bytes)).toBe(saved);
    await w.toolbar.undo.click(); // the opening is one undo step
    expect((await w.texts.lineTexts())[3]).toBe('autre chose');
  });

  it('selects, drags and removes on the canvas; the keys undo, remove and clear', async () => {
    const box = (await w.stage.canvas.boundingBox())!;
    const at = (x: number, y: number) => ({ x: box.x + (x / 1000) * box.width, y: box.y + (y / ((1000 * 210) / 148)) * box.height });
    const title = at(500, 0.14 * ((1000 * 210) / 148));
    await page.mouse.click(title.x, title.y);
    expect(await w.properties.selected.textContent()).toBe('Ligne de texte');
    expect(await page.locator('.wedding-line.active input').inputValue()).toBe('FAIRE-PART DE MARIAGE');
    // A drag is one undo step.
    await page.mouse.move(title.x, title.y);
    await page.mouse.down();
    for (let i = 1; i <= 5; i += 1) await page.mouse.move(title.x + i * 8, title.y + i * 4);
    await page.mouse.up();
    await expect.poll(() => w.toolbar.undo.isDisabled()).toBe(false);
    await w.toolbar.undo.click();
    expect(await w.toolbar.undo.isDisabled()).toBe(true);
    expect(await w.properties.empty.count()).toBe(1); // undo clears the selection
    await page.mouse.click(title.x, title.y);
    await page.keyboard.press('Delete');
    expect(await w.texts.numbers()).toHaveLength(8);
    await page.keyboard.press('Control+z');
    expect(await w.texts.numbers()).toHaveLength(9);
    await page.keyboard.press('Control+Shift+Z');
    expect(await w.texts.numbers()).toHaveLength(8);
    await page.keyboard.press('Control+y'); // nothing left to redo
    await page.mouse.click(title.x, at(0, 0.25 * ((1000 * 210) / 148)).y);
    expect(await w.properties.selected.count()).toBe(1);
    await page.keyboard.press('Escape');
    expect(await w.properties.empty.count()).toBe(1);
  });

  it('exports an A5 landscape card as a PNG of 2480 × 1748 and as a PDF page of the paper', async () => {
    await w.toolbar.orientation('▭ Paysage').click();
    expect(await w.toolbar.orientation('▭ Paysage').getAttribute('class')).toBe('active');
    expect(await w.stage.size.textContent()).toBe('A5 · 210 × 148 mm');
    await w.toolbar.format.selectOption('png');
    const image = await downloaded(() => w.header.exportButton.click());
    expect(image.name).toBe(`faire-part-mariage-${today()}.png`);
    const info = readPng(image.bytes);
    expect([info.width, info.height]).toEqual([2480, 1748]);
    await expect.poll(() => w.stage.status.textContent()).toBe('Faire-part exporté : 2480 × 1748 pixels, 210 × 148 mm.');
    expect(await w.header.exportButton.textContent()).toBe(' Exporter');

    await w.toolbar.format.selectOption('pdf');
    const pdf = await downloaded(() => w.header.exportButton.click());
    expect(pdf.name).toBe(`faire-part-mariage-${today()}.pdf`);
    const doc = readPdf(pdf.bytes);
    expect(doc.pages).toBe(1);
    const [, , x1, y1] = doc.mediaBoxes[0];
    expect(x1).toBeCloseTo((210 / 25.4) * 72, 1);
    expect(y1).toBeCloseTo((148 / 25.4) * 72, 1);
    expect(said).toEqual([]);
  });
});
