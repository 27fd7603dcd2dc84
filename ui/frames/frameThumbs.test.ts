import { describe, expect, it } from 'vitest';
import { frameCatalog, legacyFrameSets } from './frameCatalog';
import { frameThumbSrc } from './frameThumbs';

describe('frameThumbSrc', () => {
  it('gives every catalogue frame its own thumbnail, named after its id, and leaves the frame as it was', () => {
    const thumbs = frameCatalog.map((frame) => frameThumbSrc(frame));
    expect(thumbs).toEqual(frameCatalog.map((frame) => `/assets/frame-thumbs/${frame.id}.webp`));
    expect(new Set(thumbs).size).toBe(404);
    expect(frameCatalog[0].src).toBe('/assets/frames/roses-01.webp');
  });

  it.each([
    ['an older set', legacyFrameSets[0].src, '/assets/roses.png'],
    ['an ornament', '/assets/frames/ornement-coins-or.svg', '/assets/frames/ornement-coins-or.svg'],
    ['a leftover', '/assets/frames/coeurs-06.webp.tmp', '/assets/frames/coeurs-06.webp.tmp'],
    ['a path out of the folder', '/assets/frames/../roses-01.webp', '/assets/frames/../roses-01.webp'],
    ['an own frame', 'blob:kadrelle/3f2a', 'blob:kadrelle/3f2a'],
  ])('keeps the picture itself for %s', (_, src, want) => {
    expect(frameThumbSrc({ src })).toBe(want);
  });
});
