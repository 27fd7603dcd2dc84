// A stand-in for decoded images and the pixel probe in node: each image answers the alpha of a
// source pixel from a function, and the probe records which pixel was asked for.
import type { HitImages, ProbeContext, ProbeSource } from '../hit';
import type { ImageItem } from '../items';

export interface FakeImage {
  width: number;
  height: number;
  alpha: (col: number, row: number) => number;
}

export function fakeImages(bySrc: Record<string, FakeImage | undefined>, opts: { noSurface?: boolean } = {}) {
  const reads: [string, number, number][] = [];
  const images: HitImages = {
    imageOf: (item: ImageItem) => bySrc[item.src] as unknown as ProbeSource | undefined,
    probe: (draw) => {
      if (opts.noSurface) return null;
      let alpha = 0;
      const ctx = {
        drawImage: (image: FakeImage, col: number, row: number) => {
          const src = Object.keys(bySrc).find((k) => bySrc[k] === image) ?? '?';
          reads.push([src, col, row]);
          alpha = image.alpha(col, row);
        },
      };
      draw(ctx as unknown as ProbeContext);
      return alpha;
    },
  };
  return { images, reads };
}

/** An image opaque where `opaque` says so, transparent elsewhere. */
export function maskImage(width: number, height: number, opaque: (col: number, row: number) => boolean): FakeImage {
  return { width, height, alpha: (c, r) => (opaque(c, r) ? 255 : 0) };
}
