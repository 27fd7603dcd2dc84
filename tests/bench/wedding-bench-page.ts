// Page side of the card benchmark: the French template card with a frame-image border, a
// 3000 × 2000 background photo at 140 % and the "lin" texture, redrawn on the 1000-pixel preview
// canvas, against the photo alone stretched over the page (what drawing it directly costs).
import { ImageCache } from '../../ui/frames/imageCache';
import { newInvitation, type WeddingDocument } from '../../ui/wedding/model/document';
import { pageGeometry } from '../../ui/wedding/model/geometry';
import { BackgroundLayers } from '../../ui/wedding/render/background';
import { preloadImages } from '../../ui/wedding/render/images';
import { renderPage } from '../../ui/wedding/render/renderPage';

function synthetic(w: number, h: number, seed: number, hollow: boolean): string {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const ctx = c.getContext('2d')!;
  const g = ctx.createLinearGradient(0, 0, w, h);
  g.addColorStop(0, `hsl(${seed * 40}, 60%, 50%)`);
  g.addColorStop(1, `hsl(${seed * 40 + 140}, 50%, 65%)`);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, w, h);
  for (let i = 0; i < 150; i += 1) {
    ctx.fillStyle = `hsla(${(seed * 53 + i * 17) % 360}, 70%, 55%, 0.6)`;
    ctx.beginPath();
    ctx.arc((i * 97) % w, (i * 131) % h, 15 + (i % 40), 0, Math.PI * 2);
    ctx.fill();
  }
  if (hollow) ctx.clearRect(w * 0.12, h * 0.1, w * 0.76, h * 0.8);
  return c.toDataURL('image/png');
}

const cache = new ImageCache();
let doc: WeddingDocument | undefined;

export async function prepare(): Promise<void> {
  if (doc) return;
  doc = { ...newInvitation(), border: 'custom', customBorder: synthetic(1024, 1536, 1, true) };
  doc.backgroundImage = synthetic(3000, 2000, 2, false);
  doc.backgroundBrightness = 140;
  doc.texture = 'lin';
  await preloadImages(doc, cache);
}

function percentile(values: number[], p: number): number {
  const s = values.slice().sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(p * s.length))];
}

export type Variant = 'photoStretched' | 'card' | 'cardBrightnessStep';

/** Median and p95 of one full redraw (read back one pixel so the drawing is really done). */
export function timeVariant(variant: Variant, contextOptions: CanvasRenderingContext2DSettings, rounds = 40, warmup = 5) {
  const card = doc!;
  const { w, h } = pageGeometry(card);
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(w);
  canvas.height = Math.round(h);
  const ctx = canvas.getContext('2d', contextOptions)!;
  const photo = cache.cachedImage(card.backgroundImage!)!;
  const backgrounds = new BackgroundLayers();
  const samples: number[] = [];
  for (let i = 0; i < warmup + rounds; i += 1) {
    // A brightness step makes the covering layer anew, as a slider step does.
    const drawn = variant === 'cardBrightnessStep' ? { ...card, backgroundBrightness: 100 + (i % 60) } : card;
    const t0 = performance.now();
    if (variant === 'photoStretched') {
      ctx.clearRect(0, 0, canvas.width, canvas.height);
      ctx.drawImage(photo, -(w * 1.5 * (h / 1000) - w) / 2, 0, h * 1.5, h);
    } else {
      renderPage(ctx, drawn, { images: cache, backgrounds });
    }
    ctx.getImageData(0, 0, 1, 1);
    if (i >= warmup) samples.push(performance.now() - t0);
  }
  return { median: percentile(samples, 0.5), p95: percentile(samples, 0.95) };
}
