// What an opened project file must hold, and how values that the program cannot use are treated.
// The file is refused when its version, items, page or orientation are wrong (nothing changes);
// otherwise it opens with its unusable parts set aside, so that no later step (drawing, hit tests,
// drags, relayout, export) meets a value of the wrong type:
// - page: width and height must be numbers of 1..5000 mm, neither more than 50 times the other;
//   anything else is refused, since every position on the page depends on them;
// - image sources: an item's `src` or a layer's `source` that is neither an image data URL nor a
//   built-in picture (`isDrawableSource`) counts as missing, and nothing is ever requested for it:
//   the item is left out, the layer loses its `source` (a custom layer then draws nothing);
// - items: an entry that is not a record of kind "image" (with a usable `src`) or "text",
//   with finite x, y and positive w, h (none beyond a million units), is left out; a missing or
//   non-finite rotation, or one beyond a million degrees (it overflows in radians), is 0; an
//   opacity outside 0..1 is clamped (1 when missing); a missing, empty or repeated id gets a new one;
//   optional fields of the wrong type are dropped (defaults apply), so is a text size beyond a
//   million units; erasures keep their finite discs;
// - frame layers: a `frameLayers` that is not a list counts as absent (the older single frame);
//   a layer without a text `asset` is left out; id, thickness, colour and width fall back to the
//   values a new layer gets (so do a thickness beyond a million and a width beyond 5000 mm);
// - background: a page colour that is not a text becomes "#ffffff";
// - project id: one that is not a text is replaced by a new one (an infinity would be saved as
//   null, and the project would get another id at each opening).
// Keys the program does not use are kept as they are; a file nested deeper than any document
// (`maxNesting`) is refused, and so is one beyond what a page holds (`limits`), with the limit's text.
import { contentRefusal } from '../../editing/limits';
import { nestedDeeperThan } from '../../editing/nesting';
import { isDrawableSource } from '../../frames/imageSources';
import { newId } from '../../frames/newId';
import { defaultSolidColor, defaultStrokeMm } from '../../frames/frameLayers';
import type { FrameLayer } from '../../frames/types';
import { decorationImagePaths } from './builtInImages';
import { normalizeProject, type DecorationItem, type DecorationProject, type ProjectRecord } from './project';

export const unrecognisedProjectMessage = 'Fichier de projet non reconnu';

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);
const isFiniteNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);
const isText = (v: unknown): v is string => typeof v === 'string';

const maxPageMm = 5000;

/** Far beyond any page (1000 units wide): larger values can only be damage. */
const maxItemUnits = 1e6;

function refuse(): never {
  throw new Error(unrecognisedProjectMessage);
}

function pageIsUsable(page: Record<string, unknown>): boolean {
  const { width, height } = page;
  if (!isFiniteNumber(width) || !isFiniteNumber(height)) return false;
  if (width < 1 || height < 1 || width > maxPageMm || height > maxPageMm) return false;
  return Math.max(width, height) / Math.min(width, height) <= 50;
}

function dropUnless(record: Record<string, unknown>, key: string, ok: (v: unknown) => boolean): void {
  if (key in record && !ok(record[key])) delete record[key];
}

function usableItem(raw: unknown, ids: Set<string>): DecorationItem | null {
  if (!isRecord(raw)) return null;
  const kind = raw.kind;
  if (kind !== 'image' && kind !== 'text') return null;
  if (kind === 'image' && !isDrawableSource(raw.src, decorationImagePaths)) return null;
  const { x, y, w, h } = raw;
  if (!isFiniteNumber(x) || !isFiniteNumber(y) || !isFiniteNumber(w) || !isFiniteNumber(h)) return null;
  if (!(w > 0 && h > 0) || Math.max(Math.abs(x), Math.abs(y), w, h) > maxItemUnits) return null;
  if (!isText(raw.id) || raw.id === '' || ids.has(raw.id)) raw.id = newId();
  ids.add(raw.id as string);
  if (!isFiniteNumber(raw.rotation) || Math.abs(raw.rotation) > maxItemUnits) raw.rotation = 0;
  raw.opacity = isFiniteNumber(raw.opacity) ? Math.min(1, Math.max(0, raw.opacity)) : 1;
  dropUnless(raw, 'flipped', (v) => typeof v === 'boolean');
  if (kind === 'image') {
    dropUnless(raw, 'role', isText);
    dropUnless(raw, 'part', isText);
    dropUnless(raw, 'sourceRatio', (v) => isFiniteNumber(v) && v > 0);
    dropUnless(raw, 'fitMode', (v) => v === 'cover' || v === 'contain' || v === 'manual');
    if ('erasures' in raw) {
      if (Array.isArray(raw.erasures)) {
        raw.erasures = raw.erasures.filter(
          (e) => isRecord(e) && isFiniteNumber(e.x) && isFiniteNumber(e.y) && isFiniteNumber(e.r) && e.r >= 0,
        );
      } else {
        delete raw.erasures;
      }
    }
  } else {
    if (!isText(raw.text)) raw.text = isFiniteNumber(raw.text) ? String(raw.text) : '';
    dropUnless(raw, 'font', (v) => isText(v) && v !== '');
    dropUnless(raw, 'color', (v) => isText(v) && v !== '');
    // A size beyond a million units overflows once scaled to the screen.
    dropUnless(raw, 'size', (v) => isFiniteNumber(v) && v > 0 && v <= maxItemUnits);
  }
  return raw as unknown as DecorationItem;
}

function usableLayer(raw: unknown, ids: Set<string>): FrameLayer | null {
  if (!isRecord(raw) || !isText(raw.asset) || raw.asset === '') return null;
  if (!isText(raw.id) || raw.id === '' || ids.has(raw.id)) raw.id = newId();
  ids.add(raw.id as string);
  dropUnless(raw, 'source', (v) => isDrawableSource(v, decorationImagePaths));
  if (!isFiniteNumber(raw.thickness) || Math.abs(raw.thickness) > maxItemUnits) raw.thickness = 1;
  if (!isText(raw.color) || raw.color === '') raw.color = defaultSolidColor;
  if (!(isFiniteNumber(raw.strokeMm) && raw.strokeMm > 0 && raw.strokeMm <= maxPageMm)) raw.strokeMm = defaultStrokeMm;
  return raw as unknown as FrameLayer;
}

/**
 * The parsed text of a project file as a document, or the error "Fichier de projet non reconnu".
 * Works on the parsed value itself (a fresh record nobody else holds).
 */
export function projectFromParsed(parsed: unknown): DecorationProject {
  if (!isRecord(parsed) || nestedDeeperThan(parsed)) refuse();
  if (!Array.isArray(parsed.frameLayers)) delete parsed.frameLayers;
  // A number too large for its type would be written back as null: only that one is replaced.
  if (typeof parsed.projectId === 'number' && !Number.isFinite(parsed.projectId)) delete parsed.projectId;
  const doc = normalizeProject(parsed as unknown as ProjectRecord);
  const record = doc as unknown as Record<string, unknown>;
  if (record.version !== 1) refuse();
  if (!Array.isArray(record.items)) refuse();
  const page = record.page;
  if (!isRecord(page) || Object.keys(page).length === 0) refuse();
  if (record.orientation !== 'portrait' && record.orientation !== 'paysage') refuse();
  if (!pageIsUsable(page)) refuse();
  const layers = doc.frameLayers as unknown[];
  const tooMuch = contentRefusal({
    items: record.items as unknown[],
    sources: layers.map((layer) => (isRecord(layer) ? layer.source : undefined)),
    frameLayers: layers.length,
  });
  if (tooMuch) throw new Error(tooMuch);
  const itemIds = new Set<string>();
  doc.items = (record.items as unknown[]).map((i) => usableItem(i, itemIds)).filter((i) => i !== null);
  const layerIds = new Set<string>();
  doc.frameLayers = (doc.frameLayers as unknown[]).map((l) => usableLayer(l, layerIds)).filter((l) => l !== null);
  if (!isText(record.background)) record.background = '#ffffff';
  return doc;
}
