// What holds the page's main thread and its memory in a long session, for the bench when asked
// (SESSION_TRACE=1): every canvas call slower than a threshold, with the phase it fell in and the
// sizes involved, and the canvases and bitmaps still alive (their pixels, by size) when sampled.
// Installed before the page makes its first photo; it changes nothing the page draws.

/** Page-side script: wraps the 2D context's slow calls and counts the surfaces made. */
export const pageTrace = String.raw`(() => {
  const t = { calls: [], alive: [], peak: null };
  const session = () => window.__session || { phase: 'idle' };
  const sizeOf = (x) => x && 'width' in x ? (x.naturalWidth || x.width) + 'x' + (x.naturalHeight || x.height) : '';
  const shown = (c) => c instanceof HTMLCanvasElement && c.isConnected;
  const wrap = (proto, name) => {
    const f = proto[name];
    if (typeof f !== 'function') return;
    proto[name] = function (...args) {
      const t0 = performance.now();
      const out = f.apply(this, args);
      const ms = performance.now() - t0;
      if (ms > 10) t.calls.push({ at: Math.round(t0), ms: Math.round(ms), phase: session().phase, name, canvas: sizeOf(this.canvas) + (shown(this.canvas) ? ' shown' : ''), source: name === 'drawImage' ? sizeOf(args[0]) + (args[0] instanceof HTMLImageElement ? ' img' : args[0] instanceof ImageBitmap ? ' bitmap' : ' canvas') : '', args: args.filter((a) => typeof a === 'number').map((a) => Math.round(a)).join(',') });
      return out;
    };
  };
  for (const proto of [CanvasRenderingContext2D.prototype, typeof OffscreenCanvasRenderingContext2D !== 'undefined' ? OffscreenCanvasRenderingContext2D.prototype : null]) {
    if (!proto) continue;
    for (const name of ['reset', 'clearRect', 'fillRect', 'drawImage', 'getImageData', 'putImageData']) wrap(proto, name);
  }
  const create = document.createElement.bind(document);
  document.createElement = function (tag, ...rest) {
    const e = create(tag, ...rest);
    if (String(tag).toLowerCase() === 'canvas') t.alive.push(new WeakRef(e));
    return e;
  };
  if (typeof createImageBitmap === 'function') {
    const make = window.createImageBitmap;
    window.createImageBitmap = async (...args) => {
      const b = await make(...args);
      t.alive.push(new WeakRef(b));
      return b;
    };
  }
  t.count = () => {
    const bySize = {};
    let bytes = 0;
    t.alive = t.alive.filter((r) => r.deref() !== undefined);
    for (const r of t.alive) {
      const x = r.deref();
      const px = x.width * x.height;
      if (!px) continue;
      const key = (x instanceof ImageBitmap ? 'bitmap ' : shown(x) ? 'shown ' : 'canvas ') + x.width + 'x' + x.height;
      bySize[key] = (bySize[key] || 0) + 1;
      bytes += px * 4;
    }
    return { at: Math.round(performance.now()), phase: session().phase, bytes, bySize };
  };
  const tick = () => {
    const c = t.count();
    if (!t.peak || c.bytes > t.peak.bytes) t.peak = c;
    setTimeout(tick, 100);
  };
  setTimeout(tick, 100);
  window.__trace = t;
})()`;

export interface TraceCall {
  at: number;
  ms: number;
  phase: string;
  name: string;
  canvas: string;
  source: string;
  args: string;
}

export interface SurfaceCount {
  at: number;
  phase: string;
  bytes: number;
  bySize: Record<string, number>;
}

export interface SessionTrace {
  calls: TraceCall[];
  /** The most canvas and bitmap pixels alive at once, sampled every 100 ms. */
  peak: SurfaceCount | null;
  end: SurfaceCount;
  /** The web process's resident memory sampled every 50 ms: its highest, and in which phase. */
  webPeak: { rss: number; phase: string } | null;
  /** Each main-thread gap over 200 ms with when it ended (page time). */
  gaps: { at: number; ms: number; phase: string }[];
}
