// The wedding screen seen by a test, one object per region, reached through its labels and classes.
import type { Download, Page } from 'playwright-core';

export type Target = 'ornement' | 'fond' | 'bordure' | 'projet';

export function weddingScreen(page: Page) {
  const root = page.locator('.wedding-app');
  const header = {
    open: () => root.locator('.wedding-top-actions button', { hasText: 'Ouvrir' }).click(),
    save: () => root.locator('.wedding-top-actions button', { hasText: 'Enregistrer' }).click(),
    exportButton: root.locator('.wedding-export'),
  };
  const toolbar = {
    paper: root.locator('.wedding-toolbar select').first(),
    format: root.locator('.wedding-toolbar select').nth(1),
    orientation: (label: '▯ Portrait' | '▭ Paysage') => root.locator('.wedding-orientation button', { hasText: label }),
    undo: root.locator('.wedding-undo button[title="Annuler"]'),
    redo: root.locator('.wedding-undo button[title="Rétablir"]'),
  };
  const library = root.locator('.wedding-library');
  const tabs = {
    open: (label: 'Textes' | 'Bordures' | 'Fond' | 'Décor') => library.locator('.wedding-tabs button', { hasText: label }).click(),
    active: () => library.locator('.wedding-tabs button.active').textContent(),
  };
  const texts = {
    template: (label: 'Modèle français' | 'Modely malagasy') => library.locator('.wedding-template-buttons button', { hasText: label }).click(),
    line: (n: number) => library.getByRole('textbox', { name: `Ligne ${n}`, exact: true }),
    numbers: () => library.locator('.wedding-line > span').allTextContents(),
    lineTexts: () => library.locator('.wedding-line input').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value)),
    add: () => library.locator('.wedding-add', { hasText: 'Ajouter une ligne' }).click(),
  };
  const borders = {
    search: library.getByPlaceholder('Chercher une bordure…'),
    choose: (title: string) => library.locator('.wedding-border-grid button', { hasText: title }).first().click(),
    active: library.locator('.wedding-border-grid button.active'),
    detach: (label: 'Bordure entière mobile' | 'Séparer en 8 parties' | 'Garder 4 coins mobiles') =>
      library.locator('.wedding-detach button', { hasText: label }),
    captions: () => library.locator('label > span').allTextContents(),
    removePieces: library.locator('.wedding-remove-bg', { hasText: 'Supprimer les parties détachées du cadre' }),
  };
  const background = {
    colour: library.locator('input[type="color"]'),
    swatch: (colour: string) => library.locator(`.wedding-swatches button[title="${colour}"]`),
    activeSwatches: () => library.locator('.wedding-swatches button.active').evaluateAll((els) => els.map((e) => e.getAttribute('title'))),
    removePhoto: library.locator('.wedding-remove-bg', { hasText: 'Retirer l’image de fond' }),
  };
  const stage = {
    canvas: root.getByLabel('Faire-part personnalisable, déplacer les textes et ornements sur la page'),
    size: root.locator('.wedding-stage-heading > span').nth(1),
    status: root.locator('.wedding-stage-footer > span').first(),
  };
  const properties = {
    panel: root.locator('.wedding-properties'),
    selected: root.locator('.wedding-selected'),
    empty: root.locator('.wedding-empty'),
    tip: root.locator('.wedding-tip'),
    action: (label: string) => root.locator('.wedding-actions button', { hasText: label }).click(),
  };
  const pickers = {
    /** A file given by its contents, or by its path on disk (for large ones). */
    choose: (target: Target, file: string | { name: string; mimeType: string; buffer: Buffer }) =>
      root.locator(`input[type="file"][data-target="${target}"]`).setInputFiles(file),
  };
  /** Clicks the button and waits for the download it starts. */
  async function download(click: () => Promise<unknown>): Promise<Download> {
    const started = page.waitForEvent('download', { timeout: 60_000 });
    await click();
    return started;
  }
  return { root, header, toolbar, tabs, texts, borders, background, stage, properties, pickers, download };
}

export type WeddingScreen = ReturnType<typeof weddingScreen>;
