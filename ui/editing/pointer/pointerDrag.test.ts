import { describe, expect, it } from 'vitest';
import type { Point } from '../geometry';
import { createPointerDrag } from './pointerDrag';

function setup(starts = true) {
  const log: string[] = [];
  const fmt = (p: Point) => `${p.x},${p.y}`;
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
  );
  const ev = (pointerId: number, clientX: number, clientY: number, button = 0) => ({
    pointerId, button, clientX, clientY, currentTarget: canvas,
  });
  return { log, drag, ev };
}

describe('pointer drags', () => {
  it('captures on a press that starts a drag and hands over each move at once, in page units', () => {
    const { log, drag, ev } = setup();
    drag.pointerDown(ev(7, 60, 35));
    drag.pointerMove(ev(7, 61, 35));
    drag.pointerMove(ev(7, 62, 36));
    expect(log).toEqual(['down 100,50', 'capture 7', 'move 102,50', 'move 104,52']);
    drag.pointerEnd({ pointerId: 7 });
    // The capture is lost after the release: already over.
    drag.pointerEnd({ pointerId: 7 });
    drag.pointerMove(ev(7, 70, 40));
    expect(log.slice(4)).toEqual(['end']);
  });

  it('follows only the pointer that started, and only the main button', () => {
    const { log, drag, ev } = setup();
    drag.pointerDown(ev(1, 60, 35, 2));
    drag.pointerDown(ev(2, 60, 35));
    drag.pointerDown(ev(3, 80, 35));
    drag.pointerMove(ev(3, 90, 35));
    drag.pointerEnd({ pointerId: 3 });
    drag.pointerEnd({ pointerId: 2 });
    expect(log).toEqual(['down 100,50', 'capture 2', 'end']);
  });

  it('ignores the pointer when the press started nothing', () => {
    const { log, drag, ev } = setup(false);
    drag.pointerDown(ev(1, 60, 35));
    drag.pointerMove(ev(1, 70, 35));
    drag.pointerEnd({ pointerId: 1 });
    expect(log).toEqual(['down 100,50']);
  });
});
