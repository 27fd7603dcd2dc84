// The decoration screen seen region by region, as a user reaches it: one object per region, so
// that the tests read as steps and the selectors live in one place.
import type { Download, Locator, Page } from 'playwright-core';

export interface ChosenFile {
  name: string;
  mimeType: string;
  buffer: Buffer;
}

/** Answers the page's prompts and confirmations from a queue and keeps every alert. */
export class Dialogs {
  readonly alerts: string[] = [];
  readonly asked: string[] = [];
  private answers: (string | boolean | null)[] = [];

  constructor(page: Page) {
    page.on('dialog', async (dialog) => {
      if (dialog.type() === 'alert') {
        this.alerts.push(dialog.message());
        await dialog.accept();
        return;
      }
      this.asked.push(dialog.message());
      const answer = this.answers.length ? this.answers.shift() : null;
      if (answer === null || answer === false) await dialog.dismiss();
      else await dialog.accept(typeof answer === 'string' ? answer : undefined);
    });
  }

  /** The next prompts or confirmations get these answers (null or false: Cancel). */
  answer(...answers: (string | boolean | null)[]): void {
    this.answers.push(...answers);
  }

  takeAlerts(): string[] {
    return this.alerts.splice(0);
  }
}

export class TopBar {
  readonly root: Locator;
  constructor(private readonly page: Page) {
    this.root = page.locator('.app .topbar');
  }
  button(label: string) {
    return this.root.locator('button', { hasText: label });
  }
  get projectName() {
    return this.root.getByRole('textbox', { name: 'Nom du projet' });
  }
  get exportButton() {
    return this.root.locator('button.export');
  }
  /** "Enregistrer" in a plain browser: the project file arrives as a download. */
  async save(): Promise<{ name: string; bytes: Buffer; doc: ProjectJson }> {
    const [download] = await Promise.all([this.page.waitForEvent('download'), this.button('Enregistrer').click()]);
    return readDownload(download);
  }
  async exportFile(): Promise<{ name: string; bytes: Buffer }> {
    const [download] = await Promise.all([this.page.waitForEvent('download'), this.exportButton.click()]);
    const { name, bytes } = await readDownload(download);
    return { name, bytes };
  }
  /** A file's contents, or the path of a file too large to hand over in one message. */
  async open(file: ChosenFile | string): Promise<void> {
    await this.page.locator('input[data-picker="project"]').setInputFiles(file);
  }
}

export type ProjectJson = {
  page: { width: number; height: number; label: string };
  orientation: string;
  background: string;
  items: ({ id: string; kind: string; x: number; y: number; w: number; h: number; rotation: number } & Record<string, unknown>)[];
  frameLayers: ({ id: string; asset: string } & Record<string, unknown>)[];
} & Record<string, unknown>;

async function readDownload(download: Download) {
  const path = await download.path();
  const { readFile } = await import('node:fs/promises');
  const bytes = await readFile(path!);
  const name = download.suggestedFilename();
  return { name, bytes, doc: name.endsWith('.json') ? (JSON.parse(bytes.toString('utf8')) as ProjectJson) : ({} as ProjectJson) };
}

export class Toolbar {
  readonly root: Locator;
  constructor(private readonly page: Page) {
    this.root = page.locator('.app .toolbar');
  }
  button(label: string) {
    return this.root.locator('button', { hasText: label });
  }
  get undo() {
    return this.root.locator('button[title="Annuler (Ctrl+Z)"]');
  }
  get redo() {
    return this.root.locator('button[title="Rétablir (Ctrl+Y)"]');
  }
  get help() {
    return this.root.locator('button[title="Aide"]');
  }
  async addPhotos(...files: ChosenFile[]): Promise<void> {
    await this.page.locator('input[data-picker="photos"]').setInputFiles(files);
  }
  async addDecorations(...files: ChosenFile[]): Promise<void> {
    await this.page.locator('input[data-picker="decorations"]').setInputFiles(files);
  }
  async format(name: string): Promise<void> {
    await this.root.locator('label', { hasText: 'Format' }).locator('select').selectOption(name);
  }
}

export class Library {
  readonly root: Locator;
  constructor(private readonly page: Page) {
    this.root = page.locator('.app .sidebar');
  }
  tab(label: string) {
    return this.root.locator('.tabs button', { hasText: label });
  }
  get counter() {
    return this.root.locator('.section-heading span').first();
  }
  get search() {
    return this.root.locator('.frame-search');
  }
  get stack() {
    return this.root.locator('.frame-stack');
  }
  get stackRows() {
    return this.stack.locator('button:not(.remove-frame)');
  }
  get removeLayer() {
    return this.stack.locator('.remove-frame');
  }
  get styleControls() {
    return this.root.locator('.frame-style-controls');
  }
  cutButton(label: string) {
    return this.root.locator('.frame-edit-tools button', { hasText: label });
  }
  get activeNote() {
    return this.root.locator('.frame-active-note');
  }
  card(frameId: string) {
    return this.root.locator(`.asset-card[data-frame="${frameId}"]`);
  }
  get noFrameCard() {
    return this.root.locator('.asset-card.no-frame');
  }
  async customFrame(file: ChosenFile): Promise<void> {
    await this.page.locator('input[data-picker="customFrame"]').setInputFiles(file);
  }
}

export class Stage {
  readonly root: Locator;
  readonly canvas: Locator;
  constructor(private readonly page: Page) {
    this.root = page.locator('.app .stage');
    this.canvas = this.root.locator('canvas.artboard');
  }
  get status() {
    return this.root.locator('.stage-bottom > span:not(.status-dot)');
  }
  get hint() {
    return this.root.locator('.start-hint');
  }
  get paper() {
    return this.root.locator('.paper-shell');
  }

  /** The screen point of a page point (page units, 1000 across). */
  async screenPoint(x: number, y: number): Promise<[number, number]> {
    const box = (await this.canvas.boundingBox())!;
    const size = await this.canvas.evaluate((c: HTMLCanvasElement) => [c.width, c.height]);
    return [box.x + (x * box.width) / size[0], box.y + (y * box.height) / size[1]];
  }

  /** A real press, moves in `steps` and release, between page points. */
  async drag(from: [number, number], to: [number, number], steps = 8): Promise<void> {
    const [ax, ay] = await this.screenPoint(...from);
    const [bx, by] = await this.screenPoint(...to);
    await this.page.mouse.move(ax, ay);
    await this.page.mouse.down();
    await this.page.mouse.move(bx, by, { steps });
    await this.page.mouse.up();
  }

  async click(x: number, y: number): Promise<void> {
    const [sx, sy] = await this.screenPoint(x, y);
    await this.page.mouse.click(sx, sy);
  }

  /** Files dropped on the canvas as a file manager would. */
  async drop(files: ChosenFile[]): Promise<void> {
    const transfer = await this.page.evaluateHandle(
      (list) => {
        const dt = new DataTransfer();
        for (const f of list) dt.items.add(new File([Uint8Array.from(atob(f.data), (c) => c.charCodeAt(0))], f.name, { type: f.type }));
        return dt;
      },
      files.map((f) => ({ name: f.name, type: f.mimeType, data: f.buffer.toString('base64') })),
    );
    await this.canvas.dispatchEvent('dragover', { dataTransfer: transfer });
    await this.canvas.dispatchEvent('drop', { dataTransfer: transfer });
  }

  /** RGBA of one page point of the screen canvas. */
  pixel(x: number, y: number): Promise<number[]> {
    return this.canvas.evaluate(
      (c: HTMLCanvasElement, [px, py]) => [...c.getContext('2d')!.getImageData(px, py, 1, 1).data],
      [Math.round(x), Math.round(y)] as const,
    );
  }
}

export class Inspector {
  readonly root: Locator;
  constructor(page: Page) {
    this.root = page.locator('.app .inspector');
  }
  button(label: string) {
    return this.root.locator('button', { hasText: label });
  }
  get title() {
    return this.root.locator('.selection-title');
  }
  get empty() {
    return this.root.locator('.empty-inspector');
  }
}

export class Help {
  readonly root: Locator;
  constructor(page: Page) {
    this.root = page.locator('.modal-backdrop');
  }
  get window() {
    return this.root.locator('.modal');
  }
}

export class DecorationScreen {
  readonly dialogs: Dialogs;
  readonly topBar: TopBar;
  readonly toolbar: Toolbar;
  readonly library: Library;
  readonly stage: Stage;
  readonly inspector: Inspector;
  readonly help: Help;
  constructor(readonly page: Page) {
    this.dialogs = new Dialogs(page);
    this.topBar = new TopBar(page);
    this.toolbar = new Toolbar(page);
    this.library = new Library(page);
    this.stage = new Stage(page);
    this.inspector = new Inspector(page);
    this.help = new Help(page);
  }
}
