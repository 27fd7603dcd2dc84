// Page-side checks of the item editing on real canvases: the pixel probe through decoded images,
// canvases and bitmaps, and a pointer drag dispatched on a canvas shown at half its size.
import type { HitImages, ProbeSource } from '../../../ui/editing/hit';
import { hitItem } from '../../../ui/editing/hit';
import type { ImageItem, PageItem } from '../../../ui/editing/items';
import { startItemDrag } from '../../../ui/editing/gesture';
import { decorationProfile, weddingProfile } from '../../../ui/editing/profile';
import { createPointerDrag } from '../../../ui/editing/pointer/pointerDrag';
import { itemDragHandlers, type DocumentStore } from '../../../ui/editing/pointer/itemPointer';

// 6 × 2 pixels, alphas by row; each pixel has neighbours of another alpha, so a read that
// blends its neighbours gives a different answer.
const alphas = [
  [255, 0, 26, 25, 255, 0],
  [0, 255, 0, 255, 128, 1],
];

function painted(): HTMLCanvasElement {
  const c = document.createElement('canvas');
  c.width = 6;
  c.height = 2;
  const ctx = c.getContext('2d')!;
  const data = ctx.createImageData(6, 2);
  alphas.flat().forEach((a, i) => data.data.set([200, 40, 90, a], i * 4));
  ctx.putImageData(data, 0, 0);
  return c;
}

async function decoded(url: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.src = url;
  await image.decode();
  return image;
}

const piece = (over: Partial<ImageItem> & { flipped?: boolean } = {}): ImageItem => ({
  id: 'frame', kind: 'image', role: 'frame-part', src: 'six', x: 0, y: 0, w: 600, h: 200, rotation: 0, opacity: 1, ...over,
});

/** For each kind of source, whether the centre of each pixel is hit, row by row. */
export async function probeGrid(): Promise<Record<string, boolean[][]>> {
  const canvas = painted();
  const sources: Record<string, ProbeSource> = {
    image: await decoded(canvas.toDataURL('image/png')),
    canvas,
    bitmap: await createImageBitmap(canvas),
  };
  const out: Record<string, boolean[][]> = {};
  for (const [name, source] of Object.entries(sources)) {
    const images: HitImages = { imageOf: () => source };
    out[name] = alphas.map((row, r) =>
      row.map((_, c) => hitItem(decorationProfile, { x: c * 100 + 50, y: r * 100 + 50 }, piece(), images)),
    );
    // Drawn mirrored, each item column shows the opposite source column; the wedding does not mirror.
    out[`${name} mirrored`] = [
      row0((x) => hitItem(decorationProfile, { x, y: 50 }, piece({ flipped: true }), images)),
      row0((x) => hitItem(weddingProfile, { x, y: 50 }, piece({ flipped: true }), images)),
    ];
  }
  return out;
}

const row0 = (hit: (x: number) => boolean) => alphas[0].map((_, c) => hit(c * 100 + 50));

/** What a press selects on a photo covered by a frame piece with a transparent middle. */
export async function pressesThroughFrame(): Promise<(string | null)[]> {
  const c = document.createElement('canvas');
  c.width = 100;
  c.height = 100;
  const ctx = c.getContext('2d')!;
  ctx.fillStyle = '#a96591';
  ctx.fillRect(0, 0, 100, 100);
  ctx.clearRect(10, 10, 80, 80);
  const frameImage = await decoded(c.toDataURL('image/png'));
  const photo: PageItem = { id: 'photo', kind: 'image', role: 'photo', src: 'photo', x: 50, y: 50, w: 900, h: 900, rotation: 0, opacity: 1 };
  const frame = piece({ src: 'frame', x: 0, y: 0, w: 1000, h: 1000 });
  // Rubbed out across the left border at mid height, over the photo's edge.
  const holed = piece({ id: 'holed', src: 'frame', x: 0, y: 0, w: 1000, h: 1000, erasures: [{ x: 0.09, y: 0.5, r: 0.04 }] });
  const images: HitImages = { imageOf: (item) => (item.src === 'frame' ? frameImage : undefined) };
  const press = (items: PageItem[], x: number, y: number) =>
    startItemDrag(decorationProfile, { doc: { items }, selectedId: null }, { x, y }, { on: false, brushSize: 0.06 }, images).selectedId;
  return [
    press([photo, frame], 500, 500),
    press([photo, frame], 950, 500),
    press([frame], 500, 500),
    press([photo, holed], 95, 500),
    press([photo, holed], 95, 100),
  ];
}

const nextFrame = () => new Promise<void>((ok) => requestAnimationFrame(() => ok()));

/** A drag dispatched as pointer events on a canvas shown at half its drawing size. */
export async function pointerDragOnCanvas(): Promise<{ item: number[]; recorded: number[][]; selected: string | null; erasures: number }> {
  const canvas = document.createElement('canvas');
  canvas.width = 1000;
  canvas.height = 500;
  canvas.style.cssText = 'position:fixed;left:20px;top:30px;width:500px;height:250px';
  document.body.appendChild(canvas);
  const item: PageItem = { id: 't', kind: 'text', text: 'Bonjour', x: 100, y: 100, w: 200, h: 100, rotation: 0, opacity: 1 };
  const ornament: PageItem = { id: 'o', kind: 'image', src: 'none', x: 600, y: 100, w: 200, h: 200, rotation: 0, opacity: 1 };
  const recorded: { items: PageItem[] }[] = [];
  const store: DocumentStore<{ items: PageItem[] }> & { current: { items: PageItem[] } } = {
    current: { items: [item, ornament] },
    replace(doc) {
      this.current = doc;
    },
    record(earlier) {
      recorded.push(earlier);
    },
  };
  let selected: string | null = null;
  let eraserOn = false;
  const dragRef = { current: null };
  const drag = createPointerDrag(
    itemDragHandlers(() => ({
      profile: weddingProfile,
      store,
      selection: { get: () => selected, set: (id) => (selected = id) },
      drag: dragRef,
      eraser: { on: eraserOn, brushSize: 0.06 },
      images: { imageOf: () => undefined },
    })),
    () => ({ w: 1000, h: 500 }),
  );
  canvas.addEventListener('pointerdown', (e) => drag.pointerDown(e));
  canvas.addEventListener('pointermove', (e) => drag.pointerMove(e));
  canvas.addEventListener('pointerup', (e) => drag.pointerEnd(e));
  canvas.addEventListener('pointercancel', (e) => drag.pointerEnd(e));
  const fire = (type: string, clientX: number, clientY: number) =>
    canvas.dispatchEvent(new PointerEvent(type, { pointerId: 1, button: 0, clientX, clientY, bubbles: true, isPrimary: true }));
  // Page (150, 150) is client (20 + 75, 30 + 75); the move is 20 page units right, 10 down.
  fire('pointerdown', 95, 105);
  fire('pointermove', 100, 106);
  fire('pointermove', 105, 110);
  await nextFrame();
  await nextFrame();
  fire('pointerup', 105, 110);
  // Then an eraser stroke across the ornament: press at page (650, 200), move 100 right in one event.
  fire('pointerdown', 20 + 325, 30 + 100);
  fire('pointerup', 20 + 325, 30 + 100);
  eraserOn = true;
  fire('pointerdown', 20 + 325, 30 + 100);
  fire('pointermove', 20 + 375, 30 + 100);
  fire('pointerup', 20 + 375, 30 + 100);
  canvas.remove();
  drag.dispose();
  const t = store.current.items[0];
  const o = store.current.items[1] as ImageItem;
  return {
    item: [t.x, t.y, t.w, t.h],
    recorded: recorded.map((d) => [d.items[0].x, d.items[0].y, (d.items[1] as ImageItem).erasures?.length ?? 0]),
    selected,
    erasures: o.erasures?.length ?? 0,
  };
}
