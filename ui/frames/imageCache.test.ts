import { describe, expect, it, vi } from 'vitest';
import { decodeWithImageElement, ImageCache, pageImageSources, type DecodedImage } from './imageCache';
import type { FramedProject } from './types';

// A decoder whose loads the test settles by hand, counting how often each source is tried.
function manualDecoder() {
  const pending = new Map<string, { ok: (image: DecodedImage) => void; fail: (e: Error) => void }>();
  const tries = new Map<string, number>();
  const decode = (source: string) =>
    new Promise<DecodedImage>((ok, fail) => {
      tries.set(source, (tries.get(source) ?? 0) + 1);
      pending.set(source, { ok, fail });
    });
  const settle = async (source: string, width: number | 'error') => {
    const load = pending.get(source);
    if (!load) throw new Error(`no load of ${source}`);
    if (width === 'error') load.fail(new Error('broken'));
    else load.ok({ width, height: 10 } as unknown as DecodedImage);
    await new Promise((ok) => setTimeout(ok, 0));
  };
  return { decode, settle, tries };
}

const doc = (items: string[], layers: { id: string; asset: string; source?: string }[] = []): FramedProject => ({
  page: { width: 210, height: 297 },
  orientation: 'portrait',
  items: items.map((src) => ({ kind: 'image', src })),
  frameLayers: layers.map((l) => ({ thickness: 1, color: '#000', strokeMm: 3, ...l })),
});

const long = `data:image/png;base64,${'Q'.repeat(200)}`;

describe('ImageCache.cachedImage', () => {
  it('calls only the first requester’s notice, once, when the image decodes', async () => {
    const d = manualDecoder();
    const cache = new ImageCache(d.decode);
    const first = vi.fn();
    const second = vi.fn();
    expect(cache.cachedImage('/a.png', first)).toBeUndefined();
    expect(cache.cachedImage('/a.png', second)).toBeUndefined();
    expect(cache.entry('/a.png')?.state).toBe('loading');
    await d.settle('/a.png', 10);
    expect(first).toHaveBeenCalledTimes(1);
    expect(second).not.toHaveBeenCalled();
    expect(cache.cachedImage('/a.png', second)).toMatchObject({ width: 10 });
    expect(d.tries.get('/a.png')).toBe(1);
  });

  it('keeps failures for good: no notice, no second try, and an empty image counts as failed', async () => {
    const d = manualDecoder();
    const cache = new ImageCache(d.decode);
    const notice = vi.fn();
    cache.cachedImage('/broken.png', notice);
    cache.cachedImage('/empty.png', notice);
    await d.settle('/broken.png', 'error');
    await d.settle('/empty.png', 0);
    for (let i = 0; i < 3; i += 1) {
      expect(cache.cachedImage('/broken.png', notice)).toBeUndefined();
      expect(cache.cachedImage('/empty.png', notice)).toBeUndefined();
    }
    expect(cache.entry('/broken.png')?.state).toBe('failed');
    expect(cache.entry('/empty.png')?.state).toBe('failed');
    expect(notice).not.toHaveBeenCalled();
    expect([d.tries.get('/broken.png'), d.tries.get('/empty.png')]).toEqual([1, 1]);
  });

  it('serves a stored image without decoding it, and reads entries without loading', () => {
    const d = manualDecoder();
    const cache = new ImageCache(d.decode);
    expect(cache.entry('/x.png')).toBeUndefined();
    expect(d.tries.size).toBe(0);
    const image = { width: 4, height: 4 } as unknown as DecodedImage;
    cache.store('/x.png', image);
    expect(cache.cachedImage('/x.png')).toBe(image);
    expect(d.tries.size).toBe(0);
  });

  it('keeps each workspace’s cache apart', async () => {
    const d = manualDecoder();
    const one = new ImageCache(d.decode);
    const two = new ImageCache(d.decode);
    one.store('/x.png', { width: 4 } as unknown as DecodedImage);
    expect(two.cachedImage('/x.png')).toBeUndefined();
    expect(d.tries.get('/x.png')).toBe(1);
  });
});

describe('ImageCache.preloadImages', () => {
  it('lists item images, then layer images, repeats kept, sourceless layers left out', () => {
    const project = doc(['/p.png', '', '/p.png'], [
      { id: 'a', asset: 'roses-01' },
      { id: 'b', asset: 'solid' },
      { id: 'c', asset: 'custom', source: 'data:x' },
      { id: 'd', asset: 'custom' },
      { id: 'e', asset: 'nulle-part' },
    ]);
    project.items.push({ kind: 'text', src: '/not-an-image.png' });
    expect(pageImageSources(project)).toEqual(['/p.png', '/p.png', '/assets/frames/roses-01.webp', 'data:x']);
  });

  it('waits for every source at once, repeats and loads already under way included', async () => {
    const d = manualDecoder();
    const cache = new ImageCache(d.decode);
    const notice = vi.fn();
    cache.cachedImage('/assets/frames/roses-01.webp', notice);
    const project = doc(['/p.png', '/p.png'], [{ id: 'a', asset: 'roses-01' }, { id: 'b', asset: 'roses-01' }]);
    let done = false;
    const preload = cache.preloadImages(project).then(() => (done = true));
    expect(d.tries.get('/p.png')).toBe(1);
    await d.settle('/p.png', 5);
    expect(done).toBe(false);
    await d.settle('/assets/frames/roses-01.webp', 5);
    await preload;
    expect(done).toBe(true);
    expect(notice).toHaveBeenCalledTimes(1);
  });

  it('fails with the first 80 characters of the source, also when the failure was met before', async () => {
    const d = manualDecoder();
    const cache = new ImageCache(d.decode);
    const expected = `Image introuvable : ${long.slice(0, 80)}`;
    // The first failure ends the wait although "/ok.png" is still loading.
    const first = expect(cache.preloadImages(doc(['/ok.png', long]))).rejects.toThrow(expected);
    await d.settle(long, 'error');
    await first;
    await expect(cache.preloadImages(doc([long]))).rejects.toThrow(new Error(expected));
    expect(d.tries.get(long)).toBe(1);
    expect(cache.entry('/ok.png')?.state).toBe('loading');
  });

  it('names a short source whole, and completes at once when nothing is missing', async () => {
    const d = manualDecoder();
    const cache = new ImageCache(d.decode);
    const failing = expect(cache.preloadImages(doc(['/x']))).rejects.toThrow(/^Image introuvable : \/x$/);
    await d.settle('/x', 'error');
    await failing;
    await expect(cache.preloadImages(doc([]))).resolves.toBeUndefined();
  });

  it('gives up on an image that never settles after its wait, and still shows it if it comes', async () => {
    const d = manualDecoder();
    const cache = new ImageCache(d.decode, 20);
    const notice = vi.fn();
    cache.cachedImage('/lent.png', notice);
    await expect(cache.preloadImages(doc(['/lent.png']))).rejects.toThrow(new Error('Image introuvable : /lent.png'));
    expect(cache.entry('/lent.png')?.state).toBe('loading');
    await d.settle('/lent.png', 7);
    expect(notice).toHaveBeenCalledTimes(1);
    await expect(cache.preloadImages(doc(['/lent.png']))).resolves.toBeUndefined();
  });
});

describe('the default decoder', () => {
  it.each(['http://127.0.0.1:9/x.png', 'kadrelle-ipc://localhost/x', 'file:///etc/passwd', '/assets/../x.png', 'data:text/html,<p>'])(
    'asks the engine nothing for %s',
    async (source) => {
      // Node has no Image: a request would throw a ReferenceError instead of this refusal.
      await expect(decodeWithImageElement(source)).rejects.toThrow('source refused');
    },
  );
});
