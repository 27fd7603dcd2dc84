import { describe, expect, it } from 'vitest';
import { drawFrameImage, drawSolidBorder } from './framePrimitives';
import { drawFrameLayers, frameLayerSource, frameLayersOf, type ImageSupply } from './frameLayers';
import { A4_H, A4_W, frameImageGeometry, layerInset, layerInsets, ringClip, SOLID_3MM } from './testing/a4Geometry';
import { recordingContext } from './testing/recordingContext';
import type { FrameLayer, FramedProject } from './types';

const image = { width: 10, height: 10 } as unknown as CanvasImageSource;
const allReady: ImageSupply = { cachedImage: () => image };

const project = (layers: FrameLayer[], orientation = 'portrait', page = { width: 210, height: 297 }): FramedProject => ({
  page,
  orientation,
  items: [],
  frameLayers: layers,
});
const imageLayer = (id: string, thickness = 1, asset = 'roses-01'): FrameLayer => ({
  id, asset, thickness, color: '#a65d7e', strokeMm: 3,
});
const solidLayer = (id: string, strokeMm: number): FrameLayer => ({
  id, asset: 'solid', thickness: 1, color: '#123456', strokeMm,
});

describe('drawFrameImage', () => {
  it.each(
    // thickness, copies [x, y, w, h], ring clip [x, y, w, h] or null
    frameImageGeometry.map(({ thickness, ring, copy }) => [
      thickness,
      copy ? [[0, 0, A4_W, A4_H], copy] : [[0, 0, A4_W, A4_H]],
      ring && ringClip(ring),
    ]),
  )('thickness %s', (thickness, copies, clip) => {
    const { ctx, calls } = recordingContext();
    drawFrameImage(ctx, image, A4_W, A4_H, thickness);
    expect(calls).toHaveLength(copies.length);
    calls.forEach((call, i) => {
      if (call.op !== 'image') throw new Error('expected an image');
      [call.x, call.y, call.w, call.h].forEach((v, k) => expect(v).toBeCloseTo(copies[i][k], 3));
      if (i === 0 && clip) clip.forEach((v, k) => expect(call.clip?.[k]).toBeCloseTo(v, 3));
      else expect(call.clip).toBeNull();
    });
    expect(ctx.depth).toBe(0);
  });
});

describe('drawSolidBorder', () => {
  it('paints max(0.1, mm) millimetres from the box edge inwards', () => {
    const { ctx, calls } = recordingContext();
    drawSolidBorder(ctx, 1000, A4_H, 210, '#ff0000', 3);
    drawSolidBorder(ctx, 1000, A4_H, 210, '#ff0000', 0.05);
    const [three, thin] = calls;
    expect(three).toMatchObject({ op: 'strokeRect', color: '#ff0000' });
    if (three.op !== 'strokeRect' || thin.op !== 'strokeRect') throw new Error();
    expect(three.lineWidth).toBeCloseTo(SOLID_3MM, 4);
    expect(three.x).toBeCloseTo(SOLID_3MM / 2, 5);
    expect(three.w).toBeCloseTo(985.714, 3);
    expect(three.h).toBeCloseTo(1400, 4);
    expect(thin.lineWidth).toBeCloseTo(0.47619, 5);
    expect(ctx.depth).toBe(0);
  });
});

describe('drawFrameLayers', () => {
  it('draws a solid line 14.2857 wide at every depth, inside its inset box', () => {
    const unknown = (id: string) => imageLayer(id, 1, 'pas-un-cadre');
    const { ctx, calls } = recordingContext();
    drawFrameLayers(ctx, project([solidLayer('s0', 3), unknown('u1'), unknown('u2'), solidLayer('s3', 3)]), allReady);
    // Innermost first: index 3, then 0; unknown frames draw nothing.
    expect(calls).toHaveLength(2);
    const [deep, outer] = calls;
    if (deep.op !== 'strokeRect' || outer.op !== 'strokeRect') throw new Error();
    expect(outer.lineWidth).toBeCloseTo(SOLID_3MM, 4);
    expect(outer.x).toBeCloseTo(SOLID_3MM / 2, 5);
    expect(deep.lineWidth).toBeCloseTo(SOLID_3MM, 4);
    const [x, y] = layerInset(3);
    expect(deep.x - deep.lineWidth / 2).toBeCloseTo(x, 6);
    expect(deep.y - deep.lineWidth / 2).toBeCloseTo(y, 3);
  });

  it('insets each position by 0.022 of the page up to 0.23, outermost drawn last', () => {
    const layers = Array.from({ length: 14 }, (_, i) => imageLayer(`l${i}`));
    const { ctx, calls } = recordingContext();
    drawFrameLayers(ctx, project(layers), allReady);
    expect(calls).toHaveLength(14);
    const byIndex = calls.slice().reverse();
    const insets = byIndex.map((c) => (c.op === 'image' ? [c.x, c.y] : []));
    expect(insets[0]).toEqual([0, 0]);
    for (const [i, x, y] of layerInsets) {
      expect(insets[i][0], `layer ${i}`).toBeCloseTo(x, 9);
      expect(insets[i][1], `layer ${i}`).toBeCloseTo(y, 3);
    }
  });

  it('draws only the asked layer, at its own place in the stack', () => {
    const { ctx, calls } = recordingContext();
    drawFrameLayers(ctx, project([imageLayer('a'), imageLayer('b'), imageLayer('c')]), allReady, undefined, 'b');
    expect(calls).toHaveLength(1);
    expect(calls[0]).toMatchObject({ x: layerInset(1)[0] });
    const removed = recordingContext();
    drawFrameLayers(removed.ctx, project([imageLayer('a'), imageLayer('c')]), allReady, undefined, 'c');
    expect(removed.calls[0]).toMatchObject({ x: layerInset(1)[0] });
  });

  it('turns images a quarter on landscape pages only, never on square ones', () => {
    const cases: [string, { width: number; height: number }, boolean][] = [
      ['paysage', { width: 210, height: 297 }, true],
      ['portrait', { width: 210, height: 297 }, false],
      ['portrait', { width: 100, height: 100 }, false],
      ['paysage', { width: 100, height: 100 }, false],
    ];
    for (const [orientation, page, turned] of cases) {
      const { ctx, calls } = recordingContext();
      drawFrameLayers(ctx, project([imageLayer('a')], orientation, page), allReady);
      expect(calls[0]).toMatchObject({ turned, x: 0, y: 0, w: 1000 });
    }
  });

  it('leaves out layers whose image is not ready, and hands the notice to the cache', () => {
    const asked: [string, unknown][] = [];
    const notReady: ImageSupply = { cachedImage: (src, onLoad) => (asked.push([src, onLoad]), undefined) };
    const onLoad = () => {};
    const { ctx, calls } = recordingContext();
    drawFrameLayers(ctx, project([imageLayer('a'), { ...imageLayer('b'), asset: 'custom' }]), notReady, onLoad);
    expect(calls).toEqual([]);
    expect(asked).toEqual([['/assets/frames/roses-01.webp', onLoad]]);
  });
});

describe('frameLayersOf', () => {
  const base = { page: { width: 210, height: 297 }, orientation: 'portrait', items: [] };
  it.each([
    ['an older single frame', { frame: 'roses' }, [{ id: 'legacy', asset: 'roses', thickness: 1, color: '#a65d7e', strokeMm: 3 }]],
    [
      'an older frame with its settings',
      { frame: 'solid', frameThickness: 0.6, frameColor: '#000000', frameStrokeMm: 5 },
      [{ id: 'legacy', asset: 'solid', thickness: 0.6, color: '#000000', strokeMm: 5 }],
    ],
    [
      'null settings and an empty colour',
      { frame: 'roses-02', frameThickness: null, frameColor: '', frameStrokeMm: null },
      [{ id: 'legacy', asset: 'roses-02', thickness: 1, color: '#a65d7e', strokeMm: 3 }],
    ],
    [
      'an own frame image',
      { frame: 'custom', customFrame: 'data:image/png;base64,AA' },
      [{ id: 'legacy', asset: 'custom', source: 'data:image/png;base64,AA', thickness: 1, color: '#a65d7e', strokeMm: 3 }],
    ],
    ['an empty stack beside an older frame', { frame: 'roses-01', frameLayers: [] }, []],
    ['no frame at all', { frame: null }, []],
    ['an empty frame id', { frame: '' }, []],
  ])('%s', (_name, fields, expected) => {
    const doc = { ...base, ...fields } as FramedProject;
    const before = JSON.stringify(doc);
    const layers = frameLayersOf(doc);
    expect(layers).toEqual(expected);
    if (layers.length) expect(Object.keys(layers[0])).toEqual(Object.keys(expected[0]));
    expect(JSON.stringify(doc)).toBe(before);
  });

  it('gives the document its own stack', () => {
    const stack = [imageLayer('x')];
    expect(frameLayersOf(project(stack))).toBe(stack);
  });
});

describe('frameLayerSource', () => {
  it.each([
    [imageLayer('a', 1, 'roses-01'), '/assets/frames/roses-01.webp'],
    [imageLayer('a', 1, 'roses'), '/assets/roses.png'],
    [imageLayer('a', 1, 'solid'), undefined],
    [imageLayer('a', 1, 'inconnu-01'), undefined],
    [{ ...imageLayer('a'), asset: 'custom', source: 'data:image/png;base64,AA' }, 'data:image/png;base64,AA'],
    [{ ...imageLayer('a'), asset: 'custom', source: '' }, undefined],
    [{ ...imageLayer('a'), asset: 'custom' }, undefined],
  ])('%o', (layer, source) => {
    expect(frameLayerSource(layer)).toBe(source);
  });
});
