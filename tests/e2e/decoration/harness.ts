// Page side of the decoration drawing tests: synthetic images, the page drawn on real canvases,
// and read-backs reduced to JSON.
import { ImageCache } from '../../../ui/frames/imageCache';
import { pageGeometry } from '../../../ui/frames/pageGeometry';
import { mmToPrintPixels } from '../../../ui/shell/printSize';
import type { DecorationProject } from '../../../ui/decoration/model/project';
import { blankDocument } from '../../../ui/decoration/model/project';
import { drawScreenCanvas, renderPage } from '../../../ui/decoration/render/renderPage';
import { RedrawCache } from '../../../ui/decoration/render/redrawCache';
import { drawExportPage } from '../../../ui/decoration/exportSteps';
import { syntheticImages } from '../pages/canvas-fixtures';

const { imageUrl, swap } = syntheticImages({
  solidC: [10, 10, (ctx) => ((ctx.fillStyle = '#00ff00'), ctx.fillRect(0, 0, 10, 10))],
  // Left half A, right half B: shows which way the picture is mirrored.
  halves: [100, 50, (ctx) => {
    ctx.fillStyle = '#ff0000';
    ctx.fillRect(0, 0, 50, 50);
    ctx.fillStyle = '#0000ff';
    ctx.fillRect(50, 0, 50, 50);
  }],
  // Smooth, like a photo: resampling it changes little.
  photo: [300, 200, (ctx) => {
    const g = ctx.createLinearGradient(0, 0, 300, 200);
    g.addColorStop(0, '#d08040');
    g.addColorStop(1, '#4070c0');
    ctx.fillStyle = g;
    ctx.fillRect(0, 0, 300, 200);
  }],
});

/** Items and layers may name synthetic images as "@name". */
export function resolve(partial: Partial<DecorationProject>): DecorationProject {
  const doc = { ...blankDocument(), ...partial } as DecorationProject;
  return {
    ...doc,
    items: doc.items.map((item) => (item.kind === 'image' ? { ...item, src: swap(item.src)! } : item)),
    frameLayers: doc.frameLayers.map((layer) => (layer.source ? { ...layer, source: swap(layer.source) } : layer)),
  };
}

type Pixel = [number, number, number, number];

function pixelsAt(c: HTMLCanvasElement, points: [number, number][]): Pixel[] {
  const ctx = c.getContext('2d')!;
  return points.map(([x, y]) => [...ctx.getImageData(x, y, 1, 1).data] as Pixel);
}

/** Draws a page on a screen canvas (preloaded) and reads the pixels at the given points. */
export async function screenPixels(opts: { doc: Partial<DecorationProject>; selected?: string; points: [number, number][] }): Promise<Pixel[]> {
  const doc = resolve(opts.doc);
  const images = new ImageCache();
  await images.preloadImages(doc);
  const c = document.createElement('canvas');
  drawScreenCanvas(c, doc, opts.selected ?? null, () => {}, { images });
  return pixelsAt(c, opts.points);
}

/** Every distinct colour of the screen canvas, with its count. */
export async function screenColours(partial: Partial<DecorationProject>): Promise<Record<string, number>> {
  const doc = resolve(partial);
  const c = document.createElement('canvas');
  drawScreenCanvas(c, doc, null, () => {}, { images: new ImageCache() });
  const d = c.getContext('2d')!.getImageData(0, 0, c.width, c.height).data;
  const counts: Record<string, number> = {};
  for (let i = 0; i < d.length; i += 4) {
    const k = `${d[i]},${d[i + 1]},${d[i + 2]},${d[i + 3]}`;
    counts[k] = (counts[k] ?? 0) + 1;
  }
  return { ...counts, size: c.width * 10000 + c.height } as Record<string, number>;
}

/**
 * Ink rows and columns of one text item drawn black on white: for each band of inked rows its
 * centre, and the first and last inked column of the whole drawing, plus the runs of ink along
 * the row `row` (how many separate strokes cross it).
 */
export function textInk(opts: { text: string; x: number; y: number; w: number; h: number; size?: number; font?: string; row?: number }) {
  const doc = resolve({
    items: [{ id: 't', kind: 'text', text: opts.text, x: opts.x, y: opts.y, w: opts.w, h: opts.h, rotation: 0, opacity: 1, color: '#000000', size: opts.size, font: opts.font }],
  });
  const c = document.createElement('canvas');
  drawScreenCanvas(c, doc, null, () => {}, { images: new ImageCache() });
  const d = c.getContext('2d')!.getImageData(0, 0, c.width, c.height).data;
  const ink = (x: number, y: number) => d[(y * c.width + x) * 4] < 128;
  const bands: number[][] = [];
  let left = Infinity;
  let right = -Infinity;
  for (let y = 0; y < c.height; y += 1) {
    let any = false;
    for (let x = 0; x < c.width; x += 1) {
      if (ink(x, y)) {
        any = true;
        left = Math.min(left, x);
        right = Math.max(right, x + 1);
      }
    }
    if (any) {
      const last = bands[bands.length - 1];
      if (last && last[1] === y) last[1] = y + 1;
      else bands.push([y, y + 1]);
    }
  }
  let strokes = 0;
  if (opts.row !== undefined) {
    for (let x = 0, prev = false; x < c.width; x += 1) {
      const now = ink(x, opts.row);
      if (now && !prev) strokes += 1;
      prev = now;
    }
  }
  return { centres: bands.map(([a, b]) => (a + b) / 2), left, right, strokes };
}

/**
 * Sizes of the erased copies made while the page is exported at print size (the export's own
 * drawing step) or drawn on the screen canvas.
 */
export async function erasedCopySizes(partial: Partial<DecorationProject>, target: 'export' | 'screen'): Promise<[number, number][]> {
  const doc = resolve(partial);
  const images = new ImageCache();
  await images.preloadImages(doc);
  const made: HTMLCanvasElement[] = [];
  const create = document.createElement.bind(document);
  document.createElement = ((tag: string, o?: ElementCreationOptions) => {
    const el = create(tag, o);
    if (tag === 'canvas') made.push(el as HTMLCanvasElement);
    return el;
  }) as typeof document.createElement;
  try {
    if (target === 'export') {
      const { mmW, mmH } = pageGeometry(doc);
      const size = { width: mmToPrintPixels(mmW), height: mmToPrintPixels(mmH) };
      const out = create('canvas');
      out.width = size.width;
      out.height = size.height;
      drawExportPage(out.getContext('2d')!, doc, size, images);
    } else {
      drawScreenCanvas(create('canvas'), doc, null, () => {}, { images });
    }
  } finally {
    document.createElement = create;
  }
  return made.map((c) => [c.width, c.height]);
}

type Edit = (doc: DecorationProject) => void;

/** The edits checked against a fresh cache: each kind of change the screen sees. */
const edits: Record<string, Edit> = {
  move: (d) => Object.assign(d.items[1], { x: d.items[1].x + 37.5, y: d.items[1].y - 12.25 }),
  resize: (d) => Object.assign(d.items[1], { w: d.items[1].w * 0.7, h: d.items[1].h + 40 }),
  rotate: (d) => (d.items[1].rotation += 33),
  mirror: (d) => ((d.items[2] as { flipped?: boolean }).flipped = true),
  opacity: (d) => (d.items[2].opacity = 0.4),
  'erase more': (d) => {
    const item = d.items[2] as { erasures?: { x: number; y: number; r: number }[] };
    item.erasures = [...(item.erasures ?? []), { x: 0.7, y: 0.3, r: 0.1 }, { x: 0.75, y: 0.35, r: 0.1 }];
  },
  'erase differently': (d) => ((d.items[2] as { erasures?: unknown[] }).erasures = [{ x: 0.2, y: 0.8, r: 0.15 }]),
  restore: (d) => ((d.items[2] as { erasures?: unknown[] }).erasures = []),
  'same id, other image': (d) => ((d.items[1] as { src: string }).src = imageUrl('halves')),
  'layer thickness': (d) => (d.frameLayers[0].thickness = 0.6),
  'layer colour': (d) => (d.frameLayers[1].color = '#345f59'),
  'layer width': (d) => (d.frameLayers[1].strokeMm = 9),
  'layer added': (d) => d.frameLayers.push({ id: 'n', asset: 'custom', source: imageUrl('bands'), thickness: 1.3, color: '#a65d7e', strokeMm: 3 }),
  'layer id repeated': (d) => d.frameLayers.push({ ...d.frameLayers[0], thickness: 0.8 }),
  'layers reordered': (d) => d.frameLayers.reverse(),
  'layer removed': (d) => d.frameLayers.splice(0, 2),
  background: (d) => (d.background = '#223545'),
  text: (d) => ((d.items[3] as { text: string }).text = 'Autre\ntexte'),
  'items reordered': (d) => d.items.reverse(),
  'item removed': (d) => d.items.splice(1, 1),
  orientation: (d) => (d.orientation = 'paysage'),
  paper: (d) => (d.page = { width: 100, height: 150, label: 'Photo 10 × 15' }),
};

function pixelsOf(c: HTMLCanvasElement): Uint8ClampedArray {
  return c.getContext('2d')!.getImageData(0, 0, c.width, c.height).data;
}

function difference(a: Uint8ClampedArray, b: Uint8ClampedArray) {
  if (a.length !== b.length) return { sizes: false, pixels: -1, max: 255 };
  let pixels = 0;
  let max = 0;
  for (let i = 0; i < a.length; i += 4) {
    let d = 0;
    for (let k = 0; k < 4; k += 1) d = Math.max(d, Math.abs(a[i + k] - b[i + k]));
    if (d > 0) pixels += 1;
    max = Math.max(max, d);
  }
  return { sizes: true, pixels, max };
}

/**
 * Applies the edits one after another to a page, redrawing with one cache kept across them; after
 * each, compares with a fresh cache (must be equal) and with no cache at all (the direct drawing).
 */
function editedPage(): DecorationProject {
  return resolve({
    background: '#f7f1e9',
    items: [
      { id: 'bg', kind: 'image', src: '@photo', x: 0, y: 0, w: 1000, h: 1414.2857, rotation: 0, opacity: 1 },
      { id: 'p', kind: 'image', role: 'photo', src: '@photo', x: 120, y: 200, w: 600, h: 400, rotation: 10, opacity: 1 },
      { id: 'e', kind: 'image', src: '@photo', x: 300, y: 700, w: 400, h: 300, rotation: 0, opacity: 1, erasures: [{ x: 0.5, y: 0.5, r: 0.1 }] },
      { id: 't', kind: 'text', text: 'Souvenir\nd’été', x: 130, y: 600, w: 740, h: 100, rotation: -8, opacity: 0.8, color: '#292335', size: 56 },
    ],
    frameLayers: [
      { id: 'a', asset: 'custom', source: '@bands', thickness: 1, color: '#a65d7e', strokeMm: 3 },
      { id: 'b', asset: 'solid', thickness: 1, color: '#d5aa58', strokeMm: 3 },
    ],
  });
}

async function editedPageImages(doc: DecorationProject): Promise<ImageCache> {
  const images = new ImageCache();
  await images.preloadImages(doc);
  await images.preloadSources([imageUrl('halves'), imageUrl('bands')]);
  return images;
}

export async function cachedAgainstFresh() {
  const start = editedPage();
  const images = await editedPageImages(start);
  const cache = new RedrawCache();
  const screen = document.createElement('canvas');
  let doc = start;
  drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache });
  const results: Record<string, unknown> = {};
  for (const [name, edit] of Object.entries(edits)) {
    doc = structuredClone(doc);
    edit(doc);
    const before = { ...cache.builds };
    drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache });
    const fresh = document.createElement('canvas');
    drawScreenCanvas(fresh, doc, 'p', () => {}, { images, redraw: new RedrawCache() });
    const direct = document.createElement('canvas');
    drawScreenCanvas(direct, doc, 'p', () => {}, { images });
    results[name] = {
      fresh: difference(pixelsOf(screen), pixelsOf(fresh)),
      direct: difference(pixelsOf(screen), pixelsOf(direct)),
      rebuilt: {
        frames: cache.builds.frames - before.frames,
        layers: cache.builds.layers - before.layers,
        placed: cache.builds.placed - before.placed,
        erased: cache.builds.erased - before.erased,
        cuts: cache.builds.erasedCuts - before.erasedCuts,
      },
    };
  }
  return results;
}

/**
 * Streams of edits as the screen sees them, one cache across each: a photo moved, turned and
 * resized under a drag, dragged again, an eraser stroke under a drag (each then the drawing after the drag), the
 * same discs added without a drag, a frame layer's thickness stepped. For each drawing: what was rebuilt, how many leading steps came from
 * the kept copy of the page, and the difference to a fresh drawing.
 */
export async function editStreams() {
  const start = editedPage();
  const images = await editedPageImages(start);
  // `shown`: the document the drawing is held against when it is not the edited one.
  const streams: Record<string, { edit: Edit; dragging?: string; shown?: Edit; selected?: string }[]> = {
    drag: [
      ...[1, 2, 3, 4, 5].map((k) => ({
        dragging: 'p',
        edit: (d: DecorationProject) => Object.assign(d.items[1], { x: d.items[1].x + 7.3, rotation: d.items[1].rotation + 3, w: d.items[1].w * (k > 3 ? 1.05 : 1) }),
      })),
      { edit: () => {} },
    ],
    stroke: [
      ...[1, 2, 3].map((k) => ({
        dragging: 'e',
        edit: (d: DecorationProject) => (d.items[2] as { erasures: { x: number; y: number; r: number }[] }).erasures.push({ x: 0.2 * k, y: 0.6, r: 0.05 }),
      })),
      { edit: () => {} },
    ],
    // The upright item selected: the last disc reaches its outline and a corner handle.
    'edge stroke': [
      ...[[0.5, 0.5], [0.9, 0.5], [0.98, 0.98]].map(([x, y]) => ({
        dragging: 'e',
        selected: 'e',
        edit: (d: DecorationProject) => (d.items[2] as { erasures: { x: number; y: number; r: number }[] }).erasures.push({ x, y, r: 0.05 }),
      })),
      { dragging: 'e', selected: 'e', edit: () => {} },
    ],
    // The turned photo: its copy is resampled onto the canvas.
    'turned stroke': [
      ...[[0.3, 0.4], [0.5, 0.5], [0.97, 0.97]].map(([x, y]) => ({
        dragging: 'p',
        edit: (d: DecorationProject) => {
          const item = d.items[1] as { erasures?: { x: number; y: number; r: number }[] };
          item.erasures = [...(item.erasures ?? []), { x, y, r: 0.04 }];
        },
      })),
      { dragging: 'p', edit: () => {} },
      { edit: () => {} },
    ],
    // Two drags of the photo, then one after it was resized at rest: the first copy serves the
    // second drag; the third drag makes one at the new size.
    'drag again': [
      { dragging: 'p', edit: (d: DecorationProject) => (d.items[1].x += 5) },
      { edit: () => {} },
      { dragging: 'p', edit: (d: DecorationProject) => (d.items[1].x -= 5) },
      { edit: () => {} },
      { edit: (d: DecorationProject) => Object.assign(d.items[1], { w: d.items[1].w * 1.2, h: d.items[1].h * 1.2 }) },
      { dragging: 'p', edit: (d: DecorationProject) => (d.items[1].y += 5) },
      { edit: () => {} },
    ],
    erase: [1, 2, 3, 4].map((k) => ({
      edit: (d: DecorationProject) => {
        const item = d.items[2] as { erasures: { x: number; y: number; r: number }[] };
        item.erasures.push({ x: 0.1 + k * 0.15, y: 0.4, r: 0.05 });
      },
    })),
    slider: [1, 2, 3, 4].map((k) => ({ edit: (d: DecorationProject) => (d.frameLayers[0].thickness = 1 + k / 100) })),
    // The upright item dragged by part of a pixel is shown on whole pixels until the drag ends.
    nudge: [
      ...[1, 2, 3].map(() => ({
        dragging: 'e',
        edit: (d: DecorationProject) => Object.assign(d.items[2], { x: d.items[2].x + 0.3, y: d.items[2].y - 0.3 }),
        shown: (d: DecorationProject) => Object.assign(d.items[2], { x: Math.round(d.items[2].x), y: Math.round(d.items[2].y) }),
      })),
      { edit: () => {} },
    ],
  };
  const results: Record<string, unknown[]> = {};
  for (const [name, steps] of Object.entries(streams)) {
    const cache = new RedrawCache();
    const screen = document.createElement('canvas');
    let doc = start;
    // Drawn twice, as the screen settles: the second drawing keeps the whole page.
    drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache });
    drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache });
    results[name] = steps.map(({ edit, dragging, shown, selected = 'p' }) => {
      doc = structuredClone(doc);
      edit(doc);
      const before = { ...cache.builds };
      drawScreenCanvas(screen, doc, selected, () => {}, { images, redraw: cache, dragging });
      const held = shown ? structuredClone(doc) : doc;
      shown?.(held);
      const fresh = document.createElement('canvas');
      drawScreenCanvas(fresh, held, selected, () => {}, { images, redraw: new RedrawCache() });
      const rebuilt = Object.fromEntries(Object.entries(cache.builds).map(([k, v]) => [k, v - before[k as keyof typeof before]]).filter(([, v]) => v !== 0));
      // The same state drawn whole by a cache of its own, under the same drag.
      const whole = document.createElement('canvas');
      drawScreenCanvas(whole, held, selected, () => {}, { images, redraw: new RedrawCache(), dragging });
      const area = cache.lastArea;
      return {
        rebuilt,
        kept: cache.keptSteps,
        fresh: difference(pixelsOf(screen), pixelsOf(fresh)),
        whole: difference(pixelsOf(screen), pixelsOf(whole)),
        redone: area === null || area === 'whole' ? area : (area.x1 - area.x0) * (area.y1 - area.y0),
      };
    });
  }
  return results;
}

/**
 * A frame layer's thickness stepped as a slider's repeating keys do, each step a quick frame, then
 * the drawing owed once they stop, one cache across each stream. For each drawing: whether it was
 * approximate, what was rebuilt, and its difference to a fresh drawing of the same state.
 */
export async function quickSteps() {
  const base = editedPage();
  const images = await editedPageImages(base);
  const pictureLayer = (id: string, thickness = 1) => ({ id, asset: 'custom', source: imageUrl('bands'), thickness, color: '#a65d7e', strokeMm: 3 });
  const thicknesses = [0.9, 0.62, 0.3, 0.2, 1, 1.25, 1.7, 2.5, 0.8];
  const streams: Record<string, { doc: DecorationProject; layer: number }> = {
    // The outermost layer, on top of everything.
    outer: { doc: base, layer: 0 },
    // An inner layer under a picture layer and a plain one.
    inner: { doc: { ...base, frameLayers: [pictureLayer('x', 1.2), base.frameLayers[1], pictureLayer('y', 0.7)] }, layer: 2 },
    // A landscape page lays the portrait artwork along its box, turned.
    landscape: { doc: { ...base, orientation: 'paysage' }, layer: 0 },
  };
  const results: Record<string, unknown[]> = {};
  for (const [name, { doc: start, layer }] of Object.entries(streams)) {
    const cache = new RedrawCache();
    const screen = document.createElement('canvas');
    let doc = start;
    drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache });
    const steps = [...thicknesses.map((t) => ({ t, quick: true })), { t: thicknesses.at(-1)!, quick: false }];
    results[name] = steps.map(({ t, quick }) => {
      doc = structuredClone(doc);
      doc.frameLayers[layer].thickness = t;
      const before = { ...cache.builds };
      drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache, quick });
      const fresh = document.createElement('canvas');
      drawScreenCanvas(fresh, doc, 'p', () => {}, { images, redraw: new RedrawCache() });
      const rebuilt = Object.fromEntries(Object.entries(cache.builds).map(([k, v]) => [k, v - before[k as keyof typeof before]]).filter(([, v]) => v !== 0));
      return { approximate: cache.approximate, kept: t === start.frameLayers[layer].thickness, rebuilt, fresh: difference(pixelsOf(screen), pixelsOf(fresh)) };
    });
  }
  // A plain layer's width stepped the same way is drawn exactly at once.
  const cache = new RedrawCache();
  const screen = document.createElement('canvas');
  let doc = base;
  drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache });
  doc = structuredClone(doc);
  doc.frameLayers[1].strokeMm = 7.5;
  drawScreenCanvas(screen, doc, 'p', () => {}, { images, redraw: cache, quick: true });
  const fresh = document.createElement('canvas');
  drawScreenCanvas(fresh, doc, 'p', () => {}, { images, redraw: new RedrawCache() });
  results.plain = [{ approximate: cache.approximate, fresh: difference(pixelsOf(screen), pixelsOf(fresh)) }];
  return results;
}

/** An image that arrives after the first drawing: drawn at the next drawing, frames included. */
export async function lateImage() {
  const images = new ImageCache();
  const cache = new RedrawCache();
  const doc = resolve({
    items: [{ id: 'p', kind: 'image', src: '@solidC', x: 0, y: 0, w: 1000, h: 1414.2857, rotation: 0, opacity: 1 }],
    frameLayers: [{ id: 'a', asset: 'custom', source: '@bands', thickness: 1, color: '#a65d7e', strokeMm: 3 }],
  });
  const c = document.createElement('canvas');
  let notices = 0;
  drawScreenCanvas(c, doc, null, () => (notices += 1), { images, redraw: cache });
  const first = pixelsAt(c, [[500, 700], [20, 700]]);
  await images.preloadImages(doc);
  drawScreenCanvas(c, doc, null, () => {}, { images, redraw: cache });
  return { first, notices, second: pixelsAt(c, [[500, 700], [20, 700]]) };
}

export { renderPage };
