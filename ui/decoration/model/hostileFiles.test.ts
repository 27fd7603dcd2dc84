// Random and damaged project files opened through "Ouvrir" as a workspace does it: the opening
// never throws, a refused file leaves the open document as it was, and whatever opens draws and
// saves back to the same file.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { History } from '../../editing/history';
import { beyondLimits, byteDamage, chosenFile, damage, fileText, hugeFile, mutate, mutation, nestedText, pngHeaderUrl, propertyRuns } from '../../editing/testing/hostileFiles';
import { stubContext } from '../../editing/testing/stubContext';
import { pageImageSources } from '../../frames/imageCache';
import { mayRequestSource } from '../../frames/imageSources';
import { renderPage, screenCanvasSize } from '../render/renderPage';
import { firstScreenDocument, type DecorationProject } from './project';
import { openProject, parseProjectText, projectFileBytes, type ProjectCommandEnv } from './projectFile';

const refusedAlert = 'MESSAGE IMPORTANT : ouverture impossible. Error: Fichier de projet non reconnu';
const unitNumber = fc.double({ min: -2000, max: 2000, noNaN: true });
const size = fc.double({ min: 1, max: 2000, noNaN: true });

const imageItem = fc.record(
  {
    id: fc.string({ maxLength: 4 }),
    kind: fc.constant('image'),
    role: fc.constantFrom('photo', 'frame-part'),
    src: fc.constantFrom('data:image/png;base64,AA', 'photo.png', 'blob:x', 'http://127.0.0.1:9/p.png', '/assets/roses-haut-gauche.png', '/assets/../x.png'),
    x: unitNumber, y: unitNumber, w: size, h: size,
    rotation: fc.double({ min: -720, max: 720, noNaN: true }),
    opacity: fc.double({ min: 0, max: 1, noNaN: true }),
    sourceRatio: fc.double({ min: 0.1, max: 10, noNaN: true }),
    fitMode: fc.constantFrom('cover', 'contain', 'manual'),
    flipped: fc.boolean(),
    erasures: fc.array(fc.record({ x: fc.double({ min: 0, max: 1, noNaN: true }), y: fc.double({ min: 0, max: 1, noNaN: true }), r: fc.double({ min: 0, max: 0.5, noNaN: true }) }), { maxLength: 3 }),
  },
  { requiredKeys: ['id', 'kind', 'src', 'x', 'y', 'w', 'h'] },
);
const textItem = fc.record(
  {
    id: fc.string({ maxLength: 4 }),
    kind: fc.constant('text'),
    text: fc.string({ maxLength: 20 }),
    x: unitNumber, y: unitNumber, w: size, h: size,
    rotation: fc.double({ min: -720, max: 720, noNaN: true }),
    opacity: fc.double({ min: 0, max: 1, noNaN: true }),
    size: fc.double({ min: 1, max: 400, noNaN: true }),
    font: fc.constantFrom('Georgia, serif', 'Arial'),
    color: fc.constantFrom('#000000', 'red'),
  },
  { requiredKeys: ['id', 'kind', 'x', 'y', 'w', 'h'] },
);
const layer = fc.record(
  {
    id: fc.string({ maxLength: 4 }),
    asset: fc.constantFrom('solid', 'roses-01', 'custom', 'cadre-inconnu'),
    source: fc.constantFrom('data:image/png;base64,AA', 'kadrelle-ipc://localhost/x'),
    thickness: fc.double({ min: 0, max: 3, noNaN: true }),
    color: fc.constantFrom('#a65d7e', '#000'),
    strokeMm: fc.double({ min: 0.1, max: 20, noNaN: true }),
  },
  { requiredKeys: ['asset'] },
);
/** A project file as the program writes it, some of them older (one frame, no stack). */
const soundProject = fc.record(
  {
    version: fc.constant(1),
    page: fc.record({ width: fc.integer({ min: 50, max: 600 }), height: fc.integer({ min: 50, max: 600 }), label: fc.constantFrom('A4', 'Perso') }),
    orientation: fc.constantFrom('portrait', 'paysage'),
    frame: fc.constantFrom(null, 'roses-01', 'solid', 'custom'),
    frameThickness: fc.double({ min: 0, max: 3, noNaN: true }),
    frameColor: fc.constantFrom('#a65d7e', ''),
    frameStrokeMm: fc.double({ min: 0.1, max: 20, noNaN: true }),
    customFrame: fc.constantFrom('data:image/png;base64,AA', 'https://example.org/f.png'),
    background: fc.constantFrom('#ffffff', '#123456'),
    items: fc.array(fc.oneof(imageItem, textItem), { maxLength: 5 }),
    frameLayers: fc.array(layer, { maxLength: 4 }),
    projectId: fc.string({ minLength: 1, maxLength: 8 }),
  },
  { requiredKeys: ['version', 'page', 'orientation', 'items'] },
);

/** A workspace reduced to what "Ouvrir" touches, with a real history. */
function workspace() {
  const history = new History<DecorationProject>(firstScreenDocument());
  const state = { layer: 'legacy' as string | null, item: 'x' as string | null, name: 'Mon image', status: 'avant', alerts: [] as string[] };
  const env: ProjectCommandEnv = {
    commit: (doc) => history.commit(doc),
    setSelectedLayer: (id) => (state.layer = id),
    clearItemSelection: () => (state.item = null),
    setProjectName: (name) => (state.name = name),
    setStatus: (text) => (state.status = text),
    alert: (text) => state.alerts.push(text),
  };
  return { history, state, env };
}

const anyImage = { cachedImage: () => ({ width: 120, height: 80 }) as unknown as CanvasImageSource };
const textOf = (doc: DecorationProject) => new TextDecoder().decode(projectFileBytes(doc));

/** Opens the text and checks the outcome against what the file's parse says it must be. */
async function openAndCheck(text: string | Uint8Array) {
  const { history, state, env } = workspace();
  const before = history.current;
  const beforeText = textOf(before);
  const file = chosenFile('p.lumivet.json', text);
  const opened = await openProject(file, env);
  let parses = true;
  try {
    JSON.parse(await file.text());
  } catch {
    parses = false;
  }
  if (!opened) {
    expect(state.alerts).toHaveLength(1);
    if (parses) expect(state.alerts[0]).toBe(refusedAlert);
    else expect(state.alerts[0]).toMatch(/^MESSAGE IMPORTANT : ouverture impossible\. (SyntaxError|RangeError): /);
    expect([state.layer, state.item, state.name, state.status]).toEqual(['legacy', 'x', 'Mon image', 'avant']);
    expect(history.current).toBe(before);
    expect(textOf(history.current)).toBe(beforeText);
    expect(history.canUndo).toBe(false);
    return;
  }
  expect([state.alerts, state.status, history.undoDepth]).toEqual([[], 'Projet ouvert.', 1]);
  const doc = history.current;
  // Nothing it draws is fetched from outside the page.
  expect(pageImageSources(doc).filter((src) => !mayRequestSource(src))).toEqual([]);
  // Whatever opened draws without a fault, at a usable size.
  const { ctx, faults, depth } = stubContext();
  const canvas = screenCanvasSize(doc);
  expect(canvas.width > 0 && canvas.height > 0 && Number.isFinite(canvas.height)).toBe(true);
  renderPage(ctx, doc, () => undefined, doc.items[0]?.id, { images: anyImage });
  expect(faults).toEqual([]);
  expect(depth()).toBe(0);
  // Saved again, it opens to the same file; undo gives back the document open before.
  const saved = textOf(doc);
  expect(textOf(parseProjectText(saved))).toBe(saved);
  history.undo();
  expect(textOf(history.current)).toBe(beforeText);
}

describe('hostile decoration project files', { timeout: 120_000 }, () => {
  it('opens every sound file and saves it back unchanged', async () => {
    await fc.assert(fc.asyncProperty(soundProject, async (p) => openAndCheck(fileText(p))), { numRuns: propertyRuns });
  });

  it('answers a file with one field of the wrong type, removed or out of range', async () => {
    await fc.assert(
      fc.asyncProperty(soundProject, fc.array(mutation, { minLength: 1, maxLength: 3 }), async (p, ms) => {
        let doc: unknown = p;
        for (const m of ms) doc = mutate(doc, m);
        await openAndCheck(fileText(doc));
      }),
      { numRuns: propertyRuns * 2 },
    );
  });

  it('answers any JSON value and any text', async () => {
    await fc.assert(fc.asyncProperty(fc.jsonValue(), async (v) => openAndCheck(fileText(v))), { numRuns: propertyRuns });
    await fc.assert(fc.asyncProperty(fc.string({ unit: 'binary' }), async (t) => openAndCheck(t)), { numRuns: propertyRuns });
  });

  it('answers damaged bytes, invalid UTF-8 among them', async () => {
    await fc.assert(
      fc.asyncProperty(soundProject, byteDamage, async (p, edits) => openAndCheck(damage(new TextEncoder().encode(fileText(p)), edits))),
      { numRuns: propertyRuns },
    );
  });

  it.each<[string, string, boolean]>([
    ['a key nested 100,000 deep', `"notes":${nestedText(100_000)}`, false],
    ['an item nested 100,000 deep', `"more":[${nestedText(100_000)}]`, false],
    ['a key nested 150 deep', `"notes":${nestedText(150)}`, true],
  ])('answers %s', async (_name, extra, opens) => {
    const text = `{"version":1,"page":{"width":210,"height":297},"orientation":"portrait","items":[],${extra}}`;
    await openAndCheck(text);
    const { env } = workspace();
    expect(await openProject(chosenFile('p.json', text), env)).toBe(opens);
  });

  // Values the properties once found drawn as infinities or lost at the next opening.
  it.each<[string, string, (doc: DecorationProject) => unknown, unknown]>([
    ['a project id of 1e999', '"projectId":1e999', (d) => typeof d.projectId, 'string'],
    ['a rotation of 1e308 degrees', '"items":[{"kind":"text","x":0,"y":0,"w":9,"h":9,"rotation":1e308}]', (d) => d.items[0].rotation, 0],
    ['a frame width of 1e308 mm', '"frameLayers":[{"asset":"solid","strokeMm":1e308}]', (d) => d.frameLayers[0].strokeMm, 3],
    ['a frame thickness of 1e308', '"frameLayers":[{"asset":"roses-01","thickness":-1e308}]', (d) => d.frameLayers[0].thickness, 1],
    ['a text size of 1e308', '"items":[{"kind":"text","text":"Oui","x":0,"y":0,"w":9,"h":9,"size":1e308}]', (d) => (d.items[0] as { size?: number }).size, undefined],
  ])('repairs %s', async (_name, extra, read, value) => {
    const text = `{"version":1,"page":{"width":210,"height":297},"orientation":"portrait","items":[],${extra}}`;
    expect(read(parseProjectText(text))).toBe(value);
    await openAndCheck(text);
  });

  it('opens a photo of a 50 MB data URL and keeps it whole', async () => {
    const src = 'data:image/png;base64,' + 'A'.repeat(50 * 1024 * 1024);
    const item = { id: 'p', kind: 'image', role: 'photo', src, x: 0, y: 0, w: 500, h: 400, rotation: 0, opacity: 1 };
    const text = JSON.stringify({ version: 1, page: { width: 210, height: 297 }, orientation: 'portrait', items: [item] });
    const { history, env } = workspace();
    expect(await openProject(chosenFile('grand.lumivet.json', text), env)).toBe(true);
    expect((history.current.items[0] as { src: string }).src.length).toBe(src.length);
    const { ctx, faults } = stubContext();
    renderPage(ctx, history.current, undefined, null, { images: anyImage });
    expect(faults).toEqual([]);
  });

  describe('beyond the limits', () => {
    const build = ({ items = [], photo, layers = 0 }: { items?: unknown[]; photo?: string; layers?: number }) =>
      JSON.stringify({
        version: 1, page: { width: 210, height: 297 }, orientation: 'portrait',
        items: photo ? [...items, { id: 'p', kind: 'image', role: 'photo', src: photo, x: 0, y: 0, w: 500, h: 400, rotation: 0, opacity: 1 }] : items,
        frameLayers: Array.from({ length: layers }, (_, i) => ({ id: `l${i}`, asset: 'solid', thickness: 1, color: '#000', strokeMm: 3 })),
      });

    it.each([...beyondLimits(build), ['25 frame layers', build({ layers: 25 }), 'Trop de cadres : 25, au plus 24']])(
      'refuses %s with the open alert, and nothing changes',
      async (_name, text, message) => {
        const { history, state, env } = workspace();
        const before = history.current;
        expect(await openProject(chosenFile('grand.lumivet.json', text), env)).toBe(false);
        expect(state.alerts).toEqual([`MESSAGE IMPORTANT : ouverture impossible. Error: ${message}`]);
        expect([state.layer, state.item, state.name, state.status]).toEqual(['legacy', 'x', 'Mon image', 'avant']);
        expect(history.current).toBe(before);
        expect(history.canUndo).toBe(false);
      },
    );

    it('refuses a file of more than 500 MB without reading it', async () => {
      const { history, state, env } = workspace();
      expect(await openProject(hugeFile('grand.lumivet.json', 600 * 1024 * 1024), env)).toBe(false);
      expect(state.alerts).toEqual(['MESSAGE IMPORTANT : ouverture impossible. Error: Fichier trop volumineux : 600 Mo, au plus 500 Mo']);
      expect(history.canUndo).toBe(false);
    });

    it('opens a file at every limit', async () => {
      const items = Array.from({ length: 499 }, (_, i) => ({ id: `t${i}`, kind: 'text', text: 'x'.repeat(i < 19 ? 5000 : 10), x: 0, y: 0, w: 900, h: 60, rotation: 0, opacity: 1 }));
      const text = build({ items, photo: pngHeaderUrl(10_000, 10_000), layers: 24 });
      await openAndCheck(text);
    });
  });
});
