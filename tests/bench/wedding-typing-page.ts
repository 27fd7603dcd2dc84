// Page side of the typing benchmark: a card with a 3000 × 2000 background photo and eight
// ornaments, a keystroke in a line field being one commit of the whole document (a copy of it
// on the undo stack) and one redraw of the preview canvas with the line selected: the layers
// under and over the line laid down as kept (or, for comparison, the whole card drawn anew).
import { History } from '../../ui/editing/history';
import { ImageCache } from '../../ui/frames/imageCache';
import { updateItem } from '../../ui/wedding/commands';
import { newInvitation, type WeddingDocument } from '../../ui/wedding/model/document';
import { preloadImages } from '../../ui/wedding/render/images';
import { PreviewLayers } from '../../ui/wedding/previewLayers';
import { drawPreview, PreparedItems } from '../../ui/wedding/screenDrawing';

function synthetic(w: number, h: number, seed: number, alpha: boolean): string {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const ctx = c.getContext('2d')!;
  if (!alpha) {
    const g = ctx.createLinearGradient(0, 0, w, h);
    g.addColorStop(0, `hsl(${seed * 40}, 60%, 50%)`);
    g.addColorStop(1, `hsl(${seed * 40 + 140}, 50%, 65%)`);
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, w, h);
  }
  for (let i = 0; i < 120; i += 1) {
    ctx.fillStyle = `hsla(${(seed * 53 + i * 17) % 360}, 70%, 55%, 0.8)`;
    ctx.beginPath();
    ctx.arc((i * 97) % w, (i * 131) % h, 10 + (i % 30), 0, Math.PI * 2);
    ctx.fill();
  }
  return c.toDataURL('image/png');
}

const cache = new ImageCache();
let card: WeddingDocument | undefined;

export async function prepare(): Promise<void> {
  if (card) return;
  const doc = newInvitation();
  doc.backgroundImage = synthetic(3000, 2000, 2, false);
  doc.border = 'filet-or';
  for (let i = 0; i < 8; i += 1) {
    doc.items.push({ id: `o${i}`, kind: 'image', src: synthetic(460, 583, 3 + i, true), x: (i % 4) * 230, y: 100 + Math.floor(i / 4) * 900, w: 230, h: 240, rotation: i * 10, opacity: 1 });
  }
  await preloadImages(doc, cache);
  card = doc;
}

function percentile(values: number[], p: number): number {
  const s = values.slice().sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(p * s.length))];
}

export type Variant = 'photoStretched' | 'commit' | 'redraw' | 'keystroke' | 'keystrokeWholeCard';

/** Median and p95 of one step over `rounds` keystrokes typed into the fourth line. */
export function timeVariant(variant: Variant, contextOptions: CanvasRenderingContext2DSettings, rounds = 60, warmup = 5) {
  const history = new History<WeddingDocument>(card!);
  const line = card!.items[3].id;
  const canvas = document.createElement('canvas');
  canvas.getContext('2d', contextOptions);
  const photo = cache.cachedImage(card!.backgroundImage!)!;
  const kept = variant === 'keystrokeWholeCard' ? undefined : { prepared: new PreparedItems(), layers: new PreviewLayers(), version: 0 };
  const word = 'Rasoanaivo et Andriamanitra ';
  const samples: number[] = [];
  for (let i = 0; i < warmup + rounds; i += 1) {
    const text = word.slice(0, (i % word.length) + 1);
    const t0 = performance.now();
    if (variant === 'photoStretched') {
      const ctx = canvas.getContext('2d')!;
      canvas.width = 1000;
      canvas.height = 1419;
      ctx.drawImage(photo, -564, 0, 2128, 1419);
    } else {
      if (variant !== 'redraw') history.commit(updateItem(history.current, line, { text })!);
      if (variant !== 'commit') drawPreview(canvas, history.current, line, cache, () => {}, kept);
    }
    canvas.getContext('2d')!.getImageData(0, 0, 1, 1);
    if (i >= warmup) samples.push(performance.now() - t0);
  }
  return { median: percentile(samples, 0.5), p95: percentile(samples, 0.95) };
}
