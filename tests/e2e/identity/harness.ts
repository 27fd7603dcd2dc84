// Page-side fixtures for the ID sheet drawing: small synthetic photos drawn on real canvases and
// read back, reduced to JSON (runs of pixel classes, ink boxes, bytes as base64).
import { defaultAdjustments, defaultOutline, type PhotoAdjustments, type PhotoOutline } from '../../../ui/identity/model/adjustments';
import type { SheetSlot } from '../../../ui/identity/model/layout';
import { drawAdjustedPhoto } from '../../../ui/identity/render/adjustedPhoto';
import { drawIdSheet } from '../../../ui/identity/render/sheet';
import { previewCopy, sourceForScale } from '../../../ui/identity/render/halvings';
import { drawIdSheetOn } from '../../../ui/identity/render/sheet';
import { sheetExportSteps, type SheetExport } from '../../../ui/identity/exportSteps';
import { layoutIdSheet } from '../../../ui/identity/model/layout';
import { crc32 } from '../../../ui/shell/crc32';
import { dropKeptPrintCanvas, releasePrintCanvas, takePrintCanvas } from '../../../ui/shell/printCanvas';

export type Run = [string, number, number];

const classes: [string, number[]][] = [
  ['W', [255, 255, 255]],
  ['-', [0xf2, 0xf0, 0xf1]],
  ['R', [255, 0, 0]],
  ['G', [0, 255, 0]],
  ['B', [0, 0, 255]],
];

function classOf(d: Uint8ClampedArray, i: number): string {
  for (const [name, [r, g, b]] of classes) {
    if (Math.abs(d[i] - r) <= 2 && Math.abs(d[i + 1] - g) <= 2 && Math.abs(d[i + 2] - b) <= 2) return name;
  }
  return '?';
}

function runs(d: Uint8ClampedArray, start: number, step: number, n: number, scale: number): Run[] {
  const out: Run[] = [];
  for (let k = 0; k < n; k++) {
    const c = classOf(d, start + k * step);
    const last = out[out.length - 1];
    if (last && last[0] === c) last[2] = (k + 1) / scale;
    else out.push([c, k / scale, (k + 1) / scale]);
  }
  return out;
}

function canvas(w: number, h: number): HTMLCanvasElement {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
}

/** A sheet of `pageW` × `pageH` mm at `scale` pixels per mm, no photo, read along rows and columns (mm). */
export function sheetRuns(opts: {
  pageW: number;
  pageH: number;
  scale: number;
  slots: SheetSlot[];
  outline: Partial<PhotoOutline>;
  rows?: number[];
  cols?: number[];
}): { rows: Run[][]; cols: Run[][] } {
  const c = canvas(Math.round(opts.pageW * opts.scale), Math.round(opts.pageH * opts.scale));
  drawIdSheet(c, opts.pageW, opts.pageH, opts.slots, undefined, defaultAdjustments, { ...defaultOutline, color: '#ff0000', ...opts.outline });
  const d = c.getContext('2d')!.getImageData(0, 0, c.width, c.height).data;
  const rowAt = (y: number) => runs(d, Math.floor(y * opts.scale) * c.width * 4, 4, c.width, opts.scale);
  const colAt = (x: number) => runs(d, Math.floor(x * opts.scale) * 4, c.width * 4, c.height, opts.scale);
  return { rows: (opts.rows ?? []).map(rowAt), cols: (opts.cols ?? []).map(colAt) };
}

/** The ink box of the placeholder text in one slot, in mm. */
export function placeholderInk(slotW: number, slotH: number, scale: number): { top: number; bottom: number; left: number; right: number } {
  const pageW = slotW + 20;
  const pageH = slotH + 20;
  const c = canvas(Math.round(pageW * scale), Math.round(pageH * scale));
  drawIdSheet(c, pageW, pageH, [{ x: 10, y: 10, w: slotW, h: slotH }], undefined, defaultAdjustments, { ...defaultOutline, enabled: false });
  const d = c.getContext('2d')!.getImageData(0, 0, c.width, c.height).data;
  let top = Infinity, bottom = -Infinity, left = Infinity, right = -Infinity;
  for (let y = 0; y < c.height; y++) {
    for (let x = 0; x < c.width; x++) {
      const i = (y * c.width + x) * 4;
      // Anything clearly darker than the empty slot is ink.
      if (d[i + 1] < 0xf0 - 12) {
        top = Math.min(top, y);
        bottom = Math.max(bottom, y + 1);
        left = Math.min(left, x);
        right = Math.max(right, x + 1);
      }
    }
  }
  return { top: top / scale, bottom: bottom / scale, left: left / scale, right: right / scale };
}

/** A w × h photo whose every pixel differs, with the same bytes in every engine (opaque). */
export function patternBytes(w: number, h: number): number[] {
  const out: number[] = [];
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) out.push((x * 37 + y * 11) % 256, (x * 5 + y * 29 + 60) % 256, (x * y + 3 * x + 7) % 256, 255);
  }
  return out;
}

function patternCanvas(w: number, h: number): HTMLCanvasElement {
  const c = canvas(w, h);
  c.getContext('2d')!.putImageData(new ImageData(new Uint8ClampedArray(patternBytes(w, h)), w, h), 0, 0);
  return c;
}

const base64 = (d: Uint8ClampedArray) => {
  let s = '';
  for (let i = 0; i < d.length; i++) s += String.fromCharCode(d[i]);
  return btoa(s);
};

/** The rendering of the pattern at its own size (zoom 1: no resampling), as base64 bytes. */
export function adjustedPattern(w: number, h: number, adjustments: Partial<PhotoAdjustments>): string {
  const photo = patternCanvas(w, h);
  const out = drawAdjustedPhoto(photo, w, h, { ...defaultAdjustments, zoom: 1, ...adjustments });
  return base64(out.getContext('2d')!.getImageData(0, 0, w, h).data);
}

/** A 200 × 100 photo: green band on its left tenth, blue band on its right tenth, red between. */
function bandedPhoto(): HTMLCanvasElement {
  const c = canvas(200, 100);
  const ctx = c.getContext('2d')!;
  ctx.fillStyle = '#ff0000';
  ctx.fillRect(0, 0, 200, 100);
  ctx.fillStyle = '#00ff00';
  ctx.fillRect(0, 0, 20, 100);
  ctx.fillStyle = '#0000ff';
  ctx.fillRect(180, 0, 20, 100);
  return c;
}

/** Runs along the middle row of a 100 × 100 rendering of the banded photo. */
export function panRuns(panX: number, zoom: number): Run[] {
  const out = drawAdjustedPhoto(bandedPhoto(), 100, 100, { ...defaultAdjustments, zoom, panX });
  const d = out.getContext('2d')!.getImageData(0, 50, 100, 1).data;
  return runs(d, 0, 4, 100, 1).filter((r) => r[0] !== '?');
}

/** A sheet holding a photo whose right half is transparent, with every adjustment on. */
export function transparentPhotoSheet(): { left: string; right: string } {
  const photo = canvas(80, 80);
  const ctx = photo.getContext('2d')!;
  ctx.fillStyle = '#0000ff';
  ctx.fillRect(0, 0, 40, 80);
  const sheet = canvas(400, 400);
  const adjustments = { brightness: 130, contrast: 120, saturation: 150, warmth: 40, sharpness: 80, zoom: 1, panX: 0, panY: 0 };
  drawIdSheet(sheet, 40, 40, [{ x: 10, y: 10, w: 20, h: 20 }], photo, adjustments, { ...defaultOutline, enabled: false });
  const d = sheet.getContext('2d')!.getImageData(0, 0, 400, 400).data;
  const at = (x: number, y: number) => {
    const i = (y * 400 + x) * 4;
    return `${d[i]},${d[i + 1]},${d[i + 2]},${d[i + 3]}`;
  };
  return { left: at(150, 200), right: at(250, 200) };
}

/** The sizes of the copies the preview draws from, for a 1000 × 800 photo at each scale. */
export function halvedSizes(scales: number[]): [number, number][] {
  const photo = canvas(1000, 800);
  return scales.map((s) => {
    const from = sourceForScale(photo, s);
    return [from.width, from.height];
  });
}

/** The preview's copy of a 4800 × 1200 photo and of a 1000 × 800 one (the photo itself). */
export async function previewCopySizes(): Promise<{ big: [number, number]; small: boolean }> {
  const big = await previewCopy(canvas(4800, 1200));
  const photo = canvas(1000, 800);
  return { big: [big.width, big.height], small: (await previewCopy(photo)) === photo };
}

/**
 * One sheet drawn by the export's steps, on the print canvas kept from an export before (which
 * left its context in a strange state) and once more with its rendering kept too, against the
 * drawing of before: its own rendering on a new canvas. Pixels as CRC-32s.
 */
export function keptCanvasSheets(): { reused: boolean; fresh: number; kept: number; again: number } {
  const pageW = 60, pageH = 45, width = 709, height = 531;
  const photo = patternCanvas(300, 220);
  const adjustments = { brightness: 112, contrast: 91, saturation: 140, warmth: -17, sharpness: 63, zoom: 1.2, panX: 0.3, panY: -0.4 };
  const outline = { ...defaultOutline, enabled: true, style: 'double' as const };
  const sheet: SheetExport = { paperLabel: 'x', pageW, pageH, slots: layoutIdSheet(pageW, pageH, 12, 15, 6, 3, 2).slots, photo, adjustments, outline, count: 6 };
  const steps = sheetExportSteps(sheet, 'pdf', () => undefined, () => undefined);
  const crc = (c: HTMLCanvasElement) => crc32(new Uint8Array(c.getContext('2d')!.getImageData(0, 0, width, height).data.buffer));

  const fresh = canvas(width, height);
  drawIdSheetOn(fresh.getContext('2d')!, width, height, pageW, pageH, sheet.slots, photo, adjustments, outline);

  dropKeptPrintCanvas();
  const before = takePrintCanvas(width, height);
  const dirty = before.getContext('2d')!;
  // Another export's leftovers: placeholders, and settings no drawing of the sheet makes.
  drawIdSheetOn(dirty, width, height, pageW, pageH, sheet.slots, undefined, adjustments, { ...outline, color: '#00ff00' });
  Object.assign(dirty, { globalAlpha: 0.4, globalCompositeOperation: 'difference', shadowBlur: 6, shadowColor: '#f00', lineDashOffset: 3 });
  dirty.setLineDash([2, 3]);
  dirty.save();
  dirty.translate(13.5, 7.25);
  dirty.beginPath();
  dirty.rect(0, 0, 50, 40);
  dirty.clip();
  releasePrintCanvas(before);

  const take = () => {
    const c = takePrintCanvas(width, height);
    steps.draw(c.getContext('2d')!, sheet, { width, height });
    releasePrintCanvas(c);
    return c;
  };
  const first = take();
  const kept = crc(first);
  const again = crc(take());
  dropKeptPrintCanvas();
  return { reused: first === before, fresh: crc(fresh), kept, again };
}
