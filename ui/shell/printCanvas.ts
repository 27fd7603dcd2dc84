// The export's print-size canvas, kept for the next export of the same size. A fresh A4 canvas at
// 300 DPI is 35 MB of new memory, and its first touch cost 0.1–0.3 s on our machines in either
// engine: more than drawing a whole ID sheet on it. One canvas is kept, and only for a while
// (a short while for one above A4).

/** How long a canvas is kept after its export before its memory is given back. */
export const keepPrintCanvasMs = 120_000;

/**
 * A canvas larger than an A4 page at 300 DPI (A3 is 70 MB, 139 MB where the engine keeps a second
 * copy) is given back sooner: holding it for minutes costs more than touching a new one.
 */
export const keepLargePrintCanvasMs = 10_000;
const largePrintCanvasPixels = 2480 * 3508;

interface Kept {
  canvas: HTMLCanvasElement;
  key: string;
  busy: boolean;
  timer?: ReturnType<typeof setTimeout>;
}

let kept: Kept | undefined;

const keyOf = (width: number, height: number, settings: CanvasRenderingContext2DSettings | undefined) =>
  JSON.stringify([width, height, settings ?? null]);

function drop(): void {
  if (!kept) return;
  clearTimeout(kept.timer);
  // Zero size gives the pixels back now rather than at the next collection.
  kept.canvas.width = 0;
  kept.canvas.height = 0;
  kept = undefined;
}

/**
 * A `width` × `height` canvas whose 2D context (made with `settings`) is as a new one's: the kept
 * one, reset, when it is free and matches, else a new one (kept in its place unless that is busy).
 */
export function takePrintCanvas(width: number, height: number, settings?: CanvasRenderingContext2DSettings): HTMLCanvasElement {
  const key = keyOf(width, height, settings);
  if (kept && !kept.busy && kept.key === key) {
    const ctx = kept.canvas.getContext('2d', settings);
    // reset() clears the pixels and every setting of the context without new memory.
    if (ctx && typeof ctx.reset === 'function') {
      clearTimeout(kept.timer);
      ctx.reset();
      kept.busy = true;
      return kept.canvas;
    }
  }
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  if (!kept?.busy) {
    drop();
    kept = { canvas, key, busy: true };
  }
  return canvas;
}

/**
 * The export is over with `canvas`: the next one may have it. After a failed export it is given
 * back instead: a canvas an image of another origin has touched can never be read again, and
 * reset() does not clean it, so reusing it would fail every later export of that size.
 */
export function releasePrintCanvas(canvas: HTMLCanvasElement, reusable = true): void {
  const at = kept;
  if (!at || at.canvas !== canvas) return;
  if (!reusable) {
    drop();
    return;
  }
  at.busy = false;
  clearTimeout(at.timer);
  const large = canvas.width * canvas.height > largePrintCanvasPixels;
  at.timer = setTimeout(() => {
    if (kept === at && !at.busy) drop();
  }, large ? keepLargePrintCanvasMs : keepPrintCanvasMs);
}

/** Gives the kept canvas back at once (the benchmark's first-export figure). */
export function dropKeptPrintCanvas(): void {
  if (!kept?.busy) drop();
}
