// Random and damaged card files opened as the workspace opens them: the opening never throws, a
// refused file leaves the open card as it was, and whatever opens draws without a fault.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { History } from '../../editing/history';
import { beyondLimits, byteDamage, chosenFile, damage, fileText, hugeFile, mutate, mutation, nestedText, pngHeaderUrl, propertyRuns } from '../../editing/testing/hostileFiles';
import { stubContext } from '../../editing/testing/stubContext';
import { BackgroundLayers } from '../render/background';
import { mayRequestSource } from '../../frames/imageSources';
import { weddingImageSources } from '../render/images';
import { renderPage } from '../render/renderPage';
import { newInvitation, type WeddingDocument } from './document';
import { encodeWeddingProject, openWeddingProject } from './projectFile';

const refusedAlert = 'MESSAGE IMPORTANT : ouverture impossible. Error: Projet non reconnu';
const anyImage = { cachedImage: () => ({ width: 120, height: 80 }) as unknown as CanvasImageSource };
// Node has no canvas to cover the page with the photo; the covering layer is left out.
const noLayers = () => new BackgroundLayers(((width: number, height: number) => ({ width, height, getContext: () => null })) as never);
const textOf = (doc: WeddingDocument) => new TextDecoder().decode(encodeWeddingProject(doc));

/** A card as a user leaves it: the new card with some lines moved, an ornament, a photo, a border. */
const soundCard = fc
  .record({
    paper: fc.constantFrom('A5', 'A4', '10 × 15 cm'),
    orientation: fc.constantFrom('portrait', 'paysage'),
    texture: fc.constantFrom('aucune', 'lin', 'confettis'),
    border: fc.constantFrom('ravinala', 'none', 'solid', 'custom'),
    backgroundImage: fc.constantFrom(null, 'data:image/jpeg;base64,AA', 'http://127.0.0.1:9/fond.jpg'),
    foreign: fc.constantFrom('data:image/png;base64,AA', 'kadrelle-ipc://localhost/x', '/assets/wedding/../x.webp', '/assets/roses-haut-gauche.png'),
    shift: fc.double({ min: -200, max: 200, noNaN: true }),
    ornament: fc.boolean(),
  })
  .map((c) => {
    const doc = newInvitation() as unknown as Record<string, unknown>;
    Object.assign(doc, { paper: c.paper, orientation: c.orientation, texture: c.texture, border: c.border, backgroundImage: c.backgroundImage });
    if (c.border === 'custom') doc.customBorder = c.foreign;
    const items = doc.items as Record<string, unknown>[];
    items.forEach((item) => (item.x = (item.x as number) + c.shift));
    if (c.ornament) items.push({ id: 'o', kind: 'image', src: c.foreign, x: 10, y: 10, w: 80, h: 80, rotation: 30, opacity: 1 });
    return doc;
  });

function workspace() {
  const history = new History<WeddingDocument>(newInvitation());
  const state = { status: 'avant', alerts: [] as string[] };
  const steps = { open: (doc: WeddingDocument) => history.commit(doc), setStatus: (t: string) => (state.status = t) };
  const env = { alert: (t: string) => state.alerts.push(t) };
  return { history, state, steps, env };
}

async function openAndCheck(content: string | Uint8Array) {
  const { history, state, steps, env } = workspace();
  const before = history.current;
  const beforeText = textOf(before);
  const file = chosenFile('faire-part.json', content);
  await openWeddingProject(file as unknown as Blob, steps, env);
  let parses = true;
  try {
    JSON.parse(await file.text());
  } catch {
    parses = false;
  }
  if (state.alerts.length > 0) {
    expect(state.alerts).toHaveLength(1);
    if (parses) expect(state.alerts[0]).toBe(refusedAlert);
    else expect(state.alerts[0]).toMatch(/^MESSAGE IMPORTANT : ouverture impossible\. SyntaxError: /);
    expect(state.status).toBe('avant');
    expect(history.current).toBe(before);
    expect(textOf(history.current)).toBe(beforeText);
    expect(history.canUndo).toBe(false);
    return;
  }
  expect([state.status, history.undoDepth]).toEqual(['Projet de mariage ouvert.', 1]);
  const { ctx, depth } = stubContext();
  const doc = history.current;
  // Nothing it draws is fetched from outside the page.
  expect(weddingImageSources(doc).filter((src) => !mayRequestSource(src))).toEqual([]);
  const first = Array.isArray(doc.items) ? (doc.items[0] as { id?: string } | undefined) : undefined;
  renderPage(ctx, doc, { images: anyImage, selectedId: first?.id, drawSelection: () => undefined, backgrounds: noLayers() });
  expect(depth()).toBe(0);
  history.undo();
  expect(textOf(history.current)).toBe(beforeText);
}

describe('hostile wedding project files', { timeout: 120_000 }, () => {
  it('opens every sound card', async () => {
    await fc.assert(fc.asyncProperty(soundCard, async (c) => openAndCheck(fileText(c))), { numRuns: propertyRuns });
  });

  it('answers a card with fields of the wrong type, removed or out of range', async () => {
    await fc.assert(
      fc.asyncProperty(soundCard, fc.array(mutation, { minLength: 1, maxLength: 3 }), async (c, ms) => {
        let doc: unknown = c;
        for (const m of ms) doc = mutate(doc, m);
        await openAndCheck(fileText(doc));
      }),
      { numRuns: propertyRuns * 2 },
    );
  });

  it('answers any JSON value, any text and damaged bytes', async () => {
    await fc.assert(fc.asyncProperty(fc.jsonValue(), async (v) => openAndCheck(fileText(v))), { numRuns: propertyRuns });
    await fc.assert(fc.asyncProperty(fc.string({ unit: 'binary' }), async (t) => openAndCheck(t)), { numRuns: propertyRuns });
    await fc.assert(
      fc.asyncProperty(soundCard, byteDamage, async (c, edits) => openAndCheck(damage(new TextEncoder().encode(fileText(c)), edits))),
      { numRuns: propertyRuns },
    );
  });

  it('answers a card nested 100,000 deep', async () => {
    const text = fileText({ ...newInvitation() }).replace(/}$/, `,"notes":${nestedText(100_000)}}`);
    await openAndCheck(text);
  });

  describe('beyond the limits', () => {
    const build = ({ items, photo }: { items?: unknown[]; photo?: string }) =>
      fileText({ ...newInvitation(), ...(items ? { items } : {}), ...(photo ? { backgroundImage: photo } : {}) });

    it.each(beyondLimits(build))('refuses %s with the open alert, and nothing changes', async (_name, text, message) => {
      const { history, state, steps, env } = workspace();
      const before = history.current;
      await openWeddingProject(chosenFile('faire-part.json', text) as unknown as Blob, steps, env);
      expect(state.alerts).toEqual([`MESSAGE IMPORTANT : ouverture impossible. Error: ${message}`]);
      expect(state.status).toBe('avant');
      expect(history.current).toBe(before);
      expect(history.canUndo).toBe(false);
    });

    it('refuses a file of more than 500 MB without reading it', async () => {
      const { history, state, steps, env } = workspace();
      await openWeddingProject(hugeFile('faire-part.json', 501 * 1024 * 1024) as unknown as Blob, steps, env);
      expect(state.alerts).toEqual(['MESSAGE IMPORTANT : ouverture impossible. Error: Fichier trop volumineux : 501 Mo, au plus 500 Mo']);
      expect(history.canUndo).toBe(false);
    });

    it('opens a card at every limit', async () => {
      const line = newInvitation().items[0];
      const items = Array.from({ length: 500 }, (_, i) => ({ ...line, id: `t${i}`, text: 'x'.repeat(i < 19 ? 5000 : 10) }));
      await openAndCheck(build({ items, photo: pngHeaderUrl(10_000, 10_000) }));
    });
  });
});
