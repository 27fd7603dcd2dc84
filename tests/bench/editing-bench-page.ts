// Page side of the editing benchmark: presses on a page of 12 frame pieces (900 × 1270 artwork,
// transparent middle) over a photo, each press finding the frontmost item. The anchor is the same
// search with every item hit by its box alone; the other figures read pixels, through the shared
// surface (a canvas element made for frequent reads), an OffscreenCanvas made for frequent reads,
// and a default canvas element.
import { frontmostHit, type AlphaProbe, type HitImages } from '../../ui/editing/hit';
import type { PageItem } from '../../ui/editing/items';
import { decorationProfile } from '../../ui/editing/profile';

let frameImage: HTMLImageElement;
let items: PageItem[] = [];

export async function prepare(): Promise<void> {
  const c = document.createElement('canvas');
  c.width = 900;
  c.height = 1270;
  const ctx = c.getContext('2d')!;
  ctx.fillStyle = '#a96591';
  ctx.fillRect(0, 0, 900, 1270);
  ctx.clearRect(110, 150, 680, 970);
  frameImage = new Image();
  frameImage.src = c.toDataURL('image/png');
  await frameImage.decode();
  items = [
    { id: 'photo', kind: 'image', role: 'photo', src: 'photo', x: 100, y: 100, w: 800, h: 1200, rotation: 0, opacity: 1 },
    ...Array.from({ length: 12 }, (_, i): PageItem => ({
      id: `f${i}`, kind: 'image', role: 'frame-part', src: 'frame', x: 10 * i, y: 10 * i, w: 1000 - 20 * i, h: 1414 - 20 * i, rotation: 0, opacity: 1,
    })),
  ];
}

function elementProbe(options: CanvasRenderingContext2DSettings): AlphaProbe {
  const c = document.createElement('canvas');
  c.width = 1;
  c.height = 1;
  const ctx = c.getContext('2d', options)!;
  return (draw) => {
    ctx.clearRect(0, 0, 1, 1);
    draw(ctx);
    return ctx.getImageData(0, 0, 1, 1).data[3];
  };
}

function offscreenProbe(): AlphaProbe {
  const ctx = new OffscreenCanvas(1, 1).getContext('2d', { willReadFrequently: true })!;
  return (draw) => {
    ctx.clearRect(0, 0, 1, 1);
    draw(ctx);
    return ctx.getImageData(0, 0, 1, 1).data[3];
  };
}

/** Milliseconds for 2000 presses spread over the page. */
export function timePresses(variant: 'box' | 'shared' | 'offscreen' | 'default'): number {
  const profile = variant === 'box' ? { ...decorationProfile, pixelHit: () => false } : decorationProfile;
  const images: HitImages = {
    imageOf: (item) => (item.kind === 'image' && item.src === 'frame' ? frameImage : undefined),
    probe:
      variant === 'default' ? elementProbe({}) : variant === 'offscreen' ? offscreenProbe() : undefined,
  };
  const start = performance.now();
  for (let i = 0; i < 2000; i += 1) {
    frontmostHit(profile, { x: (i * 37) % 1000, y: (i * 53) % 1414 }, items, images);
  }
  return performance.now() - start;
}
