import { describe, expect, it } from 'vitest';
import { recordingContext } from '../../frames/testing/recordingContext';
import { newInvitation, type WeddingDocument } from '../model/document';
import type { WeddingItem } from '../model/items';
import { drawBorder } from './border';
import { drawItem } from './items';
import { renderPage } from './renderPage';

interface Text { text: string; x: number; y: number; font: string; align: string; baseline: string; fill: string; alpha: number; at: number[] }

/** A context that records the texts drawn, the frame they are drawn in, and what was measured. */
function textContext() {
  const texts: Text[] = [];
  let depth = 0;
  let m = [1, 0, 0, 1, 0, 0];
  const stack: number[][] = [];
  const state: Record<string, unknown> = { font: '10px sans-serif', textAlign: 'start', textBaseline: 'alphabetic', fillStyle: '#000000', globalAlpha: 1 };
  const saved: Record<string, unknown>[] = [];
  const ctx = {
    ...Object.fromEntries(['beginPath', 'moveTo', 'lineTo', 'stroke', 'fill', 'arc', 'fillRect', 'clearRect', 'strokeRect', 'drawImage'].map((k) => [k, () => {}])),
    save: () => (depth++, stack.push([...m]), saved.push({ ...state })),
    restore: () => (depth--, (m = stack.pop()!), Object.assign(state, saved.pop())),
    translate: (x: number, y: number) => { m = [m[0], m[1], m[2], m[3], m[4] + m[0] * x + m[2] * y, m[5] + m[1] * x + m[3] * y]; },
    rotate: (t: number) => {
      const [c, s] = [Math.cos(t), Math.sin(t)];
      m = [m[0] * c + m[2] * s, m[1] * c + m[3] * s, m[2] * c - m[0] * s, m[3] * c - m[1] * s, m[4], m[5]];
    },
    getTransform: () => ({ a: m[0], b: m[1], c: m[2], d: m[3], e: m[4], f: m[5] }),
    measureText: (t: string) => ({ width: t.length * 10 }),
    fillText: (text: string, x: number, y: number) => {
      texts.push({
        text, x, y, font: String(state.font), align: String(state.textAlign), baseline: String(state.textBaseline),
        fill: String(state.fillStyle), alpha: Number(state.globalAlpha), at: m.map((v) => Math.round(v * 1000) / 1000),
      });
    },
  };
  const proxy = new Proxy(ctx, {
    get: (t, k: string) => (k in state ? state[k] : (t as Record<string, unknown>)[k]),
    set: (_, k: string, v) => ((state[k] = v), true),
  });
  return { ctx: proxy as unknown as CanvasRenderingContext2D, texts, depth: () => depth };
}

const noImages = { cachedImage: () => undefined };
const line = (over: Partial<WeddingItem> & Record<string, unknown>): WeddingItem =>
  ({ id: 't', kind: 'text', text: 'a', x: 100, y: 200, w: 400, h: 80, rotation: 0, opacity: 1, fontSize: 40, font: 'Georgia, serif',
    color: '#4b3540', bold: false, align: 'center', ...over }) as WeddingItem;

describe('drawItem on text lines', () => {
  it.each([
    ['center', 0],
    ['left', -191],
    ['right', 191],
  ])('aligns %s lines at x %s in the box’s frame, centred on its middle', (align, x) => {
    const { ctx, texts } = textContext();
    drawItem(ctx, line({ align: align as 'left', text: 'un\n\ndeux' }), { images: noImages });
    expect(texts.map((t) => [t.text, t.x, t.y])).toEqual([['un', x, -50.8], ['', x, 0], ['deux', x, 50.8]]);
    expect(texts[0]).toMatchObject({ align, baseline: 'middle', font: '40px Georgia, serif', fill: '#4b3540', at: [1, 0, 0, 1, 300, 240] });
  });

  it('wraps at max(30, w − 18), turns clockwise, sets bold and the alpha', () => {
    const { ctx, texts } = textContext();
    drawItem(ctx, line({ text: 'aa bb cc', w: 66, rotation: 90, bold: true, opacity: 0.4, color: '#102030' }), { images: noImages });
    expect(texts.map((t) => t.text)).toEqual(['aa', 'bb', 'cc']);
    expect(texts[0]).toMatchObject({ font: 'bold 40px Georgia, serif', fill: '#102030', alpha: 0.4, at: [0, 1, -1, 0, 133, 240] });
    const narrow = textContext();
    drawItem(narrow.ctx, line({ text: 'aaa bbb', w: 20 }), { images: noImages });
    expect(narrow.texts.map((t) => t.text)).toEqual(['aaa', 'bbb']);
  });

  it('draws the names’ line with single spaces', () => {
    const { ctx, texts } = textContext();
    drawItem(ctx, newInvitation().items[3], { images: noImages });
    expect(texts.map((t) => t.text)).toEqual(['[PRÉNOM] & [PRÉNOM]']);
    expect(texts[0].font).toBe('69px Segoe Script, Georgia, serif');
  });

  it.each([
    ['no fontSize', { fontSize: undefined }, '36px Georgia, serif', ['a'], 'center'],
    ['a fontSize of text', { fontSize: '40' }, '36px Georgia, serif', ['a'], 'center'],
    ['a zero fontSize', { fontSize: 0 }, '36px Georgia, serif', ['a'], 'center'],
    ['no font and an odd align', { font: null, align: 'justify' }, '40px Georgia, serif', ['a'], 'center'],
    ['a text that is a number', { text: 12 }, '40px Georgia, serif', [''], 'center'],
    ['no box at all', { x: undefined, y: 'a', w: null, h: undefined, rotation: 'x', opacity: undefined }, '40px Georgia, serif', ['a'], 'center'],
  ])('draws a line with %s from safe values', (_, over, font, lines, align) => {
    const { ctx, texts, depth } = textContext();
    expect(() => drawItem(ctx, line(over as Partial<WeddingItem>), { images: noImages })).not.toThrow();
    expect(texts.map((t) => t.text)).toEqual(lines);
    expect(texts[0]).toMatchObject({ font, align });
    expect(depth()).toBe(0);
  });
});

describe('renderPage with malformed items', () => {
  it('draws the rest of the page and keeps the state balanced', () => {
    const { ctx, texts, depth } = textContext();
    const doc = { ...newInvitation(), border: 'none' } as WeddingDocument;
    const odd = [null, 7, { kind: 'video' }, { kind: 'image' }, { kind: 'image', src: 5 }, line({ text: 'fin' })] as unknown as WeddingItem[];
    doc.items = [...odd, ...doc.items.slice(0, 1)];
    const selected: unknown[] = [];
    renderPage(ctx, doc, { images: noImages, selectedId: 't', drawSelection: (_, item) => selected.push(item) });
    expect(texts.map((t) => t.text)).toEqual(['fin', 'FAIRE-PART DE MARIAGE']);
    expect(selected).toEqual([odd[5]]);
    expect(depth()).toBe(0);
    expect(() => renderPage(ctx, { ...doc, items: 'rien' } as unknown as WeddingDocument, { images: noImages })).not.toThrow();
  });

  it('draws no selection for an id that names no item', () => {
    const { ctx } = textContext();
    const selected: unknown[] = [];
    renderPage(ctx, newInvitation(), { images: noImages, selectedId: 'gone', drawSelection: (_, item) => selected.push(item) });
    expect(selected).toEqual([]);
  });
});

describe('drawBorder geometry', () => {
  const card = (over: Partial<WeddingDocument>): WeddingDocument => ({ ...newInvitation(), items: [], ...over });
  const image = { width: 10, height: 10 } as unknown as CanvasImageSource;
  const withImage = { cachedImage: () => image };
  const A5_H = (1000 * 210) / 148;
  const A5_LANDSCAPE_H = (1000 * 148) / 210;

  it.each([
    [0.75, 82],
    [1, 42],
    [1.2, 10],
  ])('draws the double line at scale %s inset %s, the inner one 15 further', (borderScale, g) => {
    const { ctx, calls } = recordingContext();
    drawBorder(ctx, card({ border: 'filet-vert', borderScale }), noImages);
    expect(calls).toHaveLength(2);
    const [outer, inner] = calls as Extract<(typeof calls)[number], { op: 'strokeRect' }>[];
    expect([outer.x, outer.y, outer.w, outer.h, outer.lineWidth, outer.color]).toEqual(
      [g, g, 1000 - 2 * g, A5_H - 2 * g, 7, '#718d75'].map((v) => (typeof v === 'number' ? expect.closeTo(v, 9) : v)),
    );
    expect([inner.x, inner.w, inner.lineWidth]).toEqual([expect.closeTo(g + 15, 9), expect.closeTo(1000 - 2 * (g + 15), 9), 2]);
  });

  it.each([0.75, 1, 1.2])('draws 3 mm of solid border on A5 as 20.27 units at scale %s', (borderScale) => {
    const { ctx, calls } = recordingContext();
    drawBorder(ctx, card({ border: 'uni-or', solidColor: '#123456', borderScale }), noImages);
    expect(calls).toEqual([expect.objectContaining({ op: 'strokeRect', color: '#123456' })]);
    expect((calls[0] as { lineWidth: number }).lineWidth).toBeCloseTo(3000 / 148, 9);
  });

  it('falls back to the entry’s colour and 3 mm when the document has none', () => {
    const { ctx, calls } = recordingContext();
    drawBorder(ctx, card({ border: 'uni-vert', solidColor: '', solidBorderMm: undefined as unknown as number }), noImages);
    expect(calls[0]).toMatchObject({ color: '#4b806f', lineWidth: expect.closeTo(3000 / 148, 9) });
  });

  it.each([
    ['portrait at scale 1', 'portrait', 1, [0, 0, 1000, A5_H], false],
    ['portrait at scale 0.75', 'portrait', 0.75, [125, A5_H / 8, 750, A5_H * 0.75], false],
    ['landscape, turned', 'paysage', 1, [0, 0, 1000, A5_LANDSCAPE_H], true],
    ['landscape at scale 0.8, turned', 'paysage', 0.8, [100, A5_LANDSCAPE_H / 10, 800, A5_LANDSCAPE_H * 0.8], true],
  ])('lays a frame image %s', (_, orientation, borderScale, box, turned) => {
    const { ctx, calls } = recordingContext();
    drawBorder(ctx, card({ border: 'raphia', orientation, borderScale }), withImage);
    expect(calls).toHaveLength(1);
    const c = calls[0] as { x: number; y: number; w: number; h: number; turned: boolean };
    expect([c.x, c.y, c.w, c.h].map((v, i) => v - box[i]).every((d) => Math.abs(d) < 1e-9)).toBe(true);
    expect(c.turned).toBe(turned);
  });

  it.each([
    ['none', {}],
    ['an id the list lacks', { border: 'plus-en-stock' }],
    ['custom without an image', { border: 'custom', customBorder: null }],
  ])('draws nothing for %s', (_, over) => {
    const { ctx, calls } = recordingContext();
    drawBorder(ctx, card({ border: 'none', ...over }), withImage);
    expect(calls).toEqual([]);
    expect(ctx.depth).toBe(0);
  });
});
