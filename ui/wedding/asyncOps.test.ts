import { describe, expect, it } from 'vitest';
import { detachBorder, importWeddingImage } from './asyncOps';
import { newInvitation, type WeddingDocument } from './model/document';
import type { WeddingImageItem } from './model/items';
import { asyncEnv, stateOf } from './testing';

const card = (extra: Partial<WeddingDocument> = {}): WeddingDocument => ({ ...newInvitation(), border: 'filet-or', ...extra });
const rect = (i: WeddingImageItem) => [i.x, i.y, i.w, i.h];

describe('detachBorder', () => {
  it('"parties" on A5 portrait: eight pieces on the cut grid, the last one selected', async () => {
    const t = asyncEnv(stateOf(card(), null, { eraserOn: true }));
    await detachBorder(t.env, 'parties');
    const doc = t.state().doc;
    const pieces = doc.items.slice(9) as WeddingImageItem[];
    expect(pieces.map((p) => p.part)).toEqual([
      'coin supérieur gauche', 'bord supérieur', 'coin supérieur droit', 'bord gauche',
      'bord droit', 'coin inférieur gauche', 'bord inférieur', 'coin inférieur droit',
    ]);
    expect(pieces.map(rect)).toEqual([
      [0, 0, 320, 397], [320, 0, 360, 397], [680, 0, 320, 397],
      [0, 397, 320, 625], [680, 397, 320, 625],
      [0, 1022, 320, 397], [320, 1022, 360, 397], [680, 1022, 320, 397],
    ]);
    expect(t.cuts).toEqual(pieces.map(rect)); // each piece holds the pixels of its own cell
    expect(Object.keys(pieces[0])).toEqual(['id', 'kind', 'role', 'src', 'x', 'y', 'w', 'h', 'rotation', 'opacity', 'part']);
    expect(pieces[0]).toMatchObject({ kind: 'image', role: 'frame-part', rotation: 0, opacity: 1 });
    expect(pieces[0].src).toMatch(/^data:image\/png/);
    expect(doc.border).toBe('none');
    expect(t.state()).toMatchObject({ selectedItemId: pieces[7].id, eraserOn: false });
    expect(t.state().statusMessage).toBe('Huit parties indépendantes : déplacez, gommez ou supprimez chaque bord et coin.');
    expect(t.edits).toHaveLength(1);
  });

  it.each([
    ['coins', [[0, 0, 320, 397], [680, 0, 320, 397], [0, 1022, 320, 397], [680, 1022, 320, 397]], 'Quatre coins indépendants : déplacez, gommez ou supprimez chacun.'],
    ['entier', [[0, 0, 1000, 1419]], 'Bordure entière mobile : déplacez, agrandissez ou gommez.'],
  ] as const)('"%s"', async (mode, rects, status) => {
    const t = asyncEnv(stateOf(card()));
    await detachBorder(t.env, mode);
    expect((t.state().doc.items.slice(9) as WeddingImageItem[]).map(rect)).toEqual(rects);
    expect(t.state().statusMessage).toBe(status);
  });

  it('does nothing without a border', async () => {
    const t = asyncEnv(stateOf(card({ border: 'none' })));
    await detachBorder(t.env, 'parties');
    expect([t.edits, t.alerts]).toEqual([[], []]);
  });

  it.each([
    ['an image that cannot be decoded', { preload: () => Promise.reject(new Error('Image introuvable dans le projet')) }, 'Error: Image introuvable dans le projet'],
    ['no canvas', { makeCanvas: () => ({ width: 1000, height: 1419, getContext: () => null }) as unknown as HTMLCanvasElement }, 'Error: Canvas indisponible'],
  ])('%s: the alert, and the card unchanged', async (_, overrides, text) => {
    const t = asyncEnv(stateOf(card()), overrides);
    await detachBorder(t.env, 'coins');
    expect(t.alerts).toEqual(['MESSAGE IMPORTANT : bordure indisponible. ' + text]);
    expect(t.edits).toEqual([]);
  });

  it('works on the card as it was when pressed', async () => {
    let release!: () => void;
    const t = asyncEnv(stateOf(card()), { preload: () => new Promise<void>((ok) => (release = ok)) });
    const before = t.state().doc;
    const waiting = detachBorder(t.env, 'entier');
    t.setState(stateOf({ ...before, background: '#000000' }));
    release();
    await waiting;
    expect(t.state().doc.background).toBe(before.background);
  });
});

describe('importWeddingImage', () => {
  const png = new Blob([new Uint8Array([1])], { type: 'image/png' });

  it.each([
    ['ornement', (d: WeddingDocument) => d.items.at(-1), { libraryTab: 'ornements' }],
    ['fond', (d: WeddingDocument) => d.backgroundImage, { libraryTab: 'fond' }],
    ['bordure', (d: WeddingDocument) => [d.border, d.customBorder, d.items.some((i) => i.kind === 'image')], { libraryTab: 'bordures', selectedItemId: null, eraserOn: false }],
  ] as const)('takes an image as %s', async (target, read, after) => {
    const piece: WeddingImageItem = { id: 'p', kind: 'image', role: 'frame-part', src: 'data:p', x: 0, y: 0, w: 1, h: 1, rotation: 0, opacity: 1, part: 'bord gauche' };
    const t = asyncEnv(stateOf({ ...newInvitation(), items: [...newInvitation().items, piece] }, 'p', { eraserOn: true }));
    await importWeddingImage(t.env, png, target);
    const value = read(t.state().doc);
    if (target === 'ornement') expect(value).toMatchObject({ src: 'data:image/png;base64,AAAA', w: 230, h: 240 });
    else if (target === 'fond') expect(value).toBe('data:image/png;base64,AAAA');
    else expect(value).toEqual(['custom', 'data:image/png;base64,AAAA', false]);
    expect(t.state()).toMatchObject(after);
    expect(t.edits).toHaveLength(1);
    expect(t.env.images.entry('data:image/png;base64,AAAA')?.state).toBe('decoded');
  });

  it.each([
    ['a file that is not an image', new Blob(['{}'], { type: 'application/json' }), {}, 'Error: Choisissez une image.'],
    ['a file that cannot be read', png, { readAsDataUrl: () => Promise.reject(new Error('x')) }, 'Error: Lecture impossible'],
    ['an image that does not decode', png, { decode: () => Promise.reject(new Error('x')) }, 'Error: Image non reconnue'],
  ])('%s: the alert, and the card unchanged', async (_, file, overrides, text) => {
    const t = asyncEnv(stateOf(newInvitation()), overrides);
    await importWeddingImage(t.env, file, 'fond');
    expect(t.alerts).toEqual(['MESSAGE IMPORTANT : impossible de lire cette image. ' + text]);
    expect(t.edits).toEqual([]);
  });

  it('no file: nothing', async () => {
    const t = asyncEnv(stateOf(newInvitation()));
    await importWeddingImage(t.env, undefined, 'ornement');
    expect([t.edits, t.alerts]).toEqual([[], []]);
  });
});
