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

export async function measure(rounds = 40, warmup = 5) {
  const sources = Array.from({ length: 12 }, (_, i) => syntheticFrame(i));
  const cache = new ImageCache();
  const project = (thickness: number): FramedProject => ({
    page: { width: 210, height: 297, label: 'A4' },
    orientation: 'portrait',
    items: [],
    frameLayers: sources.map((source, i) => ({ id: `l${i}`, asset: 'custom', source, thickness, color: '#000', strokeMm: 3 })),
  });
  await cache.preloadImages(project(1));
  const images = sources.map((s) => cache.cachedImage(s)!);
  const { w, h } = pageGeometry(project(1));
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(w);
  canvas.height = Math.round(h);
  const ctx = canvas.getContext('2d')!;

  const time = (draw: () => void) => {
    const samples: number[] = [];
    for (let i = 0; i < warmup + rounds; i += 1) {
      const t0 = performance.now();
      ctx.clearRect(0, 0, canvas.width, canvas.height);
      draw();
      ctx.getImageData(0, 0, 1, 1); // the drawing is done only when its pixels can be read
      if (i >= warmup) samples.push(performance.now() - t0);
    }
    return median(samples);
  };
  const floor = () => {
    for (const image of images) ctx.drawImage(image, 0, 0, w, h);
  };
  const stack = (thickness: number) => {
    const doc = project(thickness);
    return () => drawFrameLayers(ctx, doc, cache);
  };
  // Interleave so that drift on a shared machine touches both sides alike.
  const result = { floor: [] as number[], t1: [] as number[], t06: [] as number[], t14: [] as number[] };
  for (let pass = 0; pass < 3; pass += 1) {
    result.floor.push(time(floor));
    result.t1.push(time(stack(1)));
    result.t06.push(time(stack(0.6)));
    result.t14.push(time(stack(1.4)));
  }
  // For reading the figures: the same 12 images at their own size, without any stretching.
  const unscaled = time(() => {
    for (const image of images) ctx.drawImage(image, 0, 0);
  });
  return {
    unscaled,
    floor: median(result.floor),
    stack1: median(result.t1),
    stack06: median(result.t06),
    stack14: median(result.t14),
  };
}
