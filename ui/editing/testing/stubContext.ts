// A 2D context stand-in for drawings in node: takes every call, answers the few that return a
// value, and keeps what a drawing of a sound document must never do: a non-finite number handed
// to the canvas (which the engines silently ignore, so the drawing would lose something), or a
// save left unrestored.
export function stubContext() {
  const faults: string[] = [];
  let depth = 0;
  const answers: Record<string, (...args: unknown[]) => unknown> = {
    save: () => void (depth += 1),
    restore: () => void (depth = Math.max(0, depth - 1)),
    measureText: (text) => ({ width: String(text).length * 10, actualBoundingBoxAscent: 8, actualBoundingBoxDescent: 2 }),
    getTransform: () => ({ a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 }),
    createPattern: () => ({}),
    createLinearGradient: () => ({ addColorStop: () => undefined }),
    createRadialGradient: () => ({ addColorStop: () => undefined }),
    getImageData: (_x, _y, w, h) => ({ width: w, height: h, data: new Uint8ClampedArray(4) }),
    isPointInPath: () => false,
  };
  const props: Record<string | symbol, unknown> = { canvas: { width: 1000, height: 1414 } };
  const ctx = new Proxy(props, {
    get(target, key) {
      if (key in target) return target[key];
      if (typeof key !== 'string') return undefined;
      return (...args: unknown[]) => {
        args.forEach((a, i) => {
          if (typeof a === 'number' && !Number.isFinite(a)) faults.push(`${key} argument ${i} is ${a}`);
        });
        return answers[key]?.(...args);
      };
    },
    set(target, key, value) {
      if (typeof value === 'number' && !Number.isFinite(value)) faults.push(`${String(key)} set to ${value}`);
      target[key] = value;
      return true;
    },
  });
  return { ctx: ctx as unknown as CanvasRenderingContext2D, faults, depth: () => depth };
}
