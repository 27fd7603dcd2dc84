// The decoration's paper formats, and re-placing the items when the paper or its orientation
// changes. The page is always 1000 units wide (pageGeometry); only its height follows the paper.
import { deepCopy } from '../../editing/deepCopy';
import { pageGeometry, type PageGeometry } from '../../frames/pageGeometry';
import type { DecorationImageItem, DecorationProject, Orientation } from './project';

export interface DecorationFormat {
  name: string;
  /** Millimetres in portrait sense. */
  w: number;
  h: number;
}

export const decorationFormats: readonly DecorationFormat[] = [
  { name: 'A3', w: 297, h: 420 },
  { name: 'A4', w: 210, h: 297 },
  { name: 'A5', w: 148, h: 210 },
  { name: 'Photo 9 × 13', w: 90, h: 130 },
  { name: 'Photo 10 × 15', w: 100, h: 150 },
  { name: 'Photo 13 × 18', w: 130, h: 180 },
  { name: 'Photo 15 × 21', w: 150, h: 210 },
  { name: 'Photo 20 × 25', w: 200, h: 250 },
  { name: 'Photo 20 × 30', w: 200, h: 300 },
  { name: 'Photo 30 × 40', w: 300, h: 400 },
  { name: 'Carré 10 × 10', w: 100, h: 100 },
];

/** The page's label as text: a file may carry none, or a value of another type. */
export function pageLabelText(label: unknown): string {
  if (typeof label === 'string') return label;
  return typeof label === 'number' && Number.isFinite(label) ? String(label) : '';
}

/**
 * The entries of the format list and the one it shows: the formats, led by the page's own label
 * when that names none of them, so that the list never claims a format the page is not and every
 * format stays choosable.
 */
export function formatListOf(label: unknown): { entries: string[]; shown: string } {
  const names = decorationFormats.map((f) => f.name);
  const shown = pageLabelText(label);
  return { entries: names.includes(shown) ? names : [shown, ...names], shown };
}

export const orientations: readonly Orientation[] = ['portrait', 'paysage'];

/** Fits a photo to the page: "cover" fills it, "contain" shows the whole photo; centred, unturned. */
export function fitPhoto(item: DecorationImageItem, W: number, H: number, mode: 'cover' | 'contain'): void {
  const ratio = item.sourceRatio || 1;
  const w = mode === 'cover' ? Math.max(W, H * ratio) : Math.min(W, H * ratio);
  const h = w / ratio;
  item.w = w;
  item.h = h;
  item.x = (W - w) / 2;
  item.y = (H - h) / 2;
  item.rotation = 0;
  item.fitMode = mode;
}

/** Re-places the items of a document copy from the old page to the new one, in place. */
export function relayoutItems(doc: DecorationProject, from: PageGeometry, to: PageGeometry): void {
  const sx = to.w / from.w;
  const sy = to.h / from.h;
  for (const item of doc.items) {
    if (item.kind === 'image' && item.role === 'photo') {
      const fit = item.fitMode;
      if (item.sourceRatio && fit && fit !== 'manual') {
        fitPhoto(item, to.w, to.h, fit);
        continue;
      }
      // Kept at the same place on the page, scaled uniformly: never enlarged, since w stays 1000.
      const cx = (item.x + item.w / 2) / from.w;
      const cy = (item.y + item.h / 2) / from.h;
      const m = Math.min(sx, sy);
      item.w *= m;
      item.h *= m;
      item.x = cx * to.w - item.w / 2;
      item.y = cy * to.h - item.h / 2;
      continue;
    }
    item.x *= sx;
    item.w *= sx;
    item.y *= sy;
    item.h *= sy;
  }
}

/** The document on another paper; nothing when no format has that name. Always an undo step. */
export function changeFormat(current: DecorationProject, name: string): DecorationProject | null {
  const format = decorationFormats.find((f) => f.name === name);
  if (!format) return null;
  const copy = deepCopy(current);
  const old = pageGeometry(copy);
  copy.page = { width: format.w, height: format.h, label: format.name };
  relayoutItems(copy, old, pageGeometry(copy));
  return copy;
}

/** The document turned; nothing (no undo step) when it already has that orientation. */
export function changeOrientation(current: DecorationProject, orientation: Orientation): DecorationProject | null {
  if (orientation === current.orientation) return null;
  const copy = deepCopy(current);
  const old = pageGeometry(copy);
  copy.orientation = orientation;
  relayoutItems(copy, old, pageGeometry(copy));
  return copy;
}
