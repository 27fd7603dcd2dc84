// Page-side fixtures for the frame drawing tests: small synthetic images, drawing on real
// canvases, and read-backs reduced to JSON (runs of pixel classes along a row or a column).
import { drawFrameImage } from '../../../ui/frames/framePrimitives';
import { drawFrameLayers } from '../../../ui/frames/frameLayers';
import { ImageCache } from '../../../ui/frames/imageCache';
import { splitFrame, wholeFramePiece } from '../../../ui/frames/frameCutting';
import { pageGeometry } from '../../../ui/frames/pageGeometry';
import type { FramedProject, FramePiece } from '../../../ui/frames/types';
import { canvas, decoded, scan as scanWith, syntheticImages, type Probe, type Run } from '../pages/canvas-fixtures';

export type { Probe, Run };

const { imageUrl, swap } = syntheticImages({
  solidB: [10, 10, (ctx) => ((ctx.fillStyle = '#0000ff'), ctx.fillRect(0, 0, 10, 10))],
  // Paints only its top-left fifth.
  corner: [100, 100, (ctx) => ((ctx.fillStyle = '#ff0000'), ctx.fillRect(0, 0, 20, 20))],
});
export { imageUrl };

/** Layers and items may name synthetic images as "@name"; they become data URLs here. */
function resolve(project: FramedProject): FramedProject {
  return {
    ...project,
    items: project.items.map((item) => ({ ...item, src: swap(item.src) })),
    frameLayers: project.frameLayers?.map((layer) => ({ ...layer, source: swap(layer.source) })),
  };
}

function classify(d: Uint8ClampedArray, i: number): string {
  const [r, g, b, a] = [d[i], d[i + 1], d[i + 2], d[i + 3]];
  if (a < 8) return '-';
  if (a < 200) return '?';
  if (r > 200 && g < 50 && b < 50) return 'A';
  if (b > 200 && r < 50 && g < 50) return 'B';
  if (g > 200 && r < 50 && b < 50) return 'C';
  return '?';
}

const scan = (c: HTMLCanvasElement, probe: Probe): Run[] => scanWith(c, probe, classify);

export async function frameImageRuns(opts: {
  image: string;
  w: number;
  h: number;
  thickness?: number;
  probes: Probe[];
}): Promise<{ runs: Run[][]; stateKept: boolean }> {
  const c = canvas(Math.round(opts.w), Math.round(opts.h));
  const ctx = c.getContext('2d')!;
  ctx.imageSmoothingEnabled = false;
  const image = await decoded(imageUrl(opts.image));
  if (opts.thickness === undefined) drawFrameImage(ctx, image, opts.w, opts.h);
  else drawFrameImage(ctx, image, opts.w, opts.h, opts.thickness);
  const runs = opts.probes.map((p) => scan(c, p));
  // No clip is left behind: a later fill reaches the middle of the box.
  ctx.fillStyle = '#00ff00';
  ctx.fillRect(0, 0, c.width, c.height);
  const mid = ctx.getImageData(c.width >> 1, c.height >> 1, 1, 1).data;
  return { runs, stateKept: classify(mid, 0) === 'C' };
}

/** Draws the stack (preloaded) on a canvas of one pixel per page unit, optionally scaled. */
export async function layerRuns(opts: {
  project: FramedProject;
  onlyLayerId?: string;
  scale?: number;
  canvas?: [number, number];
  probes: Probe[];
}): Promise<Run[][]> {
  const project = resolve(opts.project);
  const cache = new ImageCache();
  await cache.preloadImages(project);
  const { w, h } = pageGeometry(project);
  const s = opts.scale ?? 1;
  const [cw, ch] = opts.canvas ?? [Math.round(w * s), Math.round(h * s)];
  const c = canvas(cw, ch);
  const ctx = c.getContext('2d')!;
  ctx.imageSmoothingEnabled = false;
  ctx.scale(s, s);
  drawFrameLayers(ctx, project, cache, () => {}, opts.onlyLayerId);
  return opts.probes.map((p) => scan(c, p));
}

/** The cache's notice and failure rules with real decoding. */
export async function cacheRules() {
  const cache = new ImageCache();
  const good = imageUrl('solidA');
  const broken = imageUrl('broken');
  const calls = { first: 0, second: 0, brokenNotice: 0 };
  const firstAnswer = cache.cachedImage(good, () => (calls.first += 1));
  const secondAnswer = cache.cachedImage(good, () => (calls.second += 1));
  const brokenAnswer = cache.cachedImage(broken, () => (calls.brokenNotice += 1));
  const project: FramedProject = {
    page: { width: 210, height: 297 },
    orientation: 'portrait',
    items: [{ kind: 'image', src: good }, { kind: 'image', src: broken }],
    frameLayers: [{ id: 'x', asset: 'custom', source: good, thickness: 1, color: '#000', strokeMm: 3 }],
  };
  const preload = await cache.preloadImages(project).then(
    () => 'completed',
    (e: Error) => `${e.name}: ${e.message}`,
  );
  // A second preload meets the failure already stored.
  const again = await cache.preloadImages(project).then(
    () => 'completed',
    (e: Error) => `${e.name}: ${e.message}`,
  );
  await cache.preloadImages({ ...project, items: [{ kind: 'image', src: good }] });
  const image = cache.cachedImage(good) as HTMLImageElement | undefined;
  // The broken layer draws nothing; the page is drawn without it.
  const c = canvas(100, 100);
  drawFrameLayers(c.getContext('2d')!, { ...project, frameLayers: [{ ...project.frameLayers![0], source: broken }] }, cache);
  const painted = c.getContext('2d')!.getImageData(0, 0, 100, 100).data.some((v) => v !== 0);
  return {
    answers: [firstAnswer ?? null, secondAnswer ?? null, brokenAnswer ?? null],
    calls,
    preload,
    again,
    expected: `Error: Image introuvable : ${broken.slice(0, 80)}`,
    decodedWidth: image?.naturalWidth ?? 0,
    brokenState: cache.entry(broken)?.state,
    painted,
  };
}

async function pixelsOf(src: string, w: number, h: number): Promise<{ natural: [number, number]; data: Uint8ClampedArray }> {
  const image = await decoded(src);
  const c = canvas(w, h);
  const ctx = c.getContext('2d')!;
  ctx.drawImage(image, 0, 0);
  return { natural: [image.naturalWidth, image.naturalHeight], data: ctx.getImageData(0, 0, w, h).data };
}

function describePiece(p: FramePiece) {
  return { keys: Object.keys(p), part: p.part, rect: [p.x, p.y, p.w, p.h], png: p.src.startsWith('data:image/png;base64,'), idOk: /^[0-9a-z]{1,8}$/.test(p.id), rotation: p.rotation, opacity: p.opacity, kind: p.kind, role: p.role };
}

/**
 * Cuts a layer and checks every piece against the layer drawn alone: same pixels at the piece's
 * place (channels within 2), and the classes at the given page points.
 */
export async function splitPieces(opts: {
  project: FramedProject;
  layerId: string;
  cornersOnly: boolean;
  points?: [number, number][];
}) {
  const project = resolve(opts.project);
  const cache = new ImageCache();
  const pieces = await splitFrame(project, opts.cornersOnly, opts.layerId, cache);
  const { w, h } = pageGeometry(project);
  const ref = canvas(Math.round(w), Math.round(h));
  drawFrameLayers(ref.getContext('2d')!, project, cache, () => {}, opts.layerId);
  const whole = ref.getContext('2d')!.getImageData(0, 0, ref.width, ref.height).data;
  const out = [];
  const samples: [string, string][] = (opts.points ?? []).map(() => ['', '']);
  for (const p of pieces) {
    const { natural, data } = await pixelsOf(p.src, p.w, p.h);
    let mismatches = 0;
    let maxAlpha = 0;
    for (let y = 0; y < p.h; y += 1) {
      for (let x = 0; x < p.w; x += 1) {
        const i = (y * p.w + x) * 4;
        const j = ((p.y + y) * ref.width + p.x + x) * 4;
        maxAlpha = Math.max(maxAlpha, data[i + 3]);
        const channels = whole[j + 3] === 0 && data[i + 3] === 0 ? [3] : [0, 1, 2, 3];
        if (channels.some((k) => Math.abs(data[i + k] - whole[j + k]) > 2)) mismatches += 1;
      }
    }
    (opts.points ?? []).forEach(([px, py], k) => {
      if (px >= p.x && px < p.x + p.w && py >= p.y && py < p.y + p.h) {
        samples[k] = [p.part, classify(data, ((py - p.y) * p.w + (px - p.x)) * 4)];
      }
    });
    out.push({ ...describePiece(p), natural, mismatches, maxAlpha });
  }
  return { pieces: out, samples, unique: new Set(pieces.map((p) => p.id)).size };
}

export async function wholePiece(opts: { project: FramedProject; layerId: string }) {
  const project = resolve(opts.project);
  const piece = await wholeFramePiece(project, opts.layerId, new ImageCache());
  if (!piece) return null;
  const { natural, data } = await pixelsOf(piece.src, Math.round(piece.w), Math.round(piece.h));
  const at = (x: number, y: number) => classify(data, (y * natural[0] + x) * 4);
  return { ...describePiece(piece), natural, corner: at(5, 5), middle: at(500, 700) };
}

/** A cut whose preload fails: the error's text as the alerts show it. */
export async function failingSplit(opts: { project: FramedProject; layerId: string }): Promise<string> {
  const project = resolve(opts.project);
  return splitFrame(project, false, opts.layerId, new ImageCache()).then(
    () => 'completed',
    (e: Error) => `${e.name}: ${e.message}`,
  );
}
