// The item gesture behind a canvas's pointer: every handler reads the document, the selection and
// the drag from places that change at once, not from the last drawn state, so that moves
// arriving before a redraw build on each other (the eraser's discs accumulate).
import type { Point } from '../geometry';
import {
  continueItemDrag,
  endItemDrag,
  startItemDrag,
  type EraserSettings,
  type ItemOf,
  type ItemsDocument,
} from '../gesture';
import type { HitImages } from '../hit';
import type { ItemDrag } from '../items';
import type { EditingProfile } from '../profile';
import type { DragHandlers } from './pointerDrag';

/** Where the current document lives; the workspace's history is one. */
export interface DocumentStore<Doc> {
  readonly current: Doc;
  /** Makes a document current without an undo step (a drag while it runs). */
  replace(doc: Doc): void;
  /** Records `earlier` as the undo step before the current document (a drag's end). */
  record(earlier: Doc): void;
}

export interface ItemPointerContext<Doc extends ItemsDocument> {
  profile: EditingProfile;
  store: DocumentStore<Doc>;
  selection: { get(): string | null; set(id: string | null): void };
  drag: { current: ItemDrag<ItemOf<Doc>> | null };
  eraser: EraserSettings;
  images: HitImages;
  /** After a drag recorded its undo step (the redraw counter grows). */
  onStep?: () => void;
}

/** `context` is read at every event, so it may follow the workspace's latest settings. */
export function itemDragHandlers<Doc extends ItemsDocument>(context: () => ItemPointerContext<Doc>): DragHandlers {
  return {
    down(point: Point) {
      const c = context();
      const doc = c.store.current;
      const selectedId = c.selection.get();
      const r = startItemDrag(c.profile, { doc, selectedId }, point, c.eraser, c.images);
      c.drag.current = r.drag;
      if (r.doc !== doc) c.store.replace(r.doc);
      if (r.selectedId !== selectedId) c.selection.set(r.selectedId);
      return r.capture;
    },
    move(points: Point[]) {
      const c = context();
      const started = c.drag.current;
      if (!started) return;
      let drag: ItemDrag<ItemOf<Doc>> = started;
      // Only the eraser cares about the path; the other drags follow the last point.
      const path = drag.kind === 'erase' ? points : points.slice(-1);
      let doc = c.store.current;
      for (const p of path) {
        const step = continueItemDrag(c.profile, doc, drag, p, c.eraser.brushSize);
        if (!step) break;
        doc = step.doc;
        drag = step.drag;
      }
      c.drag.current = drag;
      if (doc !== c.store.current) c.store.replace(doc);
    },
    end() {
      const c = context();
      const drag = c.drag.current;
      c.drag.current = null;
      const earlier = endItemDrag(c.store.current, drag);
      if (!earlier) return;
      c.store.record(earlier);
      c.onStep?.();
    },
  };
}
