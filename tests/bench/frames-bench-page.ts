// Page side of the frame benchmark: 12 synthetic frame images of the artwork's size (900 × 1270,
// transparent middle), drawn as a 12-layer stack on the 1000-pixel screen canvas, against the same
// 12 images drawn plainly over the page (the engine's floor).
import { drawFrameLayers } from '../../ui/frames/frameLayers';
import { ImageCache } from '../../ui/frames/imageCache';
import { pageGeometry } from '../../ui/frames/pageGeometry';
import type { FramedProject } from '../../ui/frames/types';

function syntheticFrame(seed: number): string {
  const c = document.createElement('canvas');
  c.width = 900;
  c.height = 1270;
  const ctx = c.getContext('2d')!;
  const g = ctx.createLinearGradient(0, 0, 900, 1270);
  g.addColorStop(0, `hsl(${seed * 30}, 70%, 45%)`);
  g.addColorStop(1, `hsl(${seed * 30 + 120}, 60%, 60%)`);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, 900, 1270);
  for (let i = 0; i < 120; i += 1) {
    ctx.fillStyle = `hsla(${(seed * 47 + i * 13) % 360}, 80%, 60%, 0.7)`;
    ctx.beginPath();
    ctx.arc((i * 97) % 900, (i * 131) % 1270, 20 + (i % 30), 0, Math.PI * 2);
    ctx.fill();
  }
  ctx.clearRect(110, 150, 680, 970);
  return c.toDataURL('image/png');
}

function median(values: number[]): number {
  const s = values.slice().sort((a, b) => a - b);
  return s[s.length >> 1];
}

const cache = new ImageCache();
let sources: string[] = [];

const project = (thickness: number): FramedProject => ({
  page: { width: 210, height: 297, label: 'A4' },
  orientation: 'portrait',
  items: [],
  frameLayers: sources.map((source, i) => ({ id: `l${i}`, asset: 'custom', source, thickness, color: '#000', strokeMm: 3 })),
});

/** Makes and decodes the 12 images once per page. */
export async function prepare(): Promise<void> {
  if (sources.length) return;
  sources = Array.from({ length: 12 }, (_, i) => syntheticFrame(i));
  await cache.preloadImages(project(1));
}

export type Variant = 'floor' | 'stack1' | 'stack06' | 'stack14' | 'unstretched';

/**
 * Median time of one full redraw (clear, draw, read one pixel back so that the drawing is really
 * done) on a fresh screen canvas of round(W) × round(H) pixels.
 */
export function timeVariant(variant: Variant, contextOptions: CanvasRenderingContext2DSettings, rounds = 40, warmup = 5): number {
  const doc = project({ stack1: 1, stack06: 0.6, stack14: 1.4 }[variant as string] ?? 1);
  const images = sources.map((s) => cache.cachedImage(s)!);
  const { w, h } = pageGeometry(doc);
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(w);
  canvas.height = Math.round(h);
  const ctx = canvas.getContext('2d', contextOptions)!;
  const draw =
    variant === 'floor'
      ? () => images.forEach((image) => ctx.drawImage(image, 0, 0, w, h))
      : variant === 'unstretched'
        ? () => images.forEach((image) => ctx.drawImage(image, 0, 0))
        : () => drawFrameLayers(ctx, doc, cache);
  const samples: number[] = [];
  for (let i = 0; i < warmup + rounds; i += 1) {
    const t0 = performance.now();
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    draw();
    ctx.getImageData(0, 0, 1, 1);
    if (i >= warmup) samples.push(performance.now() - t0);
  }
  return median(samples);
}
