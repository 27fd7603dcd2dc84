// Page side of the ID sheet benchmark: a 12-megapixel photo on an A4 sheet of 24 photos with every
// improvement on; the preview's redraw per pointer move while cropping, and the 300-DPI export.
import { browserExportEnvironment, runExportAction } from '../../ui/shell/exportAction';
import { exportCanvas, mmToPrintPixels } from '../../ui/shell/exportService';
import { dropKeptPrintCanvas } from '../../ui/shell/printCanvas';
import { sheetExportSteps } from '../../ui/identity/exportSteps';
import { defaultOutline, type PhotoAdjustments } from '../../ui/identity/model/adjustments';
import { layoutIdSheet } from '../../ui/identity/model/layout';
import { drawAdjustedPhoto } from '../../ui/identity/render/adjustedPhoto';
import type { SheetPhoto } from '../../ui/identity/render/adjustedPhoto';
import { previewCopy } from '../../ui/identity/render/halvings';
import { drawPreview, previewRenderer } from '../../ui/identity/render/preview';
import { drawIdSheetOn, lastRenderingCache } from '../../ui/identity/render/sheet';

let photo: HTMLImageElement | undefined;
let preview: SheetPhoto | undefined;
const slots = layoutIdSheet(210, 297, 40, 40, 24).slots;
const everything: PhotoAdjustments = { brightness: 110, contrast: 115, saturation: 120, warmth: 12, sharpness: 40, zoom: 1.3, panX: 0, panY: 0 };

/** A 4000 × 3000 JPEG with smooth fields and grain, decoded once. */
export async function prepare(): Promise<void> {
  if (photo) return;
  const c = document.createElement('canvas');
  c.width = 4000;
  c.height = 3000;
  const ctx = c.getContext('2d')!;
  const g = ctx.createLinearGradient(0, 0, 4000, 3000);
  g.addColorStop(0, '#d08a6a');
  g.addColorStop(1, '#5a78c8');
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, 4000, 3000);
  for (let i = 0; i < 400; i++) {
    ctx.fillStyle = `hsla(${(i * 37) % 360}, 60%, 55%, 0.4)`;
    ctx.beginPath();
    ctx.arc((i * 997) % 4000, (i * 631) % 3000, 30 + (i % 90), 0, Math.PI * 2);
    ctx.fill();
  }
  const blob = await new Promise<Blob>((ok) => c.toBlob((b) => ok(b!), 'image/jpeg', 0.9));
  // Given back now: the page's memory is the export's to use.
  c.width = c.height = 0;
  const image = new Image();
  image.src = URL.createObjectURL(blob);
  await image.decode();
  photo = image;
  preview = await previewCopy(image);
}

const percentile = (values: number[], p: number) => {
  const s = values.slice().sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(p * s.length))];
};

export type DragKind = 'crop' | 'crop-full-photo' | 'group';

/**
 * One preview redraw per simulated pointer move, as the stage does it. "crop" changes the pan at
 * every move, so the photo is rendered again each time; "group" only moves the copies.
 */
export function timeDrag(kind: DragKind, moves = 60, warmup = 5): { median: number; p95: number } {
  const canvas = document.createElement('canvas');
  // As the stage draws: from the preview's copy, through halved copies; or straight from the photo.
  const render = kind === 'crop-full-photo' ? lastRenderingCache(drawAdjustedPhoto) : previewRenderer();
  const samples: number[] = [];
  for (let i = 0; i < warmup + moves; i++) {
    const step = (i % 40) / 40 - 0.5;
    const adjustments = kind === 'group' ? everything : { ...everything, panX: step, panY: -step };
    const shown = kind === 'group' ? slots.map((s) => ({ ...s, x: s.x + step, y: s.y + step })) : slots;
    const t0 = performance.now();
    drawPreview(canvas, 210, 297, shown, kind === 'crop-full-photo' ? photo : preview, adjustments, defaultOutline, render);
    canvas.getContext('2d')!.getImageData(0, 0, 1, 1);
    if (i >= warmup) samples.push(performance.now() - t0);
  }
  return { median: percentile(samples, 0.5), p95: percentile(samples, 0.95) };
}

/** The export's bytes go nowhere: a stand-in host answers the dialog and drops the write. */
function silentHost(): void {
  const w = window as unknown as Record<string, unknown>;
  w.__KADRELLE_HOST__ = true;
  w.__KADRELLE_BRIDGE__ = { invoke: (cmd: string) => Promise.resolve(cmd === 'plugin:dialog|save' ? '/dev/null' : null) };
}

const request = (canvas: HTMLCanvasElement) =>
  ({ canvas, format: 'pdf' as const, mmW: 210, mmH: 297, baseName: 'banc', pdfQuality: 0.96, imageQuality: 0.96 });

function printCanvas(): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = mmToPrintPixels(210);
  canvas.height = mmToPrintPixels(297);
  return canvas;
}

/** The ID workspace's own export action, less the wait for the busy text to paint. */
async function exportSheet(shown: HTMLImageElement): Promise<void> {
  const sheet = { paperLabel: 'A4', pageW: 210, pageH: 297, slots, photo: shown, adjustments: everything, outline: defaultOutline, count: slots.length };
  let failure: string | undefined;
  await runExportAction(sheetExportSteps(sheet, 'pdf', () => undefined, () => undefined), {
    ...browserExportEnvironment,
    nextPaint: () => Promise.resolve(),
    alert: (text) => (failure = text),
  });
  if (failure) throw new Error(failure);
}

/**
 * Milliseconds: the whole export (draw at 300 DPI with sharpening, then PDF) as the workspace runs
 * it, with the canvas and rendering kept from the export before or as a first export; or
 * the PDF of an already-drawn canvas.
 */
export async function timeExport(kind: 'export' | 'first-export' | 'encode-only'): Promise<number> {
  silentHost();
  if (kind === 'encode-only') {
    const drawn = printCanvas();
    const ctx = drawn.getContext('2d')!;
    drawIdSheetOn(ctx, drawn.width, drawn.height, 210, 297, slots, photo, everything, defaultOutline);
    // The engines put the drawing off until the pixels are read: read one, so that it is done.
    ctx.getImageData(0, 0, 1, 1);
    const t0 = performance.now();
    await exportCanvas(request(drawn));
    const ms = performance.now() - t0;
    // 35 MB a pass, else held until a collection the engine may put off.
    drawn.width = drawn.height = 0;
    return ms;
  }
  // A first export has neither the print canvas nor the photo's rendering from an export before.
  let shown = photo!;
  if (kind === 'first-export') {
    dropKeptPrintCanvas();
    shown = new Image();
    shown.src = photo!.src;
    await shown.decode();
  }
  const t0 = performance.now();
  await exportSheet(shown);
  return performance.now() - t0;
}
