import { describe, expect, it } from 'vitest';
import { ImageCache, type DecodedImage } from '../../frames/imageCache';
import { newInvitation, type WeddingDocument } from '../model/document';
import { preloadImages, weddingImageSources } from './images';

/** Decodes every source at once, except those that name themselves broken. */
function cache(log: string[] = []) {
  return new ImageCache(async (source) => {
    log.push(source);
    if (source.includes('broken')) throw new Error('decoding failed');
    return { width: 4, height: 4 } as unknown as DecodedImage;
  });
}

const card = (over: Partial<WeddingDocument>): WeddingDocument => ({ ...newInvitation(), ...over });
const ornament = (src: unknown) => ({ id: 'o', kind: 'image', src, x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1 });

describe('the images a card draws', () => {
  it.each([
    ['the new card: its border', {}, ['/assets/wedding/ravinala-orchidees.webp']],
    ['photo, own border and items in order', {
      backgroundImage: 'data:fond', border: 'custom', customBorder: 'data:bord',
      items: [ornament('data:a'), { kind: 'text', text: 'x' }, ornament('/assets/roses-haut-gauche.png')],
    }, ['data:fond', 'data:bord', 'data:a', '/assets/roses-haut-gauche.png']],
    ['empty and unreadable sources skipped', {
      backgroundImage: '', border: 'custom', customBorder: null, items: [ornament(''), ornament(7), ornament(undefined), null],
    }, []],
    ['a line border has no image', { border: 'filet-or', customBorder: 'data:bord' }, []],
  ])('%s', (_, over, sources) => {
    expect(weddingImageSources(card(over as Partial<WeddingDocument>))).toEqual(sources);
  });
});

describe('preloadImages', () => {
  it('completes once every image has decoded, decoding each source once', async () => {
    const log: string[] = [];
    const images = cache(log);
    const doc = card({ backgroundImage: 'data:fond', items: [ornament('data:a'), ornament('data:a')] as WeddingDocument['items'] });
    await expect(preloadImages(doc, images)).resolves.toBeUndefined();
    expect(images.cachedImage('data:fond')).toBeDefined();
    expect(log).toEqual(['data:fond', '/assets/wedding/ravinala-orchidees.webp', 'data:a']);
  });

  it('fails with "Image introuvable dans le projet", now and at a later wait, naming no source', async () => {
    const images = cache();
    const doc = card({ items: [ornament('data:broken-ornament')] as WeddingDocument['items'] });
    await expect(preloadImages(doc, images)).rejects.toThrow(new Error('Image introuvable dans le projet'));
    expect(images.entry('data:broken-ornament')?.state).toBe('failed');
    await expect(preloadImages(doc, images)).rejects.toThrow(new Error('Image introuvable dans le projet'));
  });

  it('fails for a background photo or own border that cannot be decoded', async () => {
    for (const over of [{ backgroundImage: 'data:broken' }, { border: 'custom', customBorder: 'data:broken-border' }]) {
      await expect(preloadImages(card(over), cache())).rejects.toThrow('Image introuvable dans le projet');
    }
  });
});
