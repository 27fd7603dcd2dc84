// The decoration workspace through its real screen in Chromium: real clicks, real pointer drags,
// real file pickers and drops; the document is read back from the project file it saves.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from '../support/chromium';
import { readPng } from '../support/image-files';
import { ART_DIR, PAGE_DIR } from '../support/paths';
import { serveFolders, type StaticServer } from '../support/static-server';
import { flatPng } from './identity/bigPhoto';
import { imageFile, pdfFile } from './decoration-screen/fixtures';
import { DecorationScreen, type ProjectJson } from './decoration-screen/regions';

let server: StaticServer;
let browser: Browser;

beforeAll(async () => {
  server = await serveFolders([PAGE_DIR, ART_DIR]);
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

async function openScreen(width = 1440, height = 900): Promise<DecorationScreen> {
  const page: Page = await browser.newPage({ viewport: { width, height } });
  await page.goto(server.url);
  await page.locator('.app canvas.artboard').waitFor();
  return new DecorationScreen(page);
}

const photo3000 = (s: DecorationScreen) => imageFile(s.page, { name: 'vacances.png', type: 'image/png', width: 3000, height: 2000 });
const near = (value: unknown, expected: number, tolerance = 2) => Math.abs((value as number) - expected) <= tolerance;

/** The document's boxes rounded to hundredths, for comparison with the worked examples. */
const box = (item: ProjectJson['items'][number]) =>
  Object.fromEntries(['x', 'y', 'w', 'h'].map((k) => [k, Math.round((item[k] as number) * 100) / 100 + 0]));

describe('the decoration screen at start', () => {
  it('shows 404 / 404, the one outer layer, the start hint and the empty inspector', async () => {
    const s = await openScreen();
    try {
      await expect.poll(() => s.library.counter.textContent()).toBe('404 / 404');
      expect(await s.library.stack.textContent()).toContain('Cadres superposés · 1');
      expect(await s.library.stackRows.allTextContents()).toEqual(['1. Roses · Classique · extérieur']);
      expect(await s.library.stackRows.first().getAttribute('class')).toBe('active');
      expect(await s.stage.hint.textContent()).toBe('Votre photo iciAjouter une photo');
      expect(await s.inspector.empty.textContent()).toContain('À vous de créer');
      expect(await s.stage.status.textContent()).toBe('Cliquez sur « Ajouter une photo » pour commencer.');
      expect(await s.stage.root.locator('.stage-top').textContent()).toBe('Votre espace de créationA4 · 210 × 297 mm · portrait');
      expect(await s.toolbar.undo.isDisabled()).toBe(true);
      expect(await s.toolbar.redo.isDisabled()).toBe(true);
      expect(await s.stage.root.locator('.zoom').textContent()).toBe('53 %');
      expect(await s.stage.canvas.evaluate((c: HTMLCanvasElement) => [c.width, c.height])).toEqual([1000, 1414]);
      expect(await s.library.card('roses-01').getAttribute('class')).toBe('asset-card selected');
    } finally {
      await s.page.close();
    }
  });

  it('carries each icon of the set at its size', async () => {
    const s = await openScreen();
    try {
      const icons: [string, string, number][] = [
        ['.topbar button:has-text("Nouveau")', 'plus', 17],
        ['.topbar button:has-text("Ouvrir")', 'folder-open', 18],
        ['.topbar button:has-text("Enregistrer")', 'save', 18],
        ['.topbar button.export', 'download', 18],
        ['.toolbar .tool-primary', 'image-plus', 19],
        ['.toolbar button:has-text("Texte")', 'type', 18],
        ['.toolbar button:has-text("Ma décoration")', 'sparkles', 18],
        ['.toolbar button[title="Annuler (Ctrl+Z)"]', 'undo-2', 18],
        ['.toolbar button[title="Rétablir (Ctrl+Y)"]', 'redo-2', 18],
        // CircleHelp and Trash2 are the set's other names of these two.
        ['.toolbar button[title="Aide"]', 'circle-question-mark', 19],
        ['.remove-frame', 'trash', 14],
        ['.frame-edit-tools button:has-text("Séparer")', 'scissors', 15],
        ['.frame-edit-tools button:has-text("Garder")', 'square-dashed', 15],
        ['.full-frame-button', 'move', 15],
        ['.import-more', 'plus', 16],
        ['.breadcrumb', 'mouse-pointer-2', 16],
        ['.start-hint', 'image-plus', 22],
        ['.zoom button[title="Réduire"]', 'zoom-out', 17],
        ['.zoom button[title="Agrandir"]', 'zoom-in', 17],
      ];
      const seen = await Promise.all(
        icons.map(([selector]) =>
          s.page.locator(`.app ${selector} svg`).first().evaluate((svg) => [
            [...svg.classList].find((c) => c.startsWith('lucide-')),
            Number(svg.getAttribute('width')),
          ]),
        ),
      );
      expect(seen).toEqual(icons.map(([, name, size]) => [`lucide-${name}`, size]));
    } finally {
      await s.page.close();
    }
  });
});

describe('the frame cards', () => {
  it('hold a picture only while they are near the visible part of the list', async () => {
    const s = await openScreen();
    try {
      const list = s.library.root;
      const held = () => list.locator('.asset-thumb img').count();
      // A card's picture comes after a fetch of its bytes: on a loaded machine, a moment later.
      await expect.poll(held, { timeout: 10_000 }).toBeGreaterThan(0);
      // The card shows the frame's small thumbnail, decoded without holding up the page, from a
      // blob address of its bytes (which the card revokes as it lets go of the picture).
      const first = s.library.card('roses-01').locator('img');
      await expect.poll(() => first.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth), { timeout: 10_000 }).toBe(163);
      const shown = await first.evaluate((img: HTMLImageElement) => [img.src, img.dataset.src, img.alt, img.decoding, img.naturalHeight]);
      expect(shown.slice(1)).toEqual(['/assets/frame-thumbs/roses-01.webp', '', 'async', 230]);
      expect(String(shown[0])).toMatch(/^blob:/);
      const firstAddress = String(shown[0]);
      let most = 0;
      for (let step = 0; step < 300; step += 1) {
        const more = await list.evaluate((el, k) => {
          el.scrollTop = k * 3 * el.clientHeight;
          return el.scrollTop + el.clientHeight < el.scrollHeight - 1;
        }, step);
        await s.page.waitForTimeout(30);
        most = Math.max(most, await held());
        if (!more) break;
      }
      // The last cards have their pictures, the first ones have let theirs go.
      // (Its bytes come by a fetch first: on a loaded machine the picture may take a moment.)
      await expect.poll(() => s.library.card('rubans-06').locator('img').count(), { timeout: 10_000 }).toBe(1);
      expect(await s.library.card('roses-01').locator('img').count()).toBe(0);
      // Its address was revoked with it: the engine can let go of what it decoded.
      expect(await s.page.evaluate((url) => fetch(url).then(() => 'fetched', () => 'revoked'), firstAddress)).toBe('revoked');
      expect(most).toBeLessThan(40);
      await s.library.search.fill('pastel');
      await expect.poll(() => s.library.counter.textContent()).toBe('31 / 404');
    } finally {
      await s.page.close();
    }
  }, 120_000);
});

describe('adding to the page', () => {
  it('places a 3000 × 2000 photo, a decoration and a text as the worked examples say', async () => {
    const s = await openScreen();
    try {
      const file = await photo3000(s);
      await s.toolbar.addPhotos(file);
      await expect.poll(() => s.stage.status.textContent()).toBe('Photo ajustée automatiquement à la page. Glissez-la pour choisir le cadrage.');
      expect(await s.stage.hint.count()).toBe(0);
      expect(await s.inspector.title.textContent()).toBe('Image / décorationÉlément sélectionné');
      expect(await s.inspector.root.locator('.photo-fit-actions button').allTextContents()).toEqual([
        'Remplir toute la page',
        'Afficher toute la photo',
      ]);
      await s.toolbar.addDecorations(file);
      await expect.poll(() => s.stage.status.textContent()).toBe('Glissez la décoration, puis ajustez-la avec les poignées.');
      expect(await s.inspector.root.locator('.photo-fit-actions').count()).toBe(0);
      s.dialogs.answer('Votre souvenir');
      await s.toolbar.button('Texte').click();
      await expect.poll(() => s.inspector.title.textContent()).toBe('TexteÉlément sélectionné');
      expect(s.dialogs.asked).toEqual(['Texte à placer sur la photo :']);
      const { doc } = await s.topBar.save();
      expect(doc.items.map(box)).toEqual([
        { w: 2121.43, h: 1414.29, x: -560.71, y: 0 },
        { w: 400, h: 266.67, x: 300, y: 573.81 },
        { w: 740, h: 100, x: 130, y: 636.43 },
      ]);
      expect(doc.items[2]).toMatchObject({ text: 'Votre souvenir', size: 56 });
      // A double-click on the selected text asks for its new wording.
      s.dialogs.answer('Bon anniversaire');
      const [tx, ty] = await s.stage.screenPoint(500, 686);
      await s.page.mouse.dblclick(tx, ty);
      await expect.poll(() => s.dialogs.asked.at(-1)).toBe('Modifier le texte :');
      expect((await s.topBar.save()).doc.items[2]).toMatchObject({ text: 'Bon anniversaire' });
      expect(s.dialogs.alerts).toEqual([]);
    } finally {
      await s.page.close();
    }
  });

  it('a dropped PDF and JPEG add only the photo, without a message', async () => {
    const s = await openScreen();
    try {
      const jpeg = await imageFile(s.page, { name: 'plage.jpg', type: 'image/jpeg', width: 600, height: 400 });
      await s.stage.drop([pdfFile, jpeg]);
      await expect.poll(() => s.stage.hint.count()).toBe(0);
      const { doc } = await s.topBar.save();
      expect(doc.items.map((i) => [i.role, (i.src as string).slice(0, 15)])).toEqual([['photo', 'data:image/jpeg']]);
      expect(s.dialogs.alerts).toEqual([]);
    } finally {
      await s.page.close();
    }
  });

  it('a file that is not an image it can decode gets the alert and changes nothing', async () => {
    const s = await openScreen();
    try {
      await s.toolbar.addPhotos({ name: 'coupée.png', mimeType: 'image/png', buffer: Buffer.from('89504e470d0a1a0a0000', 'hex') });
      await expect.poll(() => s.dialogs.alerts).toEqual(['MESSAGE IMPORTANT : ce fichier image ne peut pas être ouvert.']);
      expect(await s.stage.hint.count()).toBe(1);
      expect(await s.toolbar.undo.isDisabled()).toBe(true);
    } finally {
      await s.page.close();
    }
  });
});

describe('editing on the canvas with real pointer events', () => {
  it('moves, resizes, turns and erases a decoration, each drag one undo step', async () => {
    const s = await openScreen();
    try {
      await s.toolbar.addDecorations(await photo3000(s));
      await expect.poll(() => s.inspector.title.count()).toBe(1);
      // The decoration: {x 300, y 573.81, w 400, h 266.67}, centre (500, 707.14).
      await s.stage.drag([500, 707], [560, 747]);
      let [item] = (await s.topBar.save()).doc.items;
      expect(near(item.x, 360) && near(item.y, 613.81)).toBe(true);
      // Its bottom-right corner, now at (760, 880.48), 40 units further out.
      await s.stage.drag([760, 880], [800, 920]);
      [item] = (await s.topBar.save()).doc.items;
      expect(near(item.x, 360) && near(item.y, 613.81) && near(item.w, 440) && near(item.h, 306.67)).toBe(true);
      // The round handle 48 above the top edge's middle, swung a quarter turn about the centre.
      const c = { x: 360 + 220, y: 613.81 + 153.33 };
      await s.stage.drag([c.x, 613.81 - 48], [c.x + 300, c.y], 12);
      [item] = (await s.topBar.save()).doc.items;
      expect(near(item.rotation, 90, 1)).toBe(true);
      expect(near(item.w, 440)).toBe(true);

      await s.inspector.button('Effacer une zone').click();
      expect(await s.stage.canvas.getAttribute('class')).toBe('artboard erasing');
      await s.inspector.button('Grande').click();
      await s.stage.drag([c.x - 60, c.y], [c.x + 60, c.y]);
      [item] = (await s.topBar.save()).doc.items;
      const erasures = item.erasures as { r: number }[];
      expect(erasures.length).toBeGreaterThan(2);
      expect(erasures.every((e) => e.r === 0.11)).toBe(true);
      expect(await s.inspector.button('Restaurer les parties effacées').count()).toBe(1);

      // Undo by button and by keys: the stroke, then the turn; redo brings the turn back.
      await s.toolbar.undo.click();
      expect(await s.stage.canvas.getAttribute('class')).toBe('artboard');
      expect(await s.inspector.empty.count()).toBe(1);
      [item] = (await s.topBar.save()).doc.items;
      expect(item.erasures).toBeUndefined();
      await s.page.keyboard.press('Control+z');
      [item] = (await s.topBar.save()).doc.items;
      expect(item.rotation).toBe(0);
      await s.page.keyboard.press('Control+y');
      await s.page.keyboard.press('Control+Shift+z');
      [item] = (await s.topBar.save()).doc.items;
      expect((item.erasures as unknown[]).length).toBe(erasures.length);
      expect(await s.toolbar.redo.isDisabled()).toBe(true);
    } finally {
      await s.page.close();
    }
  });

  it('keys typed in the search and name fields stay in the fields', async () => {
    const s = await openScreen();
    try {
      await s.toolbar.addDecorations(await photo3000(s));
      await expect.poll(() => s.inspector.title.count()).toBe(1);
      await s.library.search.click();
      await s.page.keyboard.type('rose');
      await s.page.keyboard.press('Backspace');
      expect(await s.library.search.inputValue()).toBe('ros');
      await s.page.keyboard.press('Control+z');
      expect(await s.library.search.inputValue()).not.toBe('ros');
      await s.topBar.projectName.click();
      await s.page.keyboard.press('Control+z');
      await s.page.keyboard.press('Delete');
      // The decoration is still there and still selected; the page's history was not touched.
      expect(await s.inspector.title.count()).toBe(1);
      expect(await s.toolbar.undo.isDisabled()).toBe(false);
      expect((await s.topBar.save()).doc.items).toHaveLength(1);
      // Outside the fields the same keys act on the page.
      await s.stage.click(500, 707);
      await s.page.keyboard.press('Delete');
      expect((await s.topBar.save()).doc.items).toHaveLength(0);
      await s.page.keyboard.press('Escape');
    } finally {
      await s.page.close();
    }
  });
});

describe('frame layers', () => {
  it('adds a catalogue frame twice, styles and removes layers', async () => {
    const s = await openScreen();
    try {
      await s.library.card('roses-01').click();
      expect(await s.stage.status.textContent()).toBe('Cadre 2 ajouté. Le premier reste à l’extérieur.');
      expect(await s.library.stackRows.allTextContents()).toEqual(['1. Roses · Classique · extérieur', '2. Roses · Classique']);
      expect(await s.library.stackRows.nth(1).getAttribute('class')).toBe('active');
      await s.library.styleControls.locator('input[type="range"]').fill('130');
      expect(await s.library.styleControls.textContent()).toBe('Épaisseur du décor · 130 % ');
      await s.library.root.locator('.solid-frame-choices button[title="Cadre #345f59"]').click();
      expect(await s.library.stackRows.nth(2).textContent()).toBe('3. Cadre uni');
      expect(await s.library.styleControls.textContent()).toBe('Couleur Épaisseur · 3.0 mm ');
      await s.library.styleControls.locator('input[type="range"]').fill('4.5');
      let { doc } = await s.topBar.save();
      expect(doc.frameLayers.map((l) => [l.asset, l.thickness, l.color, l.strokeMm])).toEqual([
        ['roses-01', 1, '#a65d7e', 3],
        ['roses-01', 1.3, '#a65d7e', 3],
        ['solid', 1, '#345f59', 4.5],
      ]);
      // Removing the middle layer selects the last one left.
      await s.library.stackRows.nth(1).click();
      await s.library.removeLayer.click();
      expect(await s.library.stackRows.allTextContents()).toEqual(['1. Roses · Classique · extérieur', '2. Cadre uni']);
      expect(await s.library.stackRows.nth(1).getAttribute('class')).toBe('active');
      await s.library.noFrameCard.click();
      expect(await s.library.stack.textContent()).toContain('Cadres superposés · 0');
      expect(await s.library.noFrameCard.getAttribute('class')).toBe('asset-card no-frame selected');
      expect(await s.library.cutButton('Séparer en 8 parties').isDisabled()).toBe(true);
      ({ doc } = await s.topBar.save());
      expect(doc.frameLayers).toEqual([]);
    } finally {
      await s.page.close();
    }
  });

  it('takes an own frame whose centre alpha is 80 and refuses 81 and a JPEG', async () => {
    const s = await openScreen();
    try {
      const frame = (centreAlpha: number) => imageFile(s.page, { name: 'cadre.png', type: 'image/png', width: 61, height: 81, centreAlpha });
      await s.library.customFrame(await frame(81));
      await expect.poll(() => s.dialogs.takeAlerts()).toEqual([
        'MESSAGE IMPORTANT : import du cadre impossible. Error: Le centre doit être transparent.',
      ]);
      await s.library.customFrame(await imageFile(s.page, { name: 'cadre.jpg', type: 'image/jpeg', width: 61, height: 81 }));
      await expect.poll(() => s.dialogs.takeAlerts()).toEqual([
        'MESSAGE IMPORTANT : import du cadre impossible. Error: Utilisez un cadre PNG ou WebP avec centre transparent.',
      ]);
      expect(await s.toolbar.undo.isDisabled()).toBe(true);
      await s.library.customFrame(await frame(80));
      await expect.poll(() => s.stage.status.textContent()).toBe('Cadre 2 ajouté. Le premier reste à l’extérieur.');
      expect(await s.library.stackRows.nth(1).textContent()).toBe('2. Cadre personnel');
    } finally {
      await s.page.close();
    }
  });
});

describe('cutting the selected frame', () => {
  const parts = (doc: ProjectJson) => doc.items.map((i) => i.part);

  it('splits, keeps the corners, detaches the whole frame and removes the edges, each undone', async () => {
    const s = await openScreen();
    try {
      const split = s.library.cutButton('Séparer en 8 parties');
      await split.click();
      await expect.poll(() => s.stage.status.textContent()).toBe('Le cadre est séparé en 8 parties.');
      let { doc } = await s.topBar.save();
      expect(parts(doc)).toEqual([
        'coin supérieur gauche', 'bord supérieur', 'coin supérieur droit', 'bord gauche',
        'bord droit', 'coin inférieur gauche', 'bord inférieur', 'coin inférieur droit',
      ]);
      expect(doc.items.slice(0, 2).map(box)).toEqual([
        { x: 0, y: 0, w: 320, h: 396 },
        { x: 320, y: 0, w: 360, h: 396 },
      ]);
      expect(doc.frameLayers).toEqual([]);
      expect(await split.isDisabled()).toBe(true);
      expect(await s.library.activeNote.textContent()).toBe(
        'Cadre personnalisé : cliquez sur une partie directement sur l’image.Retirer les bords · garder 4 coins',
      );
      expect(await s.library.noFrameCard.getAttribute('class')).toBe('asset-card no-frame');
      // A press on a transparent spot of a piece reaches nothing; on the roses it selects the piece.
      await s.stage.click(160, 300);
      expect(await s.inspector.empty.count()).toBe(1);

      await s.toolbar.undo.click();
      expect(await s.library.stackRows.allTextContents()).toEqual(['1. Roses · Classique · extérieur']);
      expect(await s.library.stackRows.first().getAttribute('class')).toBeNull();
      expect(await split.isDisabled()).toBe(true);
      await s.library.stackRows.first().click();

      await s.library.cutButton('Garder les 4 coins').click();
      await expect.poll(() => s.stage.status.textContent()).toBe('Les 4 coins sont indépendants.');
      ({ doc } = await s.topBar.save());
      expect(parts(doc)).toEqual(['coin supérieur gauche', 'coin supérieur droit', 'coin inférieur gauche', 'coin inférieur droit']);
      expect(await s.library.activeNote.locator('button').count()).toBe(0);
      await s.toolbar.undo.click();
      await s.library.stackRows.first().click();

      await s.library.cutButton('Déplacer ou redimensionner le cadre entier').click();
      await expect.poll(() => s.stage.status.textContent()).toBe(
        'Le cadre entier est sélectionné : tirez ses coins pour le redimensionner.',
      );
      expect(await s.inspector.title.textContent()).toBe('Partie du cadrecadre entier');
      expect(await s.inspector.root.locator('.eraser-controls').count()).toBe(1);
      expect(await s.inspector.root.locator('.photo-fit-actions').count()).toBe(0);
      ({ doc } = await s.topBar.save());
      expect(doc.items.map(box)).toEqual([{ x: 0, y: 0, w: 1000, h: 1414.29 }]);
      await s.toolbar.undo.click();
      await s.library.stackRows.first().click();

      await split.click();
      await expect.poll(() => s.stage.status.textContent()).toBe('Le cadre est séparé en 8 parties.');
      await s.library.activeNote.locator('button').click();
      expect(await s.stage.status.textContent()).toBe('Les bords du cadre ont été retirés : seuls les quatre coins restent.');
      ({ doc } = await s.topBar.save());
      expect(parts(doc)).toEqual(['coin supérieur gauche', 'coin supérieur droit', 'coin inférieur gauche', 'coin inférieur droit']);
      await s.toolbar.undo.click();
      ({ doc } = await s.topBar.save());
      expect(parts(doc)).toHaveLength(8);
      expect(s.dialogs.alerts).toEqual([]);
    } finally {
      await s.page.close();
    }
  });
});

describe('the project file', () => {
  it('saves, reopens the same document, and refuses a file it does not recognise', async () => {
    const s = await openScreen();
    try {
      await s.toolbar.addPhotos(await imageFile(s.page, { name: 'p.png', type: 'image/png', width: 300, height: 200 }));
      await expect.poll(() => s.stage.hint.count()).toBe(0);
      await s.library.card('mer-02').click();
      await s.toolbar.format('A5');
      await s.topBar.projectName.fill('  Été 2026 ');
      const first = await s.topBar.save();
      expect(first.name).toBe('Été 2026.lumivet.json');
      expect(await s.stage.status.textContent()).toBe('Projet enregistré. Les photos et décorations importées sont incluses.');

      s.dialogs.answer(true);
      await s.topBar.button('Nouveau').click();
      expect(await s.stage.status.textContent()).toBe('Nouveau projet prêt. Ajoutez une photo et un ou plusieurs cadres.');
      expect(await s.library.stack.textContent()).toContain('Cadres superposés · 0');
      await s.topBar.open({ name: first.name, mimeType: 'application/json', buffer: first.bytes });
      await expect.poll(() => s.stage.status.textContent()).toBe('Projet ouvert.');
      expect(await s.topBar.projectName.inputValue()).toBe('Été 2026');
      expect(await s.library.stackRows.nth(1).getAttribute('class')).toBe('active');
      const again = await s.topBar.save();
      expect(again.bytes.equals(first.bytes)).toBe(true);

      const bad = Buffer.from(JSON.stringify({ ...first.doc, version: '1' }));
      await s.topBar.open({ name: 'vieux.lumivet.json', mimeType: 'application/json', buffer: bad });
      await expect.poll(() => s.dialogs.takeAlerts()).toEqual([
        'MESSAGE IMPORTANT : ouverture impossible. Error: Fichier de projet non reconnu',
      ]);
      expect(await s.topBar.projectName.inputValue()).toBe('Été 2026');
      expect((await s.topBar.save()).bytes.equals(first.bytes)).toBe(true);
    } finally {
      await s.page.close();
    }
  });

  it.each<[string, string, string]>([
    ['a label that names no format', '"label":"Lettre US"', 'Lettre US'],
    ['no label', '', ''],
    ['a label that is a record', '"label":{"x":1}', ''],
  ])('opens a page with %s, lists its own label and lets every format be chosen', async (_name, label, shown) => {
    const s = await openScreen();
    try {
      const page = `{"width":216,"height":279${label ? `,${label}` : ''}}`;
      const text = `{"version":1,"page":${page},"orientation":"portrait","items":[],"frameLayers":[]}`;
      await s.topBar.open({ name: 'lettre.lumivet.json', mimeType: 'application/json', buffer: Buffer.from(text) });
      await expect.poll(() => s.stage.status.textContent()).toBe('Projet ouvert.');
      const list = s.toolbar.root.locator('label', { hasText: 'Format' }).locator('select');
      expect(await list.evaluate((e: HTMLSelectElement) => [e.value, e.options[e.selectedIndex].text, e.options.length])).toEqual([
        shown, shown, 12,
      ]);
      expect(await s.stage.root.locator('.stage-top').textContent()).toBe(`Votre espace de création${shown} · 216 × 279 mm · portrait`);
      for (const format of ['A3', 'A4']) {
        await s.toolbar.format(format);
        expect(await s.stage.root.locator('.stage-top').textContent()).toContain(`${format} · `);
      }
      expect(await list.evaluate((e: HTMLSelectElement) => e.options.length)).toBe(11);
    } finally {
      await s.page.close();
    }
  });

  it('exports the page as a 300-DPI PNG download and says so', async () => {
    const s = await openScreen();
    try {
      const { name, bytes } = await s.topBar.exportFile();
      expect(name).toBe(`lumivet-image-${new Date().toISOString().slice(0, 10)}.png`);
      const png = readPng(new Uint8Array(bytes));
      expect([png.width, png.height, png.phys?.x]).toEqual([2480, 3508, 11811]);
      await expect.poll(() => s.stage.status.textContent()).toBe('Export PNG prêt : 2480 × 3508 pixels, 300 DPI.');
      expect(await s.topBar.exportButton.textContent()).toBe('Exporter');
    } finally {
      await s.page.close();
    }
  });
});

describe('the screen around it', () => {
  it('opens and closes the help window', async () => {
    const s = await openScreen();
    try {
      await s.toolbar.help.click();
      expect(await s.help.window.locator('h2').textContent()).toBe('Créer une image en 4 étapes');
      expect(await s.help.window.locator('ol > li > b').allTextContents()).toEqual([
        'Ajouter une photo.',
        'Choisir un cadre.',
        'Décorer.',
        'Exporter.',
      ]);
      await s.help.window.locator('h2').click();
      expect(await s.help.root.count()).toBe(1);
      await s.page.mouse.click(10, 10);
      expect(await s.help.root.count()).toBe(0);
      await s.toolbar.help.click();
      await s.help.window.locator('button.export', { hasText: 'Commencer' }).click();
      expect(await s.help.root.count()).toBe(0);
    } finally {
      await s.page.close();
    }
  });

  it.each([
    [1181, 'flex', '252px', '252px'],
    [1180, 'none', '220px', '210px'],
  ])('at %i px the name field is laid out as %s', async (width, display, left, right) => {
    const s = await openScreen(width, 800);
    try {
      expect(await s.topBar.root.locator('.project-name').evaluate((el) => getComputedStyle(el).display)).toBe(display);
      const columns = await s.page.locator('.app .workspace').evaluate((el) => getComputedStyle(el).gridTemplateColumns.split(' '));
      expect([columns[0], columns[2]]).toEqual([left, right]);
      // At the largest zoom the paper box stays within 84 % of the stage.
      for (let i = 0; i < 6; i += 1) await s.stage.root.locator('button[title="Agrandir"]').click();
      expect(await s.stage.root.locator('.zoom').textContent()).toBe('89 %');
      const [paper, scroll] = await Promise.all([s.stage.paper.boundingBox(), s.stage.root.locator('.stage-scroll').evaluate((el) => el.clientWidth)]);
      expect(paper!.width).toBeLessThanOrEqual(Math.ceil(0.84 * (scroll - 36)) + 1);
    } finally {
      await s.page.close();
    }
  });

  it('keeps the paper white and the export button #a96591 in the dark theme', async () => {
    const s = await openScreen();
    try {
      await s.topBar.button('Sombre').click();
      expect(await s.page.getAttribute('html', 'data-theme')).toBe('dark');
      const [paper, exportFill, bar] = await Promise.all([
        s.stage.paper.evaluate((el) => getComputedStyle(el).backgroundColor),
        s.topBar.exportButton.evaluate((el) => getComputedStyle(el).backgroundColor),
        s.topBar.root.evaluate((el) => getComputedStyle(el).backgroundColor),
      ]);
      expect([paper, exportFill, bar]).toEqual(['rgb(255, 255, 255)', 'rgb(169, 101, 145)', 'rgb(32, 37, 50)']);
      expect(await s.stage.pixel(500, 700)).toEqual([255, 255, 255, 255]);
      expect(await s.topBar.button('Jour').count()).toBe(1);
    } finally {
      await s.page.close();
    }
  });
});

describe('bad input', () => {
  const undecodable = 'MESSAGE IMPORTANT : ce fichier image ne peut pas être ouvert.';

  /** A page with one photo, saved: what every refusal must leave as it was. */
  async function pageWithPhoto() {
    const s = await openScreen();
    await s.toolbar.addPhotos(await imageFile(s.page, { name: 'p.png', type: 'image/png', width: 300, height: 200 }));
    await expect.poll(() => s.stage.hint.count()).toBe(0);
    await s.topBar.projectName.fill('Mon album');
    return { s, before: await s.topBar.save() };
  }

  it('skips files that are not images, refuses images that do not decode or are cut short, and goes on', async () => {
    const { s, before } = await pageWithPhoto();
    try {
      const jpeg = await imageFile(s.page, { name: 'plage.jpg', type: 'image/jpeg', width: 600, height: 400 });
      const png = await imageFile(s.page, { name: 'fleur.png', type: 'image/png', width: 600, height: 400 });
      const cut = (f: typeof png, name: string) => ({ ...f, name, buffer: f.buffer.subarray(0, f.buffer.length >> 1) });
      // Chosen together: the two that are not images are skipped without a word, each other one alerts.
      await s.toolbar.addPhotos(
        { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('Bonjour') },
        pdfFile,
        { name: 'faux.jpg', mimeType: 'image/jpeg', buffer: Buffer.from('pas une image') },
        { name: 'vide.webp', mimeType: 'image/webp', buffer: Buffer.alloc(0) },
        cut(jpeg, 'coupée.jpg'),
        cut(png, 'coupée.png'),
      );
      await expect.poll(() => s.dialogs.alerts.length).toBe(4);
      await s.toolbar.addDecorations(cut(png, 'ornement-coupé.png'));
      await s.library.customFrame(cut(png, 'cadre-coupé.png'));
      await expect.poll(() => s.dialogs.alerts.length).toBe(6);
      expect(s.dialogs.takeAlerts()).toEqual([
        ...Array(5).fill(undecodable),
        'MESSAGE IMPORTANT : import du cadre impossible. Error: Image non reconnue',
      ]);
      expect((await s.topBar.save()).bytes.equals(before.bytes)).toBe(true);

      // The workspace goes on: a whole photo arrives, and undo takes it away again.
      await s.toolbar.addPhotos(jpeg);
      await expect.poll(async () => (await s.topBar.save()).doc.items.length).toBe(2);
      await s.toolbar.undo.click();
      expect((await s.topBar.save()).bytes.equals(before.bytes)).toBe(true);
      expect(s.dialogs.alerts).toEqual([]);
    } finally {
      await s.page.close();
    }
  });

  it('takes a 100-megapixel photo, or refuses it with the alert and keeps the page', async () => {
    const { s, before } = await pageWithPhoto();
    try {
      await s.toolbar.addPhotos({ name: 'immense.png', mimeType: 'image/png', buffer: flatPng(12_000, 8_400, [200, 120, 90]) });
      // Decoding 400 MB takes a while on a busy machine.
      await expect
        .poll(async () => s.dialogs.alerts.length > 0 || (await s.stage.hint.count()) === 0 && (await s.topBar.save()).doc.items.length === 2, { timeout: 150_000 })
        .toBe(true);
      if (s.dialogs.alerts.length) {
        expect(s.dialogs.alerts).toEqual([undecodable]);
        expect((await s.topBar.save()).bytes.equals(before.bytes)).toBe(true);
        return;
      }
      const { doc } = await s.topBar.save();
      expect(doc.items.length).toBe(2);
      // Cover on A4 portrait: the page's height, 12000 / 8400 as wide.
      expect(box(doc.items[1])).toMatchObject({ h: 1414.29, w: 2020.41 });
      await expect.poll(() => s.stage.pixel(500, 707), { timeout: 60_000 }).toEqual([200, 120, 90, 255]);
      // It can be dragged like any photo, one undo step.
      await s.stage.drag([500, 707], [560, 747]);
      expect(near((await s.topBar.save()).doc.items[1].x, doc.items[1].x + 60)).toBe(true);
      await s.toolbar.undo.click();
      await s.toolbar.undo.click();
      expect((await s.topBar.save()).bytes.equals(before.bytes)).toBe(true);
    } finally {
      await s.page.close();
    }
  }, 240_000);

  it('refuses a 50 MB file that is not a project and opens a 50 MB project, the page kept until then', async () => {
    const { s, before } = await pageWithPhoto();
    const dir = await mkdtemp(join(tmpdir(), 'kadrelle-decoration-'));
    try {
      const broken = join(dir, 'enorme.lumivet.json');
      await writeFile(broken, `{"version":1,"items":["${'x'.repeat(50 * 1024 * 1024)}`);
      await s.topBar.open(broken);
      await expect.poll(() => s.dialogs.alerts.length, { timeout: 30_000 }).toBe(1);
      expect(s.dialogs.takeAlerts()[0]).toMatch(/^MESSAGE IMPORTANT : ouverture impossible\. SyntaxError: /);
      expect(await s.topBar.projectName.inputValue()).toBe('Mon album');
      expect((await s.topBar.save()).bytes.equals(before.bytes)).toBe(true);

      // A whole project of 50 MB: its picture does not decode, so it is simply not drawn.
      const heavy = join(dir, 'lourd.lumivet.json');
      const src = `data:image/png;base64,${'A'.repeat(50 * 1024 * 1024)}`;
      const item = { id: 'lourd', kind: 'image', role: 'photo', src, x: 100, y: 100, w: 300, h: 200, rotation: 0, opacity: 1 };
      await writeFile(heavy, JSON.stringify({ ...before.doc, items: [...before.doc.items, item] }));
      await s.topBar.open(heavy);
      await expect.poll(() => s.stage.status.textContent(), { timeout: 30_000 }).toBe('Projet ouvert.');
      const opened = await s.topBar.save();
      expect(opened.doc.items.map((i) => i.id)).toEqual([...before.doc.items.map((i) => i.id), 'lourd']);
      expect(opened.doc.items[1].src).toBe(src);
      // The opening is one undo step.
      await s.toolbar.undo.click();
      expect((await s.topBar.save()).bytes.equals(before.bytes)).toBe(true);
      expect(s.dialogs.alerts).toEqual([]);
    } finally {
      await s.page.close();
      await rm(dir, { recursive: true, force: true });
    }
  }, 120_000);
});
