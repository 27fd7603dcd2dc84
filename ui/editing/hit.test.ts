import { describe, expect, it } from 'vitest';
import { fromItemLocal, handlePositions, toItemLocal, toPagePoint } from './geometry';
import { frontmostHit, hitHandle, hitItem } from './hit';
import type { ImageItem, PageItem, TextItem } from './items';
import { decorationProfile as deco, weddingProfile as wedding } from './profile';
import { fakeImages, maskImage } from './testing/fakeImages';

const image = (over: Partial<ImageItem> & { flipped?: boolean }): ImageItem => ({
  id: 'i', kind: 'image', src: 'piece', x: 100, y: 100, w: 200, h: 100, rotation: 0, opacity: 1, ...over,
});
const text = (over: Partial<TextItem> = {}): TextItem => ({
  id: 't', kind: 'text', text: 'Bonjour', x: 100, y: 100, w: 200, h: 100, rotation: 0, opacity: 1, ...over,
});
const piece = (over: Partial<ImageItem> & { flipped?: boolean } = {}) => image({ role: 'frame-part', ...over });

// 20 × 10 source pixels; only the left half is opaque.
const leftHalf = maskImage(20, 10, (c) => c < 10);
const { images } = fakeImages({ piece: leftHalf, photo: maskImage(20, 10, () => false) });

describe('points between the screen, the page and an item', () => {
  it('maps a client point through a canvas shown at another size', () => {
    const rect = { left: 20, top: 10, width: 500, height: 707 };
    expect(toPagePoint({ clientX: 270, clientY: 363.5 }, rect, { w: 1000, h: 1414 })).toEqual({ x: 500, y: 707 });
  });

  it('places the handles of an item turned 90°', () => {
    const box = { x: 100, y: 100, w: 200, h: 100, rotation: 90 };
    const { corners, rotate } = handlePositions(box, deco);
    // 98 to the right of the centre (200, 150): half the height plus the offset, turned.
    expect(rotate.x).toBeCloseTo(298);
    expect(rotate.y).toBeCloseTo(150);
    expect(corners.map((p) => [Math.round(p.x), Math.round(p.y)])).toEqual([
      [250, 50], [250, 250], [150, 50], [150, 250],
    ]);
    const back = toItemLocal(fromItemLocal({ x: 12, y: -7 }, box), box);
    expect(back.x).toBeCloseTo(12);
    expect(back.y).toBeCloseTo(-7);
  });
});

describe('hitItem', () => {
  // Box (100, 100, 200, 100): u = (x − 100) / 200, v = (y − 100) / 100.
  it.each<[string, typeof deco, PageItem, [number, number], boolean]>([
    ['outside the box', deco, text(), [99, 150], false],
    ['a text anywhere in its box', deco, text(), [299, 199], true],
    ['the opaque half of a frame piece', deco, piece(), [150, 150], true],
    ['the transparent half of a frame piece', deco, piece(), [250, 150], false],
    ['a photo where its image is transparent', deco, image({ role: 'photo', src: 'photo' }), [250, 150], true],
    ['a decoration where its image is transparent', deco, image({ role: 'decoration' }), [250, 150], true],
    ['a mirrored frame piece: its drawn left is the image’s right', deco, piece({ flipped: true }), [150, 150], false],
    ['a mirrored frame piece on its drawn right', deco, piece({ flipped: true }), [250, 150], true],
    ['a frame piece that is still decoding', deco, piece({ src: 'loading' }), [250, 150], true],
    ['a turned item outside its turned box', deco, text({ rotation: 90 }), [120, 150], false],
    ['a turned item inside its turned box', deco, text({ rotation: 90 }), [200, 60], true],
    ['the wedding tests every image by its pixels', wedding, image({}), [250, 150], false],
    ['the wedding ignores mirroring', wedding, image({ flipped: true }), [150, 150], true],
    ['the wedding hits a text anywhere', wedding, text(), [250, 150], true],
  ])('%s', (_, profile, item, [x, y], hit) => {
    expect(hitItem(profile, { x, y }, item, images)).toBe(hit);
  });

  it.each<[string, typeof deco, ImageItem, boolean]>([
    // Disc at u 0.25, v 0.5, radius 0.2 × 100 = 20 page units; the press is 10 from its centre.
    ['a hole in a frame piece lets the press through', deco, piece({ erasures: [{ x: 0.25, y: 0.5, r: 0.2 }] }), false],
    ['a hole in a photo does not: it is hit in its whole box', deco, image({ role: 'photo', erasures: [{ x: 0.25, y: 0.5, r: 0.2 }] }), true],
    // A mirrored item stores the hole at 1 − u: drawn at the left, stored at the right.
    ['a hole in a mirrored frame piece, stored mirrored', deco, piece({ flipped: true, src: 'photo', erasures: [{ x: 0.75, y: 0.5, r: 0.2 }] }), false],
    ['a hole just out of reach', deco, piece({ erasures: [{ x: 0.25, y: 0.5, r: 0.09 }] }), true],
    ['a hole in a wedding ornament', wedding, image({ erasures: [{ x: 0.25, y: 0.5, r: 0.2 }] }), false],
  ])('%s', (_, profile, item, hit) => {
    const all = fakeImages({ piece: maskImage(20, 10, () => true), photo: maskImage(20, 10, () => true) });
    expect(hitItem(profile, { x: 160, y: 150 }, item, all.images)).toBe(hit);
  });

  it('reads the source pixel under the point, the far edges included', () => {
    const { images: probe, reads } = fakeImages({ piece: maskImage(20, 10, () => true) });
    for (const [x, y] of [[100, 100], [300, 200], [199.9, 150], [255, 137]]) hitItem(deco, { x, y }, piece(), probe);
    expect(reads).toEqual([['piece', 0, 0], ['piece', 19, 9], ['piece', 9, 5], ['piece', 15, 3]]);
  });

  it('counts an alpha above 25 as a hit, and a pixel it cannot read as one', () => {
    const at = (alpha: number) => fakeImages({ piece: { width: 1, height: 1, alpha: () => alpha } }).images;
    expect(hitItem(deco, { x: 150, y: 150 }, piece(), at(25))).toBe(false);
    expect(hitItem(deco, { x: 150, y: 150 }, piece(), at(26))).toBe(true);
    const noSurface = fakeImages({ piece: maskImage(20, 10, () => false) }, { noSurface: true }).images;
    expect(hitItem(deco, { x: 150, y: 150 }, piece(), noSurface)).toBe(true);
    const empty = fakeImages({ piece: { width: 0, height: 0, alpha: () => 0 } }).images;
    expect(hitItem(deco, { x: 150, y: 150 }, piece(), empty)).toBe(true);
  });

  it('finds the frontmost item, falling through a transparent frame piece', () => {
    const photo = image({ id: 'photo', role: 'photo', src: 'photo' });
    const frame = piece({ id: 'frame' });
    const items = [photo, frame];
    expect(frontmostHit(deco, { x: 150, y: 150 }, items, images)?.id).toBe('frame');
    expect(frontmostHit(deco, { x: 250, y: 150 }, items, images)?.id).toBe('photo');
    expect(frontmostHit(deco, { x: 250, y: 150 }, [frame], images)).toBeUndefined();
  });
});

describe('hitHandle', () => {
  const small = text({ x: 0, y: 0, w: 35, h: 35 });
  // Centre (17.5, 17.5); the corners lie 17.5 from it on each axis, all within 25 of the centre.
  it.each<[[number, number], string | number]>([
    [[0, 0], 0],
    [[1, 0], 1],
    [[0, 1], 2],
    [[3, 3], 3],
    [[0, -65.5], 'rotate'],
    [[0, -40], 'none'],
  ])('a press at local %j on a 35 × 35 item grabs %s', ([lx, ly], expected) => {
    const hit = hitHandle(deco, fromItemLocal({ x: lx, y: ly }, small), small);
    expect(hit === null ? 'none' : hit.kind === 'rotate' ? 'rotate' : hit.corner).toBe(expected);
  });

  // Items flat enough for the rotation handle's reach to overlap a top corner's.
  it.each([
    ['decoration', deco, { w: 20, h: 2 }],
    ['wedding', wedding, { w: 40, h: 30 }],
  ] as const)('tests the rotation handle before the corners (%s)', (_, profile, size) => {
    const item = text({ x: 0, y: 0, ...size });
    const knob = { x: 0, y: -size.h / 2 - profile.rotateHandleOffset };
    const corner = { x: -size.w / 2, y: -size.h / 2 };
    const gap = Math.hypot(corner.x - knob.x, corner.y - knob.y);
    // Just inside the knob's reach, on the way to the corner, and within the corner's reach too.
    const k = (profile.rotateHandleHitRadius - 0.1) / gap;
    const local = { x: knob.x + (corner.x - knob.x) * k, y: knob.y + (corner.y - knob.y) * k };
    expect(Math.hypot(local.x - corner.x, local.y - corner.y)).toBeLessThan(profile.cornerHitRadius);
    expect(hitHandle(profile, fromItemLocal(local, item), item)?.kind).toBe('rotate');
  });

  it('uses each profile’s reach', () => {
    const item = text({ x: 0, y: 0, w: 200, h: 100 });
    const nearCorner = fromItemLocal({ x: -100 + 24.5, y: -50 }, item);
    expect(hitHandle(deco, nearCorner, item)?.kind).toBe('resize');
    expect(hitHandle(wedding, nearCorner, item)).toBeNull();
    const nearKnob = fromItemLocal({ x: 0, y: -50 - 42 - 22.9 }, item);
    expect(hitHandle(wedding, nearKnob, item)?.kind).toBe('rotate');
    expect(hitHandle(wedding, fromItemLocal({ x: 0, y: -50 - 42 - 23 }, item), item)).toBeNull();
  });
});
