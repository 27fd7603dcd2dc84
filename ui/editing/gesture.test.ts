import { describe, expect, it } from 'vitest';
import { discCount, eraserStep } from './eraser';
import { fromItemLocal, handlePositions, type Corner, type Point } from './geometry';
import { continueItemDrag, endItemDrag, startItemDrag, type EraserSettings } from './gesture';
import type { ImageItem, ItemDrag, PageItem, TextItem } from './items';
import { decorationProfile as deco, weddingProfile as wedding, type EditingProfile } from './profile';
import { fakeImages, maskImage } from './testing/fakeImages';

type Item = PageItem & { flipped?: boolean; fitMode?: string };
interface Doc {
  name: string;
  items: Item[];
}

const image = (over: Partial<ImageItem> & { flipped?: boolean; fitMode?: string }): Item => ({
  id: 'i', kind: 'image', src: 'opaque', x: 100, y: 100, w: 200, h: 100, rotation: 0, opacity: 1, ...over,
});
const text = (over: Partial<TextItem> = {}): Item => ({
  id: 't', kind: 'text', text: 'Bonjour', x: 100, y: 100, w: 200, h: 100, rotation: 0, opacity: 1, ...over,
});
const doc = (...items: Item[]): Doc => ({ name: 'page', items });

const { images } = fakeImages({ opaque: maskImage(10, 10, () => true), clear: maskImage(10, 10, () => false) });
const off: EraserSettings = { on: false, brushSize: 0.06 };
const rubbing: EraserSettings = { on: true, brushSize: 0.06 };

/** Press, then each move in turn, then release: what the canvas's handlers do. */
function drag(profile: EditingProfile, d: Doc, selectedId: string | null, press: Point, moves: Point[], eraser = off) {
  const started = startItemDrag(profile, { doc: d, selectedId }, press, eraser, images);
  let current = started.doc;
  let g = started.drag;
  for (const p of moves) {
    if (!g) break;
    const step = continueItemDrag(profile, current, g, p, eraser.brushSize);
    if (!step) continue;
    current = step.doc;
    g = step.drag;
  }
  return { started, doc: current, drag: g, undo: endItemDrag(current, g) };
}

const boxOf = (it: PageItem) => ({ x: it.x, y: it.y, w: it.w, h: it.h });
function expectBox(it: PageItem, box: { x: number; y: number; w: number; h: number }) {
  for (const k of ['x', 'y', 'w', 'h'] as const) expect(it[k]).toBeCloseTo(box[k], 9);
}

describe('startItemDrag', () => {
  const photo = image({ id: 'photo', role: 'photo' });
  const above = text({ id: 'above', x: 50, y: 50, w: 100, h: 100 });

  it.each<[string, EditingProfile, Doc, string | null, Point, string | null, ItemDrag['kind'] | null, number]>([
    ['a press selects the frontmost item', deco, doc(photo, above), null, { x: 120, y: 120 }, 'above', 'move', 0],
    ['a press on nothing clears the selection', deco, doc(photo), 'photo', { x: 10, y: 10 }, null, null, 0],
    ['a corner of the selected item wins over an item above it', deco, doc(photo, above), 'photo', { x: 105, y: 105 }, 'photo', 'resize', 0],
    ['an unselected item has no handles', deco, doc(photo, above), null, { x: 105, y: 105 }, 'above', 'move', 0],
    ['the bottom-right corner', deco, doc(photo), 'photo', { x: 290, y: 190 }, 'photo', 'resize', 3],
    ['the wedding knob wins over an item covering it', wedding, doc(photo, text({ id: 'cover', x: 150, y: 0, w: 100, h: 80 })), 'photo', { x: 200, y: 58 }, 'photo', 'rotate', 0],
    ['without the selection the covering item is taken', wedding, doc(photo, text({ id: 'cover', x: 150, y: 0, w: 100, h: 80 })), null, { x: 200, y: 58 }, 'cover', 'move', 0],
    ['a selection that no longer exists has no handles', deco, doc(photo), 'gone', { x: 105, y: 105 }, 'photo', 'move', 0],
  ])('%s', (_, profile, d, selectedId, p, selected, kind, corner) => {
    const r = startItemDrag(profile, { doc: d, selectedId }, p, off, images);
    expect(r.selectedId).toBe(selected);
    expect(r.drag?.kind ?? null).toBe(kind);
    expect(r.capture).toBe(kind !== null);
    expect(r.doc).toBe(d);
    if (r.drag) {
      expect(r.drag).toMatchObject({ id: selected, start: p, corner, changed: false });
      expect(r.drag.item).toBe(d.items.find((it) => it.id === selected));
    }
  });

  it('takes the item beneath a transparent spot of a frame piece', () => {
    const frame = image({ id: 'frame', role: 'frame-part', src: 'clear', x: 0, y: 0, w: 1000, h: 1000 });
    expect(startItemDrag(deco, { doc: doc(photo, frame), selectedId: null }, { x: 150, y: 150 }, off, images).selectedId).toBe('photo');
    expect(startItemDrag(deco, { doc: doc(frame), selectedId: 'frame' }, { x: 500, y: 500 }, off, images).selectedId).toBeNull();
  });

  describe('with the eraser on and an image selected', () => {
    it.each<[string, EditingProfile, Item, { x: number; y: number }]>([
      // Press at (150, 125): u 0.25, v 0.25.
      ['lays a disc at the press', deco, photo, { x: 0.25, y: 0.25 }],
      ['stores a mirrored item’s disc at 1 − u', deco, { ...photo, flipped: true }, { x: 0.75, y: 0.25 }],
      ['the wedding does not mirror', wedding, { ...photo, flipped: true }, { x: 0.25, y: 0.25 }],
    ])('%s', (_, profile, it0, disc) => {
      const before = { ...it0, erasures: [{ x: 0.9, y: 0.9, r: 0.11 }] };
      const d = doc(before);
      const r = startItemDrag(profile, { doc: d, selectedId: 'photo' }, { x: 150, y: 125 }, rubbing, images);
      expect(r.doc.items[0].kind === 'image' && r.doc.items[0].erasures).toEqual([{ x: 0.9, y: 0.9, r: 0.11 }, { ...disc, r: 0.06 }]);
      expect(r.drag).toMatchObject({ kind: 'erase', id: 'photo', changed: true, item: before });
      expect(r.capture).toBe(true);
      expect(d.items[0]).toBe(before);
    });

    it('does nothing at all for a press outside the image, even on another item', () => {
      const d = doc(photo, above);
      const r = startItemDrag(deco, { doc: d, selectedId: 'photo' }, { x: 60, y: 60 }, rubbing, images);
      expect(r).toEqual({ doc: d, selectedId: 'photo', drag: null, capture: false });
    });

    it('selects and drags as usual while a text is selected', () => {
      const r = startItemDrag(deco, { doc: doc(photo, above), selectedId: 'above' }, { x: 250, y: 150 }, rubbing, images);
      expect([r.selectedId, r.drag?.kind]).toEqual(['photo', 'move']);
    });
  });
});

describe('continueItemDrag: resizing with the opposite corner fixed', () => {
  const base = { x: 100, y: 100, w: 200, h: 100 };
  it.each<[string, EditingProfile, Partial<TextItem>, number, Point, Point, typeof base]>([
    ['top-left of an unturned item', deco, { ...base }, 0, { x: 100, y: 100 }, { x: 150, y: 130 }, { x: 150, y: 130, w: 150, h: 70 }],
    ['bottom-right of an item turned 90°, 40 down the page', deco, { ...base, rotation: 90 }, 3, { x: 150, y: 250 }, { x: 150, y: 290 }, { x: 80, y: 120, w: 240, h: 100 }],
    ['top-left dragged far inwards stops at 35 × 35', deco, { ...base }, 0, { x: 100, y: 100 }, { x: 900, y: 900 }, { x: 265, y: 165, w: 35, h: 35 }],
    ['the wedding stops at 40 × 30', wedding, { ...base }, 0, { x: 100, y: 100 }, { x: 900, y: 900 }, { x: 260, y: 170, w: 40, h: 30 }],
    ['top-right grows right and up', deco, { ...base }, 1, { x: 300, y: 100 }, { x: 320, y: 90 }, { x: 100, y: 90, w: 220, h: 110 }],
  ])('%s', (_, profile, over, corner, press, to, expected) => {
    const item = text(over);
    const fixed = handlePositions(item, profile).corners[3 - corner];
    const step = continueItemDrag(profile, doc(item), { id: 't', kind: 'resize', start: press, item, corner: corner as Corner, changed: false }, to, 0.06)!;
    const out = step.doc.items[0];
    expectBox(out, expected);
    expect(out.rotation).toBe(item.rotation);
    const after = handlePositions(out, profile).corners[3 - corner];
    expect(after.x).toBeCloseTo(fixed.x, 9);
    expect(after.y).toBeCloseTo(fixed.y, 9);
  });

  it('keeps the opposite corner of a turned item at the floor too', () => {
    const item = text({ rotation: 30 });
    const press = handlePositions(item, deco).corners[1];
    const fixed = handlePositions(item, deco).corners[2];
    const step = continueItemDrag(deco, doc(item), { id: 't', kind: 'resize', start: press, item, corner: 1, changed: false }, { x: -500, y: 900 }, 0.06)!;
    const out = step.doc.items[0];
    expect([out.w, out.h]).toEqual([35, 35]);
    const after = handlePositions(out, deco).corners[2];
    expect(after.x).toBeCloseTo(fixed.x, 9);
    expect(after.y).toBeCloseTo(fixed.y, 9);
  });
});

describe('continueItemDrag: moving and turning', () => {
  it('computes every move from the press, not from the last move', () => {
    const item = text();
    const r = drag(deco, doc(item), 't', { x: 150, y: 150 }, [{ x: 400, y: -30 }, { x: 151.7, y: 149.1 }, { x: 160, y: 170 }]);
    expect(boxOf(r.doc.items[0])).toEqual({ x: 110, y: 120, w: 200, h: 100 });
  });

  it('turns by the angle swept about the centre, without reducing it', () => {
    const item = text({ rotation: 300 });
    // Centre (200, 150): from straight right to straight below is a quarter turn clockwise.
    const turn = continueItemDrag(deco, doc(item), { id: 't', kind: 'rotate', start: { x: 300, y: 150 }, item, corner: 0, changed: false }, { x: 200, y: 250 }, 0.06)!;
    expect(turn.doc.items[0].rotation).toBeCloseTo(390, 9);
    expect(boxOf(turn.doc.items[0])).toEqual(boxOf(item));
  });

  it('starts a turn on the rotation handle', () => {
    const item = text();
    const knob = handlePositions(item, deco).rotate;
    const r = drag(deco, doc(item), 't', knob, [{ x: 300, y: 150 }]);
    expect(r.started.drag?.kind).toBe('rotate');
    expect(r.doc.items[0].rotation).toBeCloseTo(90, 9);
  });

  it.each<[string, EditingProfile, Item, string | undefined]>([
    ['a dragged photo gives up its fit', deco, image({ role: 'photo', fitMode: 'cover' }), 'manual'],
    ['a decoration has no fit to give up', deco, image({ role: 'decoration' }), undefined],
    ['the wedding changes no fit', wedding, image({ role: 'photo', fitMode: 'cover' }), 'cover'],
  ])('%s, however small the move', (_, profile, item, fitMode) => {
    const r = drag(profile, doc(item), null, { x: 150, y: 150 }, [{ x: 150.5, y: 150 }]);
    expect(r.doc.items[0].fitMode).toBe(fitMode);
    expect(r.undo).toBeNull();
  });

  it('does nothing once the dragged item is gone', () => {
    const item = text();
    const g: ItemDrag<Item> = { id: 't', kind: 'move', start: { x: 0, y: 0 }, item, corner: 0, changed: false };
    expect(continueItemDrag(deco, doc(), g, { x: 5, y: 5 }, 0.06)).toBeNull();
  });
});

describe('endItemDrag: one undo step per changed drag', () => {
  const other = text({ id: 'other', x: 600, y: 600 });
  it.each<[string, Point[], number, boolean]>([
    ['a press that does not move', [], 0, false],
    ['a drag of 1 unit moves the item without a step', [{ x: 151, y: 150 }], 1, false],
    ['a drag of exactly 2 units is not yet a change', [{ x: 151, y: 151 }], 2, false],
    ['a drag of 3 units records one', [{ x: 152, y: 151 }], 3, true],
    ['the mark stays when the pointer comes back', [{ x: 160, y: 150 }, { x: 150, y: 150 }], 0, true],
  ])('%s', (_, moves, moved, step) => {
    const item = text();
    const d = doc(item, other);
    const r = drag(deco, d, null, { x: 150, y: 150 }, moves);
    const out = r.doc.items[0];
    expect(out.x - item.x + out.y - item.y).toBe(moved);
    if (!step) return expect(r.undo).toBeNull();
    // The step brings back the item as it was before the drag and keeps everything else.
    expect(r.undo).toEqual({ ...r.doc, items: [item, r.doc.items[1]] });
    expect(d.items[0]).toBe(item);
  });

  it('records nothing without a drag, and keeps the document when the item went away', () => {
    expect(endItemDrag(doc(), null)).toBeNull();
    const item = text();
    const g: ItemDrag<Item> = { id: 't', kind: 'move', start: { x: 0, y: 0 }, item, corner: 0, changed: true };
    expect(endItemDrag(doc(other), g)).toEqual(doc(other));
  });
});

describe('erasing along a stroke', () => {
  const wide = image({ id: 'p', role: 'photo', x: 0, y: 0, w: 400, h: 300 });
  const erasures = (d: Doc) => (d.items[0] as ImageItem).erasures ?? [];

  it('spaces discs by brush × min(w, h) × 0.45 and caps a move at 80', () => {
    expect(eraserStep(deco, 0.06, wide)).toBeCloseTo(8.1, 9);
    expect(discCount(deco, 100, 8.1)).toBe(13);
    expect(discCount(deco, 2000, 8.1)).toBe(80);
    expect(discCount(deco, 0, 8.1)).toBe(0);
    // A step below 1 unit counts as 1.
    expect(discCount(deco, 5, 0.2)).toBe(5);
  });

  it('lays discs from the press to the pointer, the last on the pointer', () => {
    const r = drag(deco, doc(wide), 'p', { x: 100, y: 150 }, [{ x: 200, y: 150 }, { x: 200, y: 150 }], rubbing);
    const discs = erasures(r.doc);
    // The press disc, 13 for the 100 units, none for a move that goes nowhere.
    expect(discs).toHaveLength(14);
    expect(discs[13]).toEqual({ x: 0.5, y: 0.5, r: 0.06 });
    expect(discs[1].x).toBeCloseTo(0.25 + 0.25 / 13, 12);
    // One stroke, one step: back to the item before the press.
    expect(r.undo?.items[0]).toBe(wide);
  });

  it('adds at most 80 discs for one long move', () => {
    const r = drag(deco, doc(wide), 'p', { x: 1, y: 1 }, [{ x: 399, y: 299 }], { on: true, brushSize: 0.03 });
    expect(erasures(r.doc)).toHaveLength(81);
  });

  it.each<[string, EditingProfile, Item, Point, { x: number; y: number }]>([
    ['clamps a stroke that leaves the image at 1.1', deco, wide, { x: 2000, y: -900 }, { x: 1.1, y: -0.1 }],
    ['stores a mirrored stroke at 1 − u', deco, { ...wide, flipped: true }, { x: 2000, y: 1000 }, { x: -0.1, y: 1.1 }],
    ['the wedding ignores mirroring', wedding, { ...wide, flipped: true }, { x: -500, y: 150 }, { x: -0.1, y: 0.5 }],
  ])('%s', (_, profile, item, to, last) => {
    const r = drag(profile, doc(item), 'p', { x: 200, y: 150 }, [to], rubbing);
    const discs = erasures(r.doc);
    const end = discs[discs.length - 1];
    expect([end.x, end.y, end.r].map((n) => +n.toFixed(12))).toEqual([last.x, last.y, 0.06]);
    expect(discs.length).toBeLessThanOrEqual(81);
  });

  it('rubs with the brush chosen now', () => {
    const g = startItemDrag(deco, { doc: doc(wide), selectedId: 'p' }, { x: 200, y: 150 }, rubbing, images);
    const step = continueItemDrag(deco, g.doc, g.drag!, { x: 210, y: 150 }, 0.11)!;
    expect(erasures(step.doc).map((e) => e.r)).toEqual([0.06, 0.11]);
  });

  it('takes a turned item’s own axes', () => {
    const turned = { ...wide, rotation: 90 };
    // Centre (200, 150); 100 down the page is 100 along the item's width.
    const r = drag(deco, doc(turned), 'p', { x: 200, y: 150 }, [fromItemLocal({ x: 100, y: 0 }, turned)], rubbing);
    const last = erasures(r.doc).at(-1)!;
    expect(last.x).toBeCloseTo(0.75, 9);
    expect(last.y).toBeCloseTo(0.5, 9);
  });
});
