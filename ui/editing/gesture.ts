// A pointer gesture on the page's items: press, moves, release. Every move is computed from the
// item as it was at the press and the press point, never from the previous move, so no error
// accumulates. The functions return new documents (the old ones are never changed) and leave
// the history to the caller: `endItemDrag` hands back the document to record as the undo step.
import { pressDisc, strokeDiscs } from './eraser';
import { boxCentre, toItemLocal, type Corner, type Point } from './geometry';
import { frontmostHit, hitHandle, type HitImages } from './hit';
import type { ItemDrag, PageItem } from './items';
import type { EditingProfile } from './profile';

export interface ItemsDocument {
  items: readonly PageItem[];
}

export type ItemOf<Doc extends ItemsDocument> = Doc['items'][number];

export interface EraserSettings {
  on: boolean;
  /** Disc radius as a fraction of min(w, h) of the item rubbed. */
  brushSize: number;
}

export interface EditorSnapshot<Doc extends ItemsDocument> {
  doc: Doc;
  selectedId: string | null;
}

export interface DragStart<Doc extends ItemsDocument> extends EditorSnapshot<Doc> {
  drag: ItemDrag<ItemOf<Doc>> | null;
  /** The pointer is to be captured, so the drag goes on outside the canvas. */
  capture: boolean;
}

export interface DragStep<Doc extends ItemsDocument> {
  doc: Doc;
  drag: ItemDrag<ItemOf<Doc>>;
}

function replaceItem<Doc extends ItemsDocument>(doc: Doc, id: string, item: ItemOf<Doc>): Doc {
  return { ...doc, items: doc.items.map((it) => (it.id === id ? item : it)) };
}

/** Pointer down at a page point. */
export function startItemDrag<Doc extends ItemsDocument>(
  profile: EditingProfile,
  state: EditorSnapshot<Doc>,
  point: Point,
  eraser: EraserSettings,
  images: HitImages,
): DragStart<Doc> {
  const { doc, selectedId } = state;
  const selected = selectedId === null ? undefined : doc.items.find((it) => it.id === selectedId);

  if (eraser.on && selected?.kind === 'image') {
    const disc = pressDisc(profile, selected, point, eraser.brushSize);
    // With an image to rub, a press beside it does nothing at all, not even a change of selection.
    if (!disc) return { doc, selectedId, drag: null, capture: false };
    const rubbed = { ...selected, erasures: [...(selected.erasures ?? []), disc] };
    return {
      doc: replaceItem(doc, selected.id, rubbed),
      selectedId,
      drag: { id: selected.id, kind: 'erase', start: point, item: selected, corner: 0, changed: true },
      capture: true,
    };
  }

  let target: ItemOf<Doc> | undefined;
  let kind: ItemDrag['kind'] = 'move';
  let corner: Corner = 0;
  const handle = selected ? hitHandle(profile, point, selected) : null;
  if (selected && handle) {
    target = selected;
    kind = handle.kind;
    corner = handle.corner;
  } else {
    target = frontmostHit(profile, point, doc.items, images);
  }
  if (!target) return { doc, selectedId: null, drag: null, capture: false };
  return {
    doc,
    selectedId: target.id,
    drag: { id: target.id, kind, start: point, item: target, corner, changed: false },
    capture: true,
  };
}

const degrees = (radians: number) => (radians * 180) / Math.PI;

/** The pre-drag box moved, turned or resized for the pointer at `point`. */
export function draggedBox(
  profile: EditingProfile,
  drag: Pick<ItemDrag, 'kind' | 'start' | 'item' | 'corner'>,
  point: Point,
): { x: number; y: number; w: number; h: number; rotation: number } {
  const item = drag.item;
  const box = { x: item.x, y: item.y, w: item.w, h: item.h, rotation: item.rotation };
  if (drag.kind === 'move') {
    return { ...box, x: item.x + point.x - drag.start.x, y: item.y + point.y - drag.start.y };
  }
  if (drag.kind === 'rotate') {
    const c = boxCentre(item);
    const swept =
      Math.atan2(point.y - c.y, point.x - c.x) - Math.atan2(drag.start.y - c.y, drag.start.x - c.x);
    // Not reduced to a range: the drawing is the same a whole turn away.
    return { ...box, rotation: item.rotation + degrees(swept) };
  }
  if (drag.kind === 'resize') {
    const a = toItemLocal(drag.start, item);
    const b = toItemLocal(point, item);
    const sx = drag.corner % 2 === 0 ? -1 : 1;
    const sy = drag.corner < 2 ? -1 : 1;
    const w = Math.max(profile.minItemSize.w, item.w + sx * (b.x - a.x));
    const h = Math.max(profile.minItemSize.h, item.h + sy * (b.y - a.y));
    // Grow about the centre, then shift the centre along the item's axes so the opposite corner stays.
    const ox = ((w - item.w) * sx) / 2;
    const oy = ((h - item.h) * sy) / 2;
    const phi = (item.rotation * Math.PI) / 180;
    return {
      ...box,
      x: item.x - (w - item.w) / 2 + ox * Math.cos(phi) - oy * Math.sin(phi),
      y: item.y - (h - item.h) / 2 + ox * Math.sin(phi) + oy * Math.cos(phi),
      w,
      h,
    };
  }
  return box;
}

/** Pointer move at a page point; null when the dragged item is gone. */
export function continueItemDrag<Doc extends ItemsDocument>(
  profile: EditingProfile,
  doc: Doc,
  drag: ItemDrag<ItemOf<Doc>>,
  point: Point,
  brushSize: number,
): DragStep<Doc> | null {
  const current = doc.items.find((it) => it.id === drag.id);
  if (!current) return null;

  if (drag.kind === 'erase') {
    if (current.kind !== 'image') return null;
    const added = strokeDiscs(profile, current, point, brushSize);
    const rubbed = { ...current, erasures: [...(current.erasures ?? []), ...added] };
    return { doc: replaceItem(doc, drag.id, rubbed), drag };
  }

  let next: ItemOf<Doc> = { ...current, ...draggedBox(profile, drag, point) };
  if (profile.manualFitOnDrag && next.kind === 'image' && next.role === 'photo') {
    next = { ...next, fitMode: 'manual' };
  }
  const far = Math.abs(point.x - drag.start.x) + Math.abs(point.y - drag.start.y) > profile.dragThreshold;
  return { doc: replaceItem(doc, drag.id, next), drag: far && !drag.changed ? { ...drag, changed: true } : drag };
}

/**
 * Pointer up or cancel. Returns the document to record as the drag's one undo step (the current
 * one with the dragged item as it was before the drag), or null when the drag changed nothing.
 */
export function endItemDrag<Doc extends ItemsDocument>(doc: Doc, drag: ItemDrag<ItemOf<Doc>> | null): Doc | null {
  if (!drag?.changed) return null;
  return doc.items.some((it) => it.id === drag.id) ? replaceItem(doc, drag.id, drag.item) : { ...doc };
}
