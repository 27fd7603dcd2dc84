import { deflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { announcedPixelSize } from './imageHeader';
import { additionRefusal, chosenImageRefusal, contentRefusal, fileSizeRefusal, limits } from './limits';

const dataUrl = (type: string, bytes: Buffer) => `data:${type};base64,${bytes.toString('base64')}`;
function pngHeader(w: number, h: number): Buffer {
  const ihdr = Buffer.alloc(25);
  ihdr.writeUInt32BE(13, 0);
  ihdr.write('IHDR', 4, 'latin1');
  ihdr.writeUInt32BE(w, 8);
  ihdr.writeUInt32BE(h, 12);
  return Buffer.concat([Buffer.from('89504e470d0a1a0a', 'hex'), ihdr, deflateSync(Buffer.alloc(10))]);
}
/** A JPEG whose frame header follows `metadata` bytes of an APP1 segment, as a camera's EXIF does. */
function jpegHeader(w: number, h: number, metadata = 0, marker = 0xc0): Buffer {
  const app1 = Buffer.alloc(4 + metadata);
  app1.set([0xff, 0xe1, (metadata + 2) >> 8, (metadata + 2) & 0xff]);
  const sof = Buffer.from([0xff, marker, 0, 11, 8, h >> 8, h & 0xff, w >> 8, w & 0xff, 1, 1, 0x11, 0]);
  return Buffer.concat([Buffer.from([0xff, 0xd8]), app1, sof, Buffer.from([0xff, 0xd9])]);
}
function webp(kind: string, data: Buffer): Buffer {
  const head = Buffer.alloc(20);
  head.write('RIFF', 0, 'latin1');
  head.writeUInt32LE(12 + data.length, 4);
  head.write('WEBPfour', 8, 'latin1');
  head.write(kind, 12, 'latin1');
  head.writeUInt32LE(data.length, 16);
  return Buffer.concat([head, data]);
}
const vp8x = (w: number, h: number) => {
  const d = Buffer.alloc(10);
  d.writeUIntLE(w - 1, 4, 3);
  d.writeUIntLE(h - 1, 7, 3);
  return webp('VP8X', d);
};
const vp8l = (w: number, h: number) => {
  const d = Buffer.alloc(5);
  d[0] = 0x2f;
  d.writeUInt32LE(((w - 1) | ((h - 1) << 14)) >>> 0, 1);
  return webp('VP8L', d);
};
const vp8 = (w: number, h: number) => {
  const d = Buffer.alloc(10);
  d.set([0x9d, 0x01, 0x2a], 3);
  d.writeUInt16LE(w, 6);
  d.writeUInt16LE(h, 8);
  return webp('VP8 ', d);
};
const gif = (w: number, h: number) => {
  const d = Buffer.from('GIF89a\0\0\0\0\0\0\0', 'latin1');
  d.writeUInt16LE(w, 6);
  d.writeUInt16LE(h, 8);
  return d;
};

describe('announcedPixelSize', () => {
  it.each<[string, string, { width: number; height: number } | null]>([
    ['a PNG', dataUrl('image/png', pngHeader(4000, 3000)), { width: 4000, height: 3000 }],
    ['a JPEG', dataUrl('image/jpeg', jpegHeader(6000, 4000)), { width: 6000, height: 4000 }],
    ['a JPEG after 60 KB of metadata', dataUrl('image/jpeg', jpegHeader(321, 123, 60_000)), { width: 321, height: 123 }],
    ['a progressive JPEG', dataUrl('image/jpeg', jpegHeader(800, 600, 10, 0xc2)), { width: 800, height: 600 }],
    ['an extended WebP', dataUrl('image/webp', vp8x(16_383, 9000)), { width: 16_383, height: 9000 }],
    ['a lossless WebP', dataUrl('image/webp', vp8l(5000, 7000)), { width: 5000, height: 7000 }],
    ['a lossy WebP', dataUrl('image/webp', vp8(1920, 1080)), { width: 1920, height: 1080 }],
    ['a GIF', dataUrl('image/gif', gif(640, 480)), { width: 640, height: 480 }],
    ['an SVG', 'data:image/svg+xml,<svg width="99999" height="99999"/>', null],
    ['text named as a PNG', dataUrl('image/png', Buffer.from('pas une image')), null],
    ['a PNG cut inside its header', dataUrl('image/png', pngHeader(10, 10).subarray(0, 20)), null],
    ['a damaged base64 text', 'data:image/png;base64,%%%%%%%%%%%%%%%%%%%%%%%%', null],
    ['a built-in picture', '/assets/roses.png', null],
  ])('%s', (_name, source, size) => {
    expect(announcedPixelSize(source)).toEqual(size);
  });
});

describe('the limits of a document', () => {
  const photo = (w: number, h: number) => ({ kind: 'image', src: dataUrl('image/png', pngHeader(w, h)) });
  const text = (length: number) => ({ kind: 'text', text: 'a'.repeat(length) });

  it.each<[string, Parameters<typeof contentRefusal>[0], string | null]>([
    ['an empty page', { items: [] }, null],
    ['500 items', { items: Array.from({ length: 500 }, () => text(10)) }, null],
    ['501 items', { items: Array.from({ length: 501 }, () => text(10)) }, 'Trop d’éléments : 501, au plus 500'],
    ['100,000 text lines', { items: Array.from({ length: 100_000 }, () => text(10)) }, 'Trop d’éléments : 100000, au plus 500'],
    ['a text of 5,000 characters', { items: [text(5000)] }, null],
    ['a text of 5,001 characters', { items: [text(5001)] }, 'Texte trop long : 5001 caractères, au plus 5000'],
    ['20 texts of 5,000 characters', { items: Array.from({ length: 20 }, () => text(5000)) }, null],
    ['21 texts of 5,000 characters', { items: Array.from({ length: 21 }, () => text(5000)) }, 'Textes trop longs : 105000 caractères en tout, au plus 100000'],
    ['24 frame layers', { items: [], frameLayers: 24 }, null],
    ['25 frame layers', { items: [], frameLayers: 25 }, 'Trop de cadres : 25, au plus 24'],
    ['a photo of 12,000 × 10,000', { items: [photo(12_000, 10_000)] }, null],
    ['a photo of 12,000 × 10,001', { items: [photo(12_000, 10_001)] }, 'Image trop grande : 12000 × 10001 pixels, au plus 120 mégapixels'],
    ['a background photo of 20,000 × 20,000', { items: [], sources: [photo(20_000, 20_000).src] }, 'Image trop grande : 20000 × 20000 pixels, au plus 120 mégapixels'],
    ['four photos of 100 megapixels', { items: [1, 2, 3, 4].map((i) => photo(10_000, 10_000 - i)) }, null],
    ['five photos of 100 megapixels', { items: [1, 2, 3, 4, 5].map((i) => photo(10_000, 10_000 - i)) }, 'Images trop grandes : 500 mégapixels en tout, au plus 400'],
    ['one photo of 100 megapixels shown ten times', { items: Array.from({ length: 10 }, () => photo(10_000, 10_000)) }, null],
    ['items of any shape', { items: [null, 3, 'x', { kind: 'image', src: 7 }, { kind: 'text', text: 9 }] }, null],
  ])('%s', (_name, content, refusal) => {
    expect(contentRefusal(content)).toBe(refusal);
  });

  it('reads a file of 500 MB and no more', () => {
    expect(fileSizeRefusal(limits.fileBytes)).toBeNull();
    expect(fileSizeRefusal(limits.fileBytes + 1)).toBe('Fichier trop volumineux : 501 Mo, au plus 500 Mo');
  });
});

describe('additions by hand', () => {
  const lines = (n: number) => Array.from({ length: n }, () => ({ kind: 'text', text: 'x' }));
  const photo = (w: number, h: number) => dataUrl('image/png', pngHeader(w, h));

  it.each<[string, Parameters<typeof additionRefusal>[0], Parameters<typeof additionRefusal>[1], string | null]>([
    ['the 500th item', { items: lines(499) }, { items: lines(500) }, null],
    ['the 501st item', { items: lines(500) }, { items: lines(501) }, 'Trop d’éléments : 501, au plus 500'],
    ['eight frame pieces on 495 items', { items: lines(495) }, { items: lines(503) }, 'Trop d’éléments : 503, au plus 500'],
    ['a removal from a page beyond the limit', { items: lines(600) }, { items: lines(599) }, null],
    ['a move on a page beyond the limit', { items: lines(600) }, { items: lines(600) }, null],
    ['a keystroke past the texts’ total', { items: [{ kind: 'text', text: 'x'.repeat(5000) }, ...Array.from({ length: 19 }, () => ({ kind: 'text', text: 'x'.repeat(5000) }))] },
      { items: [{ kind: 'text', text: 'x'.repeat(5001) }, ...Array.from({ length: 19 }, () => ({ kind: 'text', text: 'x'.repeat(5000) }))] }, 'Texte trop long : 5001 caractères, au plus 5000'],
    ['a keystroke on a card beyond the total that shortens a line', { items: [{ kind: 'text', text: 'x'.repeat(4000) }, ...Array.from({ length: 30 }, () => ({ kind: 'text', text: 'x'.repeat(5000) }))] },
      { items: [{ kind: 'text', text: 'x'.repeat(3999) }, ...Array.from({ length: 30 }, () => ({ kind: 'text', text: 'x'.repeat(5000) }))] }, null],
    ['the 25th frame layer', { items: [], frameLayers: 24 }, { items: [], frameLayers: 25 }, 'Trop de cadres : 25, au plus 24'],
    ['a fifth photo of 100 megapixels', { items: [1, 2, 3, 4].map((i) => ({ kind: 'image', src: photo(10_000, 10_000 - i) })) },
      { items: [1, 2, 3, 4, 5].map((i) => ({ kind: 'image', src: photo(10_000, 10_000 - i) })) }, 'Images trop grandes : 500 mégapixels en tout, au plus 400'],
    ['a background photo beyond the total', { items: [1, 2, 3, 4].map((i) => ({ kind: 'image', src: photo(10_000, 10_000 - i) })), sources: [null] },
      { items: [1, 2, 3, 4].map((i) => ({ kind: 'image', src: photo(10_000, 10_000 - i) })), sources: [photo(9000, 9000)] }, 'Images trop grandes : 481 mégapixels en tout, au plus 400'],
  ])('%s', (_name, before, after, refusal) => {
    expect(additionRefusal(before, after)).toBe(refusal);
  });

  it('weighs a chosen image from its header', () => {
    expect(chosenImageRefusal(photo(20_000, 20_000))).toBe('Image trop grande : 20000 × 20000 pixels, au plus 120 mégapixels');
    expect(chosenImageRefusal(photo(6000, 4000))).toBeNull();
  });
});
