// A 2D context stand-in that records the calls the frame drawing makes, with the current
// transform resolved, so geometry can be checked exactly without a browser.

export type Call =
  | { op: 'image'; x: number; y: number; w: number; h: number; turned: boolean; clip: number[] | null }
  | { op: 'strokeRect'; x: number; y: number; w: number; h: number; lineWidth: number; color: string };

interface State {
  a: number; b: number; c: number; d: number; e: number; f: number;
  lineWidth: number;
  strokeStyle: string;
  clip: number[] | null;
}

export function recordingContext() {
  const calls: Call[] = [];
  let s: State = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0, lineWidth: 1, strokeStyle: '#000', clip: null };
  const stack: State[] = [];
  let path: number[][] = [];
  const map = (x: number, y: number) => [s.a * x + s.c * y + s.e, s.b * x + s.d * y + s.f];
  const box = (x: number, y: number, w: number, h: number) => {
    const [x0, y0] = map(x, y);
    const [x1, y1] = map(x + w, y + h);
    return { x: Math.min(x0, x1), y: Math.min(y0, y1), w: Math.abs(x1 - x0), h: Math.abs(y1 - y0) };
  };
  const ctx = {
    save: () => stack.push({ ...s }),
    restore: () => { s = stack.pop() ?? s; },
    translate: (x: number, y: number) => { s.e += s.a * x + s.c * y; s.f += s.b * x + s.d * y; },
    rotate: (t: number) => {
      const [cos, sin] = [Math.cos(t), Math.sin(t)];
      s = { ...s, a: s.a * cos + s.c * sin, b: s.b * cos + s.d * sin, c: s.c * cos - s.a * sin, d: s.d * cos - s.b * sin };
    },
    beginPath: () => { path = []; },
    rect: (x: number, y: number, w: number, h: number) => { const r = box(x, y, w, h); path.push([r.x, r.y, r.w, r.h]); },
    clip: (rule?: string) => {
      if (rule !== 'evenodd' || path.length !== 2) throw new Error('expected an even-odd ring');
      s.clip = path[1];
    },
    drawImage: (_image: unknown, x: number, y: number, w: number, h: number) => {
      calls.push({ op: 'image', ...box(x, y, w, h), turned: Math.abs(s.b) > 1e-9, clip: s.clip });
    },
    strokeRect: (x: number, y: number, w: number, h: number) => {
      calls.push({ op: 'strokeRect', ...box(x, y, w, h), lineWidth: s.lineWidth, color: s.strokeStyle });
    },
    get lineWidth() { return s.lineWidth; },
    set lineWidth(v: number) { s.lineWidth = v; },
    get strokeStyle() { return s.strokeStyle; },
    set strokeStyle(v: string) { s.strokeStyle = v; },
    /** Depth of unrestored saves, 0 when a routine left the state as it found it. */
    get depth() { return stack.length; },
  };
  return { ctx: ctx as unknown as CanvasRenderingContext2D & { depth: number }, calls };
}
