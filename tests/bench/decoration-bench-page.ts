// Page side of the decoration benchmark: a heavy page (10 photos, 12 frame layers, 2,000 erasure
// discs on one photo, 20 texts) redrawn on the 1000-unit screen canvas, and the history's copies
// of a document holding two 8 MB photos.
import { deepCopy } from '../../ui/editing/deepCopy';
import { History } from '../../ui/editing/history';
import { ImageCache } from '../../ui/frames/imageCache';
import { blankDocument, type DecorationItem, type DecorationProject } from '../../ui/decoration/model/project';
import { drawScreenCanvas } from '../../ui/decoration/render/renderPage';
import { RedrawCache } from '../../ui/decoration/render/redrawCache';

function photoLike(w: number, h: number, seed: number): string {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const ctx = c.getContext('2d')!;
  const g = ctx.createLinearGradient(0, 0, w, h);
  g.addColorStop(0, `hsl(${seed * 36}, 60%, 55%)`);
  g.addColorStop(1, `hsl(${seed * 36 + 150}, 50%, 35%)`);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, w, h);
  const d = ctx.getImageData(0, 0, w, h);
  for (let i = 0; i < d.data.length; i += 4) {
    const n = ((i * 2654435761 + seed) >>> 24) % 24;
    d.data[i] += n;
    d.data[i + 1] += n;
  }
  ctx.putImageData(d, 0, 0);
  return c.toDataURL('image/jpeg', 0.9);
}

function frameLike(seed: number): string {
  const c = document.createElement('canvas');
  c.width = 900;
  c.height = 1270;
  const ctx = c.getContext('2d')!;
  ctx.fillStyle = `hsl(${seed * 30}, 70%, 45%)`;
  ctx.fillRect(0, 0, 900, 1270);
  for (let i = 0; i < 80; i += 1) {
    ctx.fillStyle = `hsla(${(seed * 47 + i * 13) % 360}, 80%, 60%, 0.7)`;
    ctx.beginPath();
    ctx.arc((i * 97) % 900, (i * 131) % 1270, 20 + (i % 30), 0, Math.PI * 2);
    ctx.fill();
  }
  ctx.clearRect(110, 150, 680, 970);
  return c.toDataURL('image/png');
}

const images = new ImageCache();
let heavy: DecorationProject | undefined;

/** Makes and decodes the page's images once. */
export async function prepare(): Promise<void> {
  if (heavy) return;
  const photos = Array.from({ length: 10 }, (_, i) => photoLike(1600, 1067, i));
  const frames = Array.from({ length: 12 }, (_, i) => frameLike(i));
  const items: DecorationItem[] = photos.map((src, i) => ({
    id: `p${i}`, kind: 'image', role: 'photo', sourceRatio: 1.5, fitMode: 'manual', src,
    x: 40 + (i % 3) * 300, y: 60 + Math.floor(i / 3) * 330, w: 420, h: 280, rotation: i % 4 === 0 ? 0 : (i * 7) % 25 - 12, opacity: 1,
  }));
  // The first photo covers the page, under all others.
  Object.assign(items[0], { x: -560.71, y: 0, w: 2121.43, h: 1414.29, rotation: 0 });
  const discs = Array.from({ length: 2000 }, (_, k) => ({ x: 0.1 + 0.8 * ((k * 37) % 100) / 100, y: 0.1 + 0.8 * ((k * 61) % 100) / 100, r: 0.03 }));
  (items[4] as { erasures?: unknown }).erasures = discs;
  for (let i = 0; i < 20; i += 1) {
    items.push({ id: `t${i}`, kind: 'text', text: i % 3 ? `Souvenir ${i}` : `Été ${i}\nen famille`, x: 130, y: 60 + i * 64, w: 740, h: 100, rotation: (i % 5) * 4 - 8, opacity: 1, color: '#292335', font: 'Georgia, serif', size: 40 });
  }
  heavy = {
    ...blankDocument(),
    items,
    frameLayers: frames.map((source, i) => ({ id: `l${i}`, asset: 'custom', source, thickness: 1, color: '#a65d7e', strokeMm: 3 })),
  };
  await images.preloadImages(heavy);
}

export type Scenario = 'uncached' | 'unchanged' | 'move' | 'drag' | 'layer' | 'erase';

function percentile(values: number[], p: number): number {
  const s = values.slice().sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(p * s.length))];
}

/**
 * Times full screen redraws (canvas size set again, renderPage, one pixel read so the drawing is
 * done) after the given edit; p50 and p95 in milliseconds.
 */
export function timeRedraw(scenario: Scenario, contextOptions: CanvasRenderingContext2DSettings, rounds = 60, warmup = 5) {
  const base = heavy!;
  const canvas = document.createElement('canvas');
  const ctx = canvas.getContext('2d', contextOptions)!;
  const redraw = scenario === 'uncached' ? undefined : new RedrawCache();
  // Under a drag the moved photo is drawn from its scaled copy until the drag ends.
  const resources = { images, redraw, dragging: scenario === 'drag' ? 'p3' : null };
  let doc = base;
  drawScreenCanvas(canvas, doc, 'p3', () => {}, resources);
  const samples: number[] = [];
  for (let i = 0; i < warmup + rounds; i += 1) {
    doc = deepCopy(doc);
    if (scenario === 'move' || scenario === 'drag' || scenario === 'uncached') doc.items[3].x += i % 2 ? 3 : -3;
    if (scenario === 'layer') doc.frameLayers[5].thickness = 1 + (i % 40) / 100;
    if (scenario === 'erase') {
      const item = doc.items[4] as { erasures: { x: number; y: number; r: number }[] };
      for (let k = 0; k < 10; k += 1) item.erasures.push({ x: 0.2 + (i % 30) / 50, y: 0.5, r: 0.03 });
    }
    const t0 = performance.now();
    drawScreenCanvas(canvas, doc, 'p3', () => {}, resources);
    ctx.getImageData(0, 0, 1, 1);
    if (i >= warmup) samples.push(performance.now() - t0);
    if (scenario === 'erase' && i % 20 === 19) doc = base;
  }
  return { p50: percentile(samples, 0.5), p95: percentile(samples, 0.95), builds: redraw ? { ...redraw.builds } : null };
}

/** A document with two photos of about 8 MB each as data URLs. */
function bigDocument(): DecorationProject {
  // Flat strings, as a file read gives them (a repeated character would be a few shared pieces).
  const photo = (c: string) => JSON.parse(JSON.stringify('data:image/jpeg;base64,' + c.repeat(8 * 1024 * 1024))) as string;
  const doc = blankDocument();
  doc.items.push(
    { id: 'a', kind: 'image', role: 'photo', sourceRatio: 1.5, fitMode: 'cover', src: photo('A'), x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1 },
    { id: 'b', kind: 'image', role: 'photo', sourceRatio: 1.5, fitMode: 'cover', src: photo('B'), x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1 },
  );
  return doc;
}

/** Median time of one commit with the history's copy, and of the plain JSON round trip. */
export function timeCommit(rounds = 15) {
  const doc = bigDocument();
  const history = new History<DecorationProject>(doc);
  const ours: number[] = [];
  const plain: number[] = [];
  let current = doc;
  for (let i = 0; i < rounds; i += 1) {
    let t0 = performance.now();
    const next = deepCopy(current);
    next.frameThickness = 1 + i / 100;
    history.commit(next);
    current = next;
    ours.push(performance.now() - t0);
    t0 = performance.now();
    JSON.parse(JSON.stringify(current));
    plain.push(performance.now() - t0);
  }
  return { ours: percentile(ours, 0.5), plain: percentile(plain, 0.5) };
}

export { bigDocument };
