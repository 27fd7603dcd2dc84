import { describe, expect, it } from 'vitest';
import type { Point } from '../geometry';
import { createPointerDrag, type FrameScheduler } from './pointerDrag';

function setup(starts = true) {
  const log: string[] = [];
  const fmt = (p: Point) => `${p.x},${p.y}`;
  const pending = new Map<number, () => void>();
  let next = 1;
  const frames: FrameScheduler = {
    request: (cb) => (pending.set(next, cb), next++),
    cancel: (h) => void pending.delete(h),
  };
  const runFrame = () => {
    const cbs = [...pending.values()];
    pending.clear();
    cbs.forEach((cb) => cb());
  };
  // A canvas shown at half its page size, 10 px from the left and top.
  const canvas = {
    getBoundingClientRect: () => ({ left: 10, top: 10, width: 500, height: 250 }),
    setPointerCapture: (id: number) => log.push(`capture ${id}`),
  } as unknown as EventTarget;
  const drag = createPointerDrag(
    {
      down: (p) => (log.push(`down ${fmt(p)}`), starts),
      move: (ps) => log.push(`move ${ps.map(fmt).join(' ')}`),
      end: () => log.push('end'),
    },
    () => ({ w: 1000, h: 500 }),
    frames,
  );
  const ev = (pointerId: number, clientX: number, clientY: number, button = 0) => ({
    pointerId, button, clientX, clientY, currentTarget: canvas,
  });
  return { log, drag, ev, runFrame, pending };
}

describe('pointer drags', () => {
  it('captures on a press that starts a drag, hands over the first move of a frame at once and the rest in the frame', () => {
    const { log, drag, ev, runFrame } = setup();
    drag.pointerDown(ev(7, 60, 35));
    drag.pointerMove(ev(7, 61, 35));
    drag.pointerMove(ev(7, 62, 36));
    drag.pointerMove(ev(7, 63, 36));
    expect(log).toEqual(['down 100,50', 'capture 7', 'move 102,50']);
    runFrame();
    // A frame with nothing waiting hands nothing over; the next move is again handled at once.
    runFrame();
    drag.pointerMove(ev(7, 70, 40));
    runFrame();
    expect(log).toEqual(['down 100,50', 'capture 7', 'move 102,50', 'move 104,52 106,52', 'move 120,60']);
  });

  it('applies moves still waiting for a frame before ending, and ends once', () => {
    const { log, drag, ev, runFrame, pending } = setup();
    drag.pointerDown(ev(1, 60, 35));
    drag.pointerMove(ev(1, 65, 35));
    drag.pointerMove(ev(1, 70, 35));
    drag.pointerEnd({ pointerId: 1 });
    // The capture is lost after the release: already over.
    drag.pointerEnd({ pointerId: 1 });
    runFrame();
    expect(pending.size).toBe(0);
    expect(log).toEqual(['down 100,50', 'capture 1', 'move 110,50', 'move 120,50', 'end']);
  });

  it('follows only the pointer that started, and only the main button', () => {
    const { log, drag, ev, runFrame } = setup();
    drag.pointerDown(ev(1, 60, 35, 2));
    drag.pointerDown(ev(2, 60, 35));
    drag.pointerDown(ev(3, 80, 35));
    drag.pointerMove(ev(3, 90, 35));
    drag.pointerEnd({ pointerId: 3 });
    runFrame();
    drag.pointerEnd({ pointerId: 2 });
    expect(log).toEqual(['down 100,50', 'capture 2', 'end']);
  });

  it('ignores the pointer when the press started nothing', () => {
    const { log, drag, ev, runFrame } = setup(false);
    drag.pointerDown(ev(1, 60, 35));
    drag.pointerMove(ev(1, 70, 35));
    runFrame();
    drag.pointerEnd({ pointerId: 1 });
    expect(log).toEqual(['down 100,50']);
  });
});
