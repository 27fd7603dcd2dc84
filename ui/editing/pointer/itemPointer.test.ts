import { describe, expect, it } from 'vitest';
import type { ImageItem, ItemDrag, PageItem } from '../items';
import { decorationProfile } from '../profile';
import { fakeImages, maskImage } from '../testing/fakeImages';
import { itemDragHandlers, type DocumentStore } from './itemPointer';

interface Doc {
  items: PageItem[];
}

class Store implements DocumentStore<Doc> {
  recorded: Doc[] = [];
  replaced = 0;
  constructor(public current: Doc) {}
  replace(doc: Doc) {
    this.replaced++;
    this.current = doc;
  }
  record(earlier: Doc) {
    this.recorded.push(earlier);
  }
}

const photo: ImageItem = { id: 'p', kind: 'image', role: 'photo', src: 's', x: 0, y: 0, w: 400, h: 300, rotation: 0, opacity: 1 };

function setup(selected: string | null, eraserOn: boolean) {
  const store = new Store({ items: [photo] });
  let selection = selected;
  let steps = 0;
  const drag: { current: ItemDrag | null } = { current: null };
  const handlers = itemDragHandlers<Doc>(() => ({
    profile: decorationProfile,
    store,
    selection: { get: () => selection, set: (id) => (selection = id) },
    drag,
    eraser: { on: eraserOn, brushSize: 0.06 },
    images: fakeImages({ s: maskImage(4, 3, () => true) }).images,
    onStep: () => steps++,
  }));
  return { store, handlers, drag, selection: () => selection, steps: () => steps };
}

describe('the item gesture behind a canvas', () => {
  it('builds an eraser stroke on the discs of earlier moves, every point of a frame counted', () => {
    const t = setup('p', true);
    expect(t.handlers.down({ x: 100, y: 150 })).toBe(true);
    // Two frames: the first with two points (100 units apart each), then one more point.
    t.handlers.move([{ x: 200, y: 150 }, { x: 300, y: 150 }]);
    t.handlers.move([{ x: 300, y: 250 }]);
    t.handlers.end();
    const discs = (t.store.current.items[0] as ImageItem).erasures!;
    expect(discs).toHaveLength(1 + 13 + 13 + 13);
    expect(discs.at(-1)).toMatchObject({ x: 0.75, r: 0.06 });
    expect(discs.at(-1)!.y).toBeCloseTo(250 / 300, 12);
    expect(t.store.recorded).toEqual([{ items: [photo] }]);
    expect([t.steps(), t.drag.current]).toEqual([1, null]);
  });

  it('moves by the last point of a frame and records one step at the end', () => {
    const t = setup(null, false);
    expect(t.handlers.down({ x: 100, y: 100 })).toBe(true);
    expect(t.selection()).toBe('p');
    t.handlers.move([{ x: 500, y: 500 }, { x: 110, y: 105 }]);
    expect(t.store.replaced).toBe(1);
    expect(t.store.current.items[0]).toMatchObject({ x: 10, y: 5, fitMode: 'manual' });
    t.handlers.end();
    expect(t.store.recorded).toEqual([{ items: [photo] }]);
    expect(t.steps()).toBe(1);
  });

  it('records nothing for a press without a move, and clears the selection on empty page', () => {
    const t = setup('p', false);
    t.handlers.down({ x: 100, y: 100 });
    t.handlers.end();
    expect([t.store.recorded.length, t.steps(), t.store.replaced]).toEqual([0, 0, 0]);
    expect(t.handlers.down({ x: 900, y: 900 })).toBe(false);
    expect(t.selection()).toBeNull();
  });
});
