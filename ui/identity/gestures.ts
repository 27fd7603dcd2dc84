// The pointer on the preview: move the group, move one photo, or move the picture inside every
// photo. The drag always works from where it started; the canvas captures the pointer so that
// moves and the release outside it still arrive.
import { clamp, type PhotoAdjustments } from './model/adjustments';
import type { CustomSlots } from './model/customSlots';
import type { SheetSlot } from './model/layout';
import { moveSlots } from './model/moveSlots';

export type PlacementMode = 'groupe' | 'photo' | 'cadrage';

export type SheetDrag =
  | { kind: 'placement'; x: number; y: number; index: number | undefined; startSlots: readonly SheetSlot[] }
  | { kind: 'cadrage'; x: number; y: number; panX: number; panY: number };

/** The canvas's rectangle on screen. */
export interface ScreenBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** What a drag needs to know of the workspace when it starts or moves. */
export interface SheetView {
  mode: PlacementMode;
  /** The photo's natural size, none without a photo. */
  photo: { width: number; height: number } | undefined;
  pageW: number;
  pageH: number;
  photoW: number;
  photoH: number;
  slots: readonly SheetSlot[];
  adjustments: PhotoAdjustments;
  layoutKey: string;
}

export type SheetEdit = { customSlots: CustomSlots } | { pan: { panX: number; panY: number } };

/** The first slot containing the sheet point, edges included; -1 for none. */
export function hitSlot(slots: readonly SheetSlot[], x: number, y: number): number {
  return slots.findIndex((s) => x >= s.x && x <= s.x + s.w && y >= s.y && y <= s.y + s.h);
}

export function startSheetDrag(view: SheetView, pointerX: number, pointerY: number, box: ScreenBox): SheetDrag | undefined {
  if (!view.photo) return undefined;
  if (view.mode === 'cadrage') {
    return { kind: 'cadrage', x: pointerX, y: pointerY, panX: view.adjustments.panX, panY: view.adjustments.panY };
  }
  const sheetX = ((pointerX - box.left) * view.pageW) / box.width;
  const sheetY = ((pointerY - box.top) * view.pageH) / box.height;
  const hit = hitSlot(view.slots, sheetX, sheetY);
  if (hit < 0) return undefined;
  return {
    kind: 'placement',
    x: pointerX,
    y: pointerY,
    index: view.mode === 'photo' ? hit : undefined,
    startSlots: view.slots.map((s) => ({ ...s })),
  };
}

export function continueSheetDrag(
  drag: SheetDrag | undefined,
  view: SheetView,
  pointerX: number,
  pointerY: number,
  box: ScreenBox,
): SheetEdit | undefined {
  if (!drag || !view.photo || !Number.isFinite(view.photoW) || !Number.isFinite(view.photoH)) return undefined;
  // Millimetres per screen pixel, the same on both axes.
  const f = view.pageW / box.width;
  const dx = pointerX - drag.x;
  const dy = pointerY - drag.y;
  if (drag.kind === 'placement') {
    const slots = moveSlots(drag.startSlots, view.pageW, view.pageH, dx * f, dy * f, drag.index);
    return { customSlots: { key: view.layoutKey, slots } };
  }
  const { width, height } = view.photo;
  const s = Math.max(view.photoW / width, view.photoH / height) * view.adjustments.zoom;
  const ox = Math.max(0.01, (width * s - view.photoW) / 2);
  const oy = Math.max(0.01, (height * s - view.photoH) / 2);
  return {
    pan: {
      panX: clamp(drag.panX + (dx * f) / ox, -1, 1),
      panY: clamp(drag.panY + (dy * f) / oy, -1, 1),
    },
  };
}

/**
 * Pointer handlers for the preview canvas. The drag lives here, apart from what is drawn, so that
 * starting or ending one redraws nothing.
 */
export function sheetPointer(view: () => SheetView, apply: (edit: SheetEdit) => void) {
  let drag: SheetDrag | undefined;
  let pointerId: number | undefined;
  const boxOf = (el: Element): ScreenBox => el.getBoundingClientRect();
  const end = (e: PointerEvent) => {
    if (e.pointerId !== pointerId) return;
    drag = undefined;
    pointerId = undefined;
  };
  const move = (e: PointerEvent) => {
    if (!drag || e.pointerId !== pointerId) return;
    const edit = continueSheetDrag(drag, view(), e.clientX, e.clientY, boxOf(e.currentTarget as Element));
    if (edit) apply(edit);
  };
  return {
    down(e: PointerEvent) {
      const canvas = e.currentTarget as Element;
      const started = startSheetDrag(view(), e.clientX, e.clientY, boxOf(canvas));
      if (!started) return;
      e.preventDefault();
      drag = started;
      pointerId = e.pointerId;
      try {
        canvas.setPointerCapture(e.pointerId);
      } catch {
        // A pointer already gone can no longer be captured; the drag ends with its release.
      }
    },
    move,
    // The release point counts as a last move: an engine may fold the final movements into it.
    up(e: PointerEvent) {
      move(e);
      end(e);
    },
    cancel: end,
    lost: end,
    get dragging() {
      return drag !== undefined;
    },
  };
}
