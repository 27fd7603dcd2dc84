// Pointer events of one canvas turned into a drag: down → capture → start; each move handed over
// at once, in its own event, so that its drawing is ready for the coming frame (the engines send
// the next move only once this one is handled, or one per frame, so moves never pile up); up,
// cancel or a lost capture → end. Only the pointer that started the drag is followed. Points are
// in page units.
import { toPagePoint, type PageSize, type Point, type ScreenRect } from '../geometry';

export interface DragHandlers {
  /** A press; true when it started a drag, which then captures the pointer. */
  down(point: Point): boolean;
  /** Moves, oldest first (never empty). */
  move(points: Point[]): void;
  end(): void;
}

/** The parts of a pointer event the drag reads. */
export interface PointerLike {
  pointerId: number;
  button: number;
  clientX: number;
  clientY: number;
  currentTarget: EventTarget | null;
}

interface CapturingElement {
  getBoundingClientRect(): ScreenRect;
  setPointerCapture(pointerId: number): void;
}

export interface PointerDrag {
  pointerDown(event: PointerLike): void;
  pointerMove(event: PointerLike): void;
  /** Pointer up, pointer cancel and lost pointer capture alike. */
  pointerEnd(event: Pick<PointerLike, 'pointerId'>): void;
  /** Forgets the drag (the canvas goes away). */
  dispose(): void;
}

export function createPointerDrag(handlers: DragHandlers, pageSize: () => PageSize): PointerDrag {
  let pointerId: number | null = null;
  let element: CapturingElement | null = null;

  return {
    pointerDown(event) {
      // A second finger or a secondary button does not start a second drag.
      if (pointerId !== null || event.button !== 0) return;
      const target = event.currentTarget as unknown as CapturingElement | null;
      if (!target || typeof target.getBoundingClientRect !== 'function') return;
      const point = toPagePoint(event, target.getBoundingClientRect(), pageSize());
      if (!handlers.down(point)) return;
      pointerId = event.pointerId;
      element = target;
      try {
        target.setPointerCapture(event.pointerId);
      } catch {
        // The pointer is already gone (released before the handler ran): the up still ends the drag.
      }
    },
    pointerMove(event) {
      if (event.pointerId !== pointerId || !element) return;
      // One layout read per move; the canvas may have moved (a scroll) since the press.
      handlers.move([toPagePoint(event, element.getBoundingClientRect(), pageSize())]);
    },
    pointerEnd(event) {
      if (event.pointerId !== pointerId) return;
      pointerId = null;
      element = null;
      handlers.end();
    },
    dispose() {
      pointerId = null;
      element = null;
    },
  };
}
