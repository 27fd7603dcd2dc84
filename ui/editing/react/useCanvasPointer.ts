// Pointer editing wired to a canvas: spread the returned handlers on the <canvas>.
import { useEffect, useMemo, useRef, type PointerEvent } from 'react';
import type { PageSize } from '../geometry';
import type { EraserSettings, ItemsDocument } from '../gesture';
import type { HitImages } from '../hit';
import type { EditingProfile } from '../profile';
import { itemDragHandlers } from '../pointer/itemPointer';
import { createPointerDrag } from '../pointer/pointerDrag';
import type { Editor } from './useEditor';

export interface CanvasPointerOptions<Doc extends ItemsDocument> {
  editor: Editor<Doc>;
  profile: EditingProfile;
  /** The page in page units (the canvas's drawing size). */
  page: PageSize;
  eraser: EraserSettings;
  images: HitImages;
  /** After a drag recorded its undo step. */
  onStep?: () => void;
}

export interface CanvasPointerHandlers {
  onPointerDown(event: PointerEvent<HTMLCanvasElement>): void;
  onPointerMove(event: PointerEvent<HTMLCanvasElement>): void;
  onPointerUp(event: PointerEvent<HTMLCanvasElement>): void;
  onPointerCancel(event: PointerEvent<HTMLCanvasElement>): void;
  onLostPointerCapture(event: PointerEvent<HTMLCanvasElement>): void;
}

export function useCanvasPointer<Doc extends ItemsDocument>(options: CanvasPointerOptions<Doc>): CanvasPointerHandlers {
  // The handlers live as long as the canvas; they read the latest settings at each event.
  const latest = useRef(options);
  latest.current = options;

  const drag = useMemo(() => {
    const handlers = itemDragHandlers<Doc>(() => {
      const o = latest.current;
      return {
        profile: o.profile,
        store: o.editor.store,
        selection: { get: () => o.editor.selectedRef.current, set: o.editor.select },
        drag: o.editor.dragRef,
        eraser: o.eraser,
        images: o.images,
        onStep: o.onStep,
      };
    });
    return createPointerDrag(handlers, () => latest.current.page);
  }, []);

  useEffect(() => () => drag.dispose(), [drag]);

  return useMemo(
    () => ({
      onPointerDown: (e) => drag.pointerDown(e),
      onPointerMove: (e) => drag.pointerMove(e),
      onPointerUp: (e) => drag.pointerEnd(e),
      onPointerCancel: (e) => drag.pointerEnd(e),
      onLostPointerCapture: (e) => drag.pointerEnd(e),
    }),
    [drag],
  );
}
