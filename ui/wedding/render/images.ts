// The card's own image cache (separate from the decoration's) and the wait for every image the
// card draws, which exports and border cutting make before drawing.
import { ImageCache } from '../../frames/imageCache';
import type { ImageSupply } from '../../frames/frameLayers';
import { borderImage } from '../model/borders';
import type { WeddingDocument } from '../model/document';
import { isObject } from '../model/items';

export type { ImageSupply };

/** The wedding workspace's cache, kept as long as the page runs. */
export const weddingImageCache = new ImageCache();

export const imageMissingText = 'Image introuvable dans le projet';

const usable = (source: unknown): source is string => typeof source === 'string' && source !== '';

/** The background photo, the border image and every image item's source; empty ones skipped. */
export function weddingImageSources(doc: WeddingDocument): string[] {
  const sources: string[] = [];
  if (usable(doc.backgroundImage)) sources.push(doc.backgroundImage);
  const border = borderImage(doc);
  if (usable(border)) sources.push(border);
  for (const item of Array.isArray(doc.items) ? doc.items : []) {
    if (isObject(item) && item.kind === 'image' && usable(item.src)) sources.push(item.src);
  }
  return sources;
}

/**
 * Completes when every image of the card has decoded. Any source that cannot be decoded, now or
 * earlier, fails the wait with "Image introuvable dans le projet", without naming it.
 */
export function preloadImages(doc: WeddingDocument, images: ImageCache = weddingImageCache): Promise<void> {
  return images.preloadSources(weddingImageSources(doc)).catch(() => {
    throw new Error(imageMissingText);
  });
}
