import { describe, expect, it } from 'vitest';
import { History } from '../editing/history';
import { addOrnament } from './commands';
import { weddingBorders } from './model/borders';
import { newInvitation, type WeddingDocument } from './model/document';
import type { WeddingImageItem, WeddingItem } from './model/items';
import { applyTemplate, changePaper, chooseBorder } from './pageOps';
import { stateOf } from './testing';
import { templateQuestions } from './texts';

const piece = (id: string): WeddingImageItem => ({ id, kind: 'image', role: 'frame-part', src: 'data:p', x: 0, y: 0, w: 320, h: 397, rotation: 0, opacity: 1, part: 'coin supérieur gauche' });
const ornament = (id: string): WeddingImageItem => ({ id, kind: 'image', src: '/assets/roses-haut-gauche.png', x: 720, y: 900, w: 230, h: 240, rotation: 0, opacity: 1 });
const entry = (id: string) => weddingBorders.find((b) => b.id === id)!;

describe('changePaper', () => {
  it('A5 portrait to landscape scales every y and h by the page heights, nothing else', () => {
    const withOrnament = addOrnament(stateOf(newInvitation()), '/assets/roses-haut-gauche.png').doc!;
    const next = changePaper(withOrnament, 'A5', 'paysage');
    const k = (148 / 210) * (148 / 210);
    expect(k).toBeCloseTo(0.4967, 4);
    expect(next.orientation).toBe('paysage');
    next.items.forEach((item, i) => {
      const before = withOrnament.items[i];
      expect(item.y).toBeCloseTo(before.y * k, 9);
      expect(item.h).toBeCloseTo(before.h * k, 9);
      expect([item.x, item.w, item.rotation]).toEqual([before.x, before.w, before.rotation]);
      if (item.kind === 'text' && before.kind === 'text') expect(item.fontSize).toBe(before.fontSize);
    });
    const line = next.items[0];
    const orn = next.items[next.items.length - 1];
    expect(line.w).toBe(700);
    expect([orn.w, Number(orn.h.toFixed(1))]).toEqual([230, 119.2]);
    expect(withOrnament.orientation).toBe('portrait'); // the old document is untouched
  });

  it('pressing the orientation already chosen is still one undo step, changing nothing', () => {
    const history = new History<WeddingDocument>(newInvitation());
    const before = history.current;
    history.commit(changePaper(before, 'A5', 'portrait'));
    expect(history.undoDepth).toBe(1);
    expect(history.current).toEqual(before);
  });

  it('a paper change keeps an orientation from a file', () => {
    const doc = { ...newInvitation(), orientation: 'landscape' };
    const next = changePaper(doc, 'A4');
    expect(next.orientation).toBe('landscape');
    expect(next.items[0].y).toBeCloseTo(doc.items[0].y * ((210 / 297) / (148 / 210)), 9);
  });
});

describe('applyTemplate', () => {
  const card = () => {
    const doc = newInvitation();
    doc.items.splice(2, 0, ornament('o1'));
    doc.items.splice(5, 0, piece('p1'));
    doc.items.push(ornament('o2'));
    return doc;
  };

  it('OK keeps the image items in their order before the nine lines of the language', () => {
    const asked: string[] = [];
    const edit = applyTemplate(stateOf(card(), 'o1', { libraryTab: 'fond' }), 'mg', (q) => (asked.push(q), true))!;
    expect(asked).toEqual([templateQuestions.mg]);
    const items = edit.doc!.items;
    expect(items.slice(0, 3).map((i) => i.id)).toEqual(['o1', 'p1', 'o2']);
    expect(items.slice(3).map((i) => (i as { text?: string }).text)[0]).toBe('FANASANA AMIN’NY FANAMBADIANA');
    expect(items.slice(3).every((i) => i.kind === 'text')).toBe(true);
    expect(items).toHaveLength(12);
    expect(edit).toMatchObject({ selectedItemId: null, libraryTab: 'textes' });
  });

  it('Cancel changes nothing', () => {
    let asked = '';
    expect(applyTemplate(stateOf(card()), 'fr', (q) => ((asked = q), false))).toBeNull();
    expect(asked).toBe('MESSAGE IMPORTANT : remplacer les textes actuels par le modèle français ?');
  });
});

describe('chooseBorder', () => {
  const withPieces = () => ({ ...newInvitation(), border: 'none', items: [ornament('o1'), piece('p1'), piece('p2')] as WeddingItem[] });

  it.each([
    ['another border', 'raphia', '#a35e81'],
    ['the same border again', 'none', '#a35e81'],
    ['a solid border takes its colour', 'uni-vert', '#4b806f'],
  ])('%s removes every piece, and undo brings them back', (_, id, solidColor) => {
    const history = new History<WeddingDocument>(withPieces());
    const edit = chooseBorder(stateOf(history.current, 'p1', { eraserOn: true }), entry(id));
    history.commit(edit.doc!);
    expect(history.current.items.map((i) => i.id)).toEqual(['o1']);
    expect([history.current.border, history.current.solidColor]).toEqual([id, solidColor]);
    expect(edit).toMatchObject({ selectedItemId: null, eraserOn: false });
    history.undo();
    expect(history.current).toEqual(withPieces());
  });
});
