// One cache of decoded images per workspace: every source (an "/assets/..." path or a data URL,
// the whole text being the key) is decoded once and kept for the life of the program, failures
// included, so a broken image is never tried again.
import { frameLayerSource, frameLayersOf } from './frameLayers';
import { mayRequestSource } from './imageSources';
import type { FramedProject } from './types';

export type ImageState = 'loading' | 'decoded' | 'failed';

export type DecodedImage = HTMLImageElement | HTMLCanvasElement | ImageBitmap | OffscreenCanvas;

export interface ImageEntry {
  readonly state: ImageState;
  /** Set once decoded. */
  readonly image?: DecodedImage;
}

/** Decodes a source; rejects, or resolves with an image of zero width, when it cannot. */
export type ImageDecoder = (source: string) => Promise<DecodedImage>;

interface Entry extends ImageEntry {
  state: ImageState;
  image?: DecodedImage;
  /** The first requester's notice, called once when decoding succeeds. */
  notice?: () => void;
  settled: Promise<void>;
  release: () => void;
}

function naturalWidth(image: DecodedImage): number {
  return 'naturalWidth' in image ? image.naturalWidth : image.width;
}

/** Decodes fully before answering, so that no drawing has to decode. */
export function decodeWithImageElement(source: string): Promise<DecodedImage> {
  // Nothing outside the page's own pictures and the user's data URLs is ever asked for.
  if (!mayRequestSource(source)) return Promise.reject(new Error('source refused'));
  const image = new Image();
  image.src = source;
  if (typeof image.decode === 'function') return image.decode().then(() => image);
  return new Promise((resolve, reject) => {
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('decoding failed'));
  });
}

export function missingImageError(source: string): Error {
  return new Error(`Image introuvable : ${source.slice(0, 80)}`);
}

/**
 * How long a preload waits for one image still loading before it fails as for an image that
 * cannot be decoded: an export, a cut or a detach never waits for ever. Far above the decoding of
 * the largest photo a file may hold (about 11 s for 100 megapixels on our machines).
 */
export const imageWaitMs = 60_000;

export class ImageCache {
  private readonly entries = new Map<string, Entry>();

  constructor(
    private readonly decode: ImageDecoder = decodeWithImageElement,
    private readonly waitMs: number = imageWaitMs,
  ) {}

  /** The entry of a source as it stands, without starting a load (hit tests). */
  entry(source: string): ImageEntry | undefined {
    return this.entries.get(source);
  }

  /** Keeps an image decoded elsewhere under its source, so it is not decoded a second time. */
  store(source: string, image: DecodedImage): void {
    const existing = this.entries.get(source);
    // An entry settles once: a decoded or failed one stays as it is.
    if (existing && existing.state !== 'loading') return;
    if (existing) {
      // A load under way is settled by this image; its notice still hears of it.
      existing.state = 'decoded';
      existing.image = image;
      this.settle(existing);
      return;
    }
    this.entries.set(source, { state: 'decoded', image, settled: Promise.resolve(), release: () => {} });
  }

  /** The decoded image, or nothing while it loads or after it failed. Never waits. */
  cachedImage(source: string, onLoad?: () => void): DecodedImage | undefined {
    const entry = this.entries.get(source) ?? this.load(source, onLoad);
    return entry.state === 'decoded' ? entry.image : undefined;
  }

  /**
   * Waits until every image of the page (items, then frame layers) has decoded; fails with
   * "Image introuvable : " and the first 80 characters of the first source that cannot be.
   */
  preloadImages(project: FramedProject): Promise<void> {
    return this.preloadSources(pageImageSources(project));
  }

  /** The same wait over a list of sources, all at once (documents of other shapes). */
  preloadSources(sources: readonly string[]): Promise<void> {
    return Promise.all(sources.map((source) => this.ready(source))).then(() => undefined);
  }

  private ready(source: string): Promise<void> {
    const entry = this.entries.get(source) ?? this.load(source);
    if (entry.state === 'decoded') return Promise.resolve();
    if (entry.state === 'failed') return Promise.reject(missingImageError(source));
    // The entry itself keeps loading: should the image arrive later, the screen still shows it.
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(missingImageError(source)), this.waitMs);
      void entry.settled.then(() => {
        clearTimeout(timer);
        if (entry.state === 'decoded') resolve();
        else reject(missingImageError(source));
      });
    });
  }

  private load(source: string, notice?: () => void): Entry {
    let release!: () => void;
    const settled = new Promise<void>((ok) => (release = ok));
    const entry: Entry = { state: 'loading', notice, settled, release };
    this.entries.set(source, entry);
    let decoding: Promise<DecodedImage>;
    try {
      decoding = this.decode(source);
    } catch (error) {
      decoding = Promise.reject(error);
    }
    decoding.then(
      (image) => {
        if (entry.state !== 'loading') return;
        if (naturalWidth(image) > 0) {
          entry.state = 'decoded';
          entry.image = image;
        } else {
          entry.state = 'failed';
        }
        this.settle(entry);
      },
      () => {
        if (entry.state !== 'loading') return;
        entry.state = 'failed';
        this.settle(entry);
      },
    );
    return entry;
  }

  private settle(entry: Entry): void {
    entry.release();
    const notice = entry.notice;
    entry.notice = undefined;
    if (entry.state === 'decoded') notice?.();
  }
}

/** Every image a page needs, in order: item images, then layer images; repeats kept. */
export function pageImageSources(project: FramedProject): string[] {
  const sources: string[] = [];
  for (const item of Array.isArray(project.items) ? project.items : []) {
    if (item?.kind === 'image' && typeof item.src === 'string' && item.src !== '') sources.push(item.src);
  }
  for (const layer of frameLayersOf(project)) {
    const source = frameLayerSource(layer);
    if (source) sources.push(source);
  }
  return sources;
}
