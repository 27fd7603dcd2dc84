// Stand-ins for the workspace's tests in node: a state around a document, canvases that record
// what is cut out of them, and an environment for the waiting operations.
import { ImageCache } from '../frames/imageCache';
import type { AsyncEnv } from './asyncOps';
import type { WeddingDocument } from './model/document';
import { startFlags, type Edit, type WeddingState } from './state';

export function stateOf(doc: WeddingDocument, selectedItemId: string | null = null, flags: Partial<WeddingState> = {}): WeddingState {
  return { doc, selectedItemId, ...startFlags, ...flags };
}

/** A canvas whose context takes every call; drawImage records the source rectangle. */
export function stubCanvas(width: number, height: number, cuts: number[][] = []): HTMLCanvasElement {
  const ctx = new Proxy({} as Record<string | symbol, unknown>, {
    get: (t, k) => {
      if (k in t) return t[k];
      if (k === 'drawImage') return (_: unknown, ...r: number[]) => cuts.push(r.slice(0, 4));
      if (k === 'measureText') return () => ({ width: 0 });
      return () => {};
    },
    set: (t, k, v) => ((t[k] = v), true),
  });
  return { width, height, getContext: () => ctx, toDataURL: () => `data:image/png;base64,${width}x${height}` } as unknown as HTMLCanvasElement;
}

/** The environment of the waiting operations around a state that the applied edits change. */
export function asyncEnv(start: WeddingState, overrides: Partial<AsyncEnv> = {}) {
  let state = start;
  const alerts: string[] = [];
  const edits: Edit[] = [];
  const cuts: number[][] = [];
  const env: AsyncEnv = {
    state: () => state,
    apply: (edit) => {
      edits.push(edit);
      const { doc, ...rest } = edit;
      state = { ...state, ...rest, ...(doc ? { doc } : {}) };
    },
    alert: (text) => alerts.push(text),
    images: new ImageCache(() => new Promise(() => {})),
    preload: async () => {},
    makeCanvas: (w, h) => stubCanvas(w, h, cuts),
    readAsDataUrl: async () => 'data:image/png;base64,AAAA',
    decode: async () => ({ width: 4, height: 4 }) as unknown as HTMLCanvasElement,
    ...overrides,
  };
  return { env, alerts, edits, cuts, state: () => state, setState: (s: WeddingState) => (state = s) };
}
