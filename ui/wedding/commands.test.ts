import { describe, expect, it } from 'vitest';
import { History } from '../editing/history';
import { addOrnament, commands, itemName, removeItem, updateItem } from './commands';
import { newInvitation, type WeddingDocument } from './model/document';
import type { WeddingImageItem, WeddingItem } from './model/items';
import { stateOf } from './testing';

const image = (id: string, extra: Partial<WeddingImageItem> = {}): WeddingImageItem => ({
  id, kind: 'image', src: 'data:x', x: 10, y: 20, w: 100, h: 50, rotation: 0, opacity: 1, ...extra,
});
const docWith = (...items: WeddingItem[]): WeddingDocument => ({ ...newInvitation(), items });

describe('typing into a line field', () => {
  it('seven keystrokes make seven undo steps, and undo walks them back one letter at a time', () => {
    const history = new History<WeddingDocument>(newInvitation());
    const line = history.current.items[3];
    const word = 'Rasoamo';
    for (let i = 1; i <= word.length; i += 1) history.commit(updateItem(history.current, line.id, { text: word.slice(0, i) })!);
    expect(history.undoDepth).toBe(7);
    expect((history.current.items[3] as { text: string }).text).toBe('Rasoamo');
    history.undo();
    expect((history.current.items[3] as { text: string }).text).toBe('Rasoam');
    for (let i = 0; i < 6; i += 1) history.undo();
    expect((history.current.items[3] as { text: string }).text).toBe('[PRÉNOM]  &  [PRÉNOM]');
  });

  it('an item that is gone changes nothing and makes no step', () => {
    expect(updateItem(newInvitation(), 'gone', { opacity: 0.5 })).toBeNull();
  });
});

describe('item operations', () => {
  it('adds an ornament of 230 × 240 at (720, 0.64 H), selected, with its status', () => {
    const edit = addOrnament(stateOf(newInvitation()), '/assets/foret-bas-droite.png');
    const item = edit.doc!.items.at(-1)!;
    expect(Object.keys(item)).toEqual(['id', 'kind', 'src', 'x', 'y', 'w', 'h', 'rotation', 'opacity']);
    expect(item).toMatchObject({ x: 720, w: 230, h: 240, rotation: 0, opacity: 1 });
    expect(item.y).toBeCloseTo(0.64 * ((1000 * 210) / 148), 9);
    expect(edit.selectedItemId).toBe(item.id);
    expect(edit.statusMessage).toBe('Ornement ajouté : déplacez-le et tirez ses coins directement sur la page.');
  });

  it('adds a new line selected in the texts tab', () => {
    const edit = commands.addTextLine.run(stateOf(newInvitation(), null, { libraryTab: 'fond' }))!;
    const line = edit.doc!.items.at(-1)!;
    expect(line).toMatchObject({ kind: 'text', text: 'Votre nouveau texte', x: 180, w: 640, h: 90, fontSize: 36, font: 'Georgia, serif', color: '#4b3540', bold: false, align: 'center' });
    expect(edit).toMatchObject({ selectedItemId: line.id, libraryTab: 'textes' });
  });

  it('duplicates 30 further, with erasures, role and part, in the same key order', () => {
    const piece = image('p', { role: 'frame-part', part: 'bord gauche', erasures: [{ x: 0.5, y: 0.5, r: 0.06 }] });
    const edit = commands.duplicate.run(stateOf(docWith(piece), 'p'))!;
    const copy = edit.doc!.items[1];
    expect(Object.keys(copy)).toEqual(Object.keys(piece));
    expect(copy).toEqual({ ...piece, id: copy.id, x: 40, y: 50 });
    expect(copy.id).not.toBe('p');
    expect(edit.selectedItemId).toBe(copy.id);
  });

  it.each([
    ['forward', 'a', ['b', 'c', 'a']],
    ['forward', 'c', null],
    ['backward', 'c', ['c', 'a', 'b']],
    ['backward', 'a', null],
  ] as const)('%s of %s', (id, selected, order) => {
    const edit = commands[id].run(stateOf(docWith(image('a'), image('b'), image('c')), selected));
    expect(edit ? edit.doc!.items.map((i) => i.id) : null).toEqual(order);
  });

  it('turns by 90 without reducing the angle, and restores erasures to an empty list', () => {
    const state = stateOf(docWith(image('a', { rotation: 300, erasures: [{ x: 0, y: 0, r: 0.1 }] })), 'a');
    expect(commands.rotate.run(state)!.doc!.items[0].rotation).toBe(390);
    expect((commands.restore.run(state)!.doc!.items[0] as WeddingImageItem).erasures).toEqual([]);
  });

  it.each([
    ['the selected item clears the selection and the eraser', 'a', { selectedItemId: null, eraserOn: false }],
    ['another item leaves both', 'b', {}],
  ])('removing %s', (_, id, extra) => {
    const edit = removeItem(stateOf(docWith(image('a'), image('b')), 'a', { eraserOn: true }), id)!;
    const { doc, ...rest } = edit;
    expect(doc!.items.map((i) => i.id)).toEqual(['a', 'b'].filter((x) => x !== id));
    expect(rest).toEqual(extra);
  });

  it('names a text line, a border piece by its part, and any other image an ornament', () => {
    expect(newInvitation().items.map(itemName)[0]).toBe('Ligne de texte');
    expect(itemName(image('p', { role: 'frame-part', part: 'coin supérieur gauche' }))).toBe('coin supérieur gauche');
    expect(itemName(image('o'))).toBe('Ornement');
  });

  it('the eraser and the pieces button are only offered where they act', () => {
    const text = stateOf(newInvitation(), newInvitation().items[0].id);
    expect(commands.eraser.enabled(text)).toBe(false);
    expect(commands.eraser.run(stateOf(docWith(image('a')), 'a'))).toEqual({ eraserOn: true });
    expect(commands.removeBorderPieces.enabled(stateOf(docWith(image('a'))))).toBe(false);
    expect(commands.removeBorderPieces.enabled(stateOf(docWith(image('a', { role: 'frame-part' }))))).toBe(true);
  });
});
