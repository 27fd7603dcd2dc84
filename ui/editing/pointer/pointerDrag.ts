// Pointer events of one canvas turned into a drag: down → capture → start; the first move after a
// frame handed over at once, in its own event, so that its drawing is ready for the coming frame;
// further moves before that frame gathered and handed over together in it; up, cancel or a lost
// capture → end. Only the pointer that started the drag is followed. Points are in page units.
import { toPagePoint, type PageSize, type Point, type ScreenRect } from '../geometry';

export interface DragHandlers {
  /** A press; true when it started a drag, which then captures the pointer. */
  down(point: Point): boolean;
  /** The moves not handed over yet, oldest first (never empty). */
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

export interface FrameScheduler {
  request(callback: () => void): number;
  cancel(handle: number): void;
}

const animationFrames: FrameScheduler = {
  request: (callback) => requestAnimationFrame(callback),
  cancel: (handle) => cancelAnimationFrame(handle),
};

export interface PointerDrag {
  pointerDown(event: PointerLike): void;
  pointerMove(event: PointerLike): void;
  /** Pointer up, pointer cancel and lost pointer capture alike. */
  pointerEnd(event: Pick<PointerLike, 'pointerId'>): void;
  /** Drops a pending frame (the canvas goes away). */
  dispose(): void;
}

export function createPointerDrag(
  handlers: DragHandlers,
  pageSize: () => PageSize,
  frames: FrameScheduler = animationFrames,
): PointerDrag {
  let pointerId: number | null = null;
  let element: CapturingElement | null = null;
  let queued: { clientX: number; clientY: number }[] = [];
  /** The frame after the last handed-over move; until it comes, moves wait for it. */
  let frame: number | null = null;

  const flush = () => {
    if (!element || queued.length === 0) return;
    // One layout read per hand-over; the canvas may have moved (a scroll) since the press.
    const rect = element.getBoundingClientRect();
    const page = pageSize();
    const points = queued.map((c) => toPagePoint(c, rect, page));
    queued = [];
    handlers.move(points);
  };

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
      if (event.pointerId !== pointerId) return;
      queued.push({ clientX: event.clientX, clientY: event.clientY });
      if (frame !== null) return;
      // Drawn now, the move shows in the coming frame instead of the one after it; moves that
      // come before that frame are drawn in it, at most one more drawing per frame.
      frame = frames.request(() => {
        frame = null;
        flush();
      });
      flush();
    },
    pointerEnd(event) {
      if (event.pointerId !== pointerId) return;
      if (frame !== null) frames.cancel(frame);
      frame = null;
      // The last moves still count before the drag ends.
      flush();
      pointerId = null;
      element = null;
      handlers.end();
    },
    dispose() {
      if (frame !== null) frames.cancel(frame);
      frame = null;
      queued = [];
    },
  };
}
