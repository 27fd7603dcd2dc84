import { describe, expect, it } from 'vitest';
import { pageGeometry } from '../../frames/pageGeometry';
import { changeFormat, changeOrientation, decorationFormats, fitPhoto, relayoutItems } from './formats';
import { blankDocument, type DecorationImageItem, type DecorationItem, type DecorationProject } from './project';

const doc = (items: DecorationItem[], page = { width: 210, height: 297, label: 'A4' }, orientation: 'portrait' | 'paysage' = 'portrait'): DecorationProject => ({
  ...blankDocument(),
  page,
  orientation,
  items,
});
const photo = (extra: Partial<DecorationImageItem> = {}): DecorationImageItem => ({
  id: 'p', kind: 'image', role: 'photo', sourceRatio: 1.5, fitMode: 'cover', src: 'data:,', x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1, ...extra,
});
const box = (i: DecorationItem) => [i.x, i.y, i.w, i.h];

describe('decorationFormats', () => {
  it('lists the eleven papers with × between spaces, and their page heights', () => {
    expect(decorationFormats.map((f) => f.name)).toEqual([
      'A3', 'A4', 'A5', 'Photo 9 × 13', 'Photo 10 × 15', 'Photo 13 × 18', 'Photo 15 × 21',
      'Photo 20 × 25', 'Photo 20 × 30', 'Photo 30 × 40', 'Carré 10 × 10',
    ]);
    const heights = decorationFormats.map((f) =>
      (['portrait', 'paysage'] as const).map((o) => +pageGeometry({ page: { width: f.w, height: f.h }, orientation: o }).h.toFixed(2)),
    );
    expect(heights).toEqual([
      [1414.14, 707.14], [1414.29, 707.07], [1418.92, 704.76], [1444.44, 692.31], [1500, 666.67],
      [1384.62, 722.22], [1400, 714.29], [1250, 800], [1500, 666.67], [1333.33, 750], [1000, 1000],
    ]);
  });
});

describe('fitPhoto', () => {
  it.each<['cover' | 'contain', number, number, number[]]>([
    ['cover', 1.5, 1414.2857, [-560.714, 0, 2121.43, 1414.29]],
    ['contain', 1.5, 1414.2857, [0, 373.81, 1000, 666.67]],
    ['cover', 0, 1000, [0, 0, 1000, 1000]],
  ])('%s with ratio %s on a page %s high', (mode, ratio, H, expected) => {
    const item = photo({ sourceRatio: ratio, rotation: 90, fitMode: 'manual', flipped: true, opacity: 0.4, erasures: [{ x: 0.1, y: 0.1, r: 0.1 }] });
    fitPhoto(item, 1000, H, mode);
    box(item).forEach((v, i) => expect(v).toBeCloseTo(expected[i], 1));
    expect([item.rotation, item.fitMode, item.flipped, item.opacity, item.erasures]).toEqual([0, mode, true, 0.4, [{ x: 0.1, y: 0.1, r: 0.1 }]]);
  });
});

describe('changing the paper', () => {
  const a4 = pageGeometry({ page: { width: 210, height: 297 }, orientation: 'portrait' });

  it('A4 portrait to paysage: the cover photo, a new text box, a hand-placed photo, a decoration', () => {
    const cover = photo();
    fitPhoto(cover, 1000, a4.h, 'cover');
    const text: DecorationItem = { id: 't', kind: 'text', text: 'a', x: 130, y: 0.45 * a4.h, w: 740, h: 100, rotation: 0, opacity: 1, size: 56 };
    const manual = photo({ id: 'm', fitMode: 'manual', x: 100, y: 200, w: 400, h: 300, rotation: 30 });
    const deco: DecorationItem = { id: 'd', kind: 'image', src: '/assets/roses-haut-gauche.png', x: 100, y: 100, w: 200, h: 200, rotation: 15, opacity: 1 };
    const before = doc([cover, text, manual, deco]);
    const turned = changeOrientation(before, 'paysage')!;
    const [c, t, m, d] = turned.items;
    expect(box(c).map((v) => +v.toFixed(2))).toEqual([-30.3, 0, 1060.61, 707.07]);
    expect([+t.y.toFixed(2), +t.h.toFixed(2), (t as { size: number }).size]).toEqual([318.18, 49.99, 56]);
    // Halved (707.07 / 1414.29), turned as before.
    expect([+m.w.toFixed(2), +m.h.toFixed(2), m.rotation]).toEqual([199.98, 149.98, 30]);
    expect([d.w, +d.h.toFixed(2), d.rotation]).toEqual([200, 99.99, 15]);
    // The document given is left alone.
    expect(before.items[2].w).toBe(400);

    const back = changeOrientation(turned, 'portrait')!;
    const [, , m2, d2] = back.items;
    // Never enlarged again; the centre stays at its fraction of the page.
    expect([m2.w, m2.h]).toEqual([m.w, m.h]);
    expect(+(m2.x + m2.w / 2).toFixed(6)).toBe(300);
    expect(+(m2.y + m2.h / 2).toFixed(6)).toBe(350);
    expect(box(d2).map((v) => +v.toFixed(6))).toEqual([100, 100, 200, 200]);
  });

  it('the orientation already shown makes no step; another format always does', () => {
    const d = doc([]);
    expect(changeOrientation(d, 'portrait')).toBeNull();
    const same = changeFormat(d, 'A4')!;
    expect(same).not.toBe(d);
    expect(same.page).toEqual({ width: 210, height: 297, label: 'A4' });
    expect(changeFormat(d, 'Lettre US')).toBeNull();
    expect(changeFormat(d, 'Photo 10 × 15')!.page).toEqual({ width: 100, height: 150, label: 'Photo 10 × 15' });
  });

  it('a square page turned keeps every size but fits automatic photos again, unturned', () => {
    const page = { width: 100, height: 100, label: 'Carré 10 × 10' };
    const turnedByButton = photo({ fitMode: 'contain', rotation: 90, x: 0, y: 166.67, w: 1000, h: 666.67 });
    const byHandle = photo({ id: 'h', fitMode: 'manual', rotation: 37, x: 5, y: 6, w: 70, h: 80 });
    const text: DecorationItem = { id: 't', kind: 'text', text: 'a', x: 1, y: 2, w: 3, h: 4, rotation: 12, opacity: 1 };
    const turned = changeOrientation(doc([turnedByButton, byHandle, text], page), 'paysage')!;
    expect(turned.items.map((i) => [i.rotation, ...box(i).map((v) => +v.toFixed(2))])).toEqual([
      [0, 0, 166.67, 1000, 666.67],
      [37, 5, 6, 70, 80],
      [12, 1, 2, 3, 4],
    ]);
  });

  it('a photo from an older file (no sourceRatio) or without a fit mode keeps its place and is scaled', () => {
    const g = pageGeometry({ page: { width: 210, height: 297 }, orientation: 'paysage' });
    const copy = doc([photo({ sourceRatio: undefined }), photo({ fitMode: undefined }), photo({ sourceRatio: 0 })]);
    copy.items.forEach((i) => Object.assign(i, { x: 400, y: 600, w: 200, h: 100 }));
    relayoutItems(copy, a4, g);
    const m = g.h / a4.h;
    for (const i of copy.items) {
      expect([i.w, i.h].map((v) => +v.toFixed(6))).toEqual([200 * m, 100 * m].map((v) => +v.toFixed(6)));
      expect(+((i.y + i.h / 2) / g.h).toFixed(6)).toBe(+(650 / a4.h).toFixed(6));
    }
  });
});
