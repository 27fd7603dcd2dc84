// Page side, shared by the drawing harnesses: blank canvases, small synthetic images named by
// "@name", and read-backs along a row or a column reduced to runs of pixel classes.

/** A class, and the pixels [from, to) along the line that have it. */
export type Run = [string, number, number];
/** A row or a column of the canvas to read. */
export interface Probe {
  row?: number;
  col?: number;
}

export function canvas(w: number, h: number): HTMLCanvasElement {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
}

/** A synthetic image: its width, height and painting. */
export type Painter = [number, number, (ctx: CanvasRenderingContext2D) => void];

const A = '#ff0000';
const B = '#0000ff';

/** The images more than one harness draws with. */
const shared: Record<string, Painter> = {
  // Fully opaque A.
  solidA: [10, 10, (ctx) => ((ctx.fillStyle = A), ctx.fillRect(0, 0, 10, 10))],
  // A frame: outer 5 % band A, next 5 % band B, transparent middle.
  bands: [100, 100, (ctx) => {
    ctx.fillStyle = A;
    ctx.fillRect(0, 0, 100, 100);
    ctx.clearRect(5, 5, 90, 90);
    ctx.fillStyle = B;
    ctx.fillRect(5, 5, 90, 90);
    ctx.clearRect(10, 10, 80, 80);
  }],
  // Portrait artwork with a marked top edge: B with its top tenth A.
  crown: [70, 100, (ctx) => {
    ctx.fillStyle = B;
    ctx.fillRect(0, 0, 70, 100);
    ctx.fillStyle = A;
    ctx.fillRect(0, 0, 70, 10);
  }],
};

/** A PNG signature and nothing a decoder can read. */
const BROKEN = `data:image/png;base64,iVBORw0KGgo${'A'.repeat(120)}`;

/**
 * The shared images and a harness's own as data URLs, each painted once per page; "broken"
 * never decodes. `swap` turns a source "@name" into its image and leaves any other as it is.
 */
export function syntheticImages(own: Record<string, Painter>) {
  const painters = { ...shared, ...own };
  const urls = new Map<string, string>();
  const imageUrl = (name: string): string => {
    if (name === 'broken') return BROKEN;
    let url = urls.get(name);
    if (!url) {
      const [w, h, paint] = painters[name];
      const c = canvas(w, h);
      paint(c.getContext('2d')!);
      url = c.toDataURL('image/png');
      urls.set(name, url);
    }
    return url;
  };
  const swap = <T>(source: T): T | string => (typeof source === 'string' && source.startsWith('@') ? imageUrl(source.slice(1)) : source);
  return { imageUrl, swap };
}

export async function decoded(source: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.src = source;
  await image.decode();
  return image;
}

export function runsOf(classes: string[]): Run[] {
  const runs: Run[] = [];
  classes.forEach((cls, i) => {
    const last = runs[runs.length - 1];
    if (last && last[0] === cls) last[2] = i + 1;
    else runs.push([cls, i, i + 1]);
  });
  return runs;
}

/** The runs of classes along the probe's row or column; `classify` names the pixel at byte `i`. */
export function scan(c: HTMLCanvasElement, probe: Probe, classify: (d: Uint8ClampedArray, i: number) => string): Run[] {
  const ctx = c.getContext('2d')!;
  const d = probe.row !== undefined ? ctx.getImageData(0, probe.row, c.width, 1).data : ctx.getImageData(probe.col!, 0, 1, c.height).data;
  const classes: string[] = [];
  for (let i = 0; i < d.length; i += 4) classes.push(classify(d, i));
  return runsOf(classes);
}
