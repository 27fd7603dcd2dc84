import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { dropKeptPrintCanvas, keepLargePrintCanvasMs, keepPrintCanvasMs, releasePrintCanvas, takePrintCanvas } from './printCanvas';

interface FakeCanvas {
  width: number;
  height: number;
  resets: number;
  getContext(): { reset(): void };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.stubGlobal('document', {
    createElement: () => {
      const c: FakeCanvas = { width: 300, height: 150, resets: 0, getContext: () => ({ reset: () => void c.resets++ }) };
      return c;
    },
  });
});

const taken: FakeCanvas[] = [];

afterEach(() => {
  for (const c of taken.splice(0)) releasePrintCanvas(c as unknown as HTMLCanvasElement);
  dropKeptPrintCanvas();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

function take(w = 2480, h = 3508, settings?: CanvasRenderingContext2DSettings): FakeCanvas {
  const c = takePrintCanvas(w, h, settings) as unknown as FakeCanvas;
  taken.push(c);
  return c;
}

describe('the kept print canvas', () => {
  it('comes back reset for the next export of the same size and settings', () => {
    const a = take();
    expect([a.width, a.height, a.resets]).toEqual([2480, 3508, 0]);
    releasePrintCanvas(a as unknown as HTMLCanvasElement);
    const b = take();
    expect(b).toBe(a);
    expect(b.resets).toBe(1);
  });

  it('is never handed to a second export while the first has it', () => {
    const a = take();
    const b = take();
    expect(b).not.toBe(a);
    // The one in use stays the kept one; the other is not kept.
    releasePrintCanvas(b as unknown as HTMLCanvasElement);
    releasePrintCanvas(a as unknown as HTMLCanvasElement);
    expect(take()).toBe(a);
  });

  it.each([
    ['another size', 2480, 3507, undefined],
    ['other context settings', 2480, 3508, { alpha: false }],
  ])('is replaced, its pixels given back, for %s', (_name, w, h, settings) => {
    const a = take();
    releasePrintCanvas(a as unknown as HTMLCanvasElement);
    const b = take(w, h, settings);
    expect(b).not.toBe(a);
    expect([a.width, a.height]).toEqual([0, 0]);
    releasePrintCanvas(b as unknown as HTMLCanvasElement);
    expect(take(w, h, settings)).toBe(b);
  });

  it('gives its pixels back a while after its export', () => {
    const a = take();
    releasePrintCanvas(a as unknown as HTMLCanvasElement);
    vi.advanceTimersByTime(keepPrintCanvasMs - 1);
    expect(a.width).toBe(2480);
    vi.advanceTimersByTime(1);
    expect([a.width, a.height]).toEqual([0, 0]);
    expect(take()).not.toBe(a);
  });

  it.each([
    ['an A4 page (either way up)', 3508, 2480, keepPrintCanvasMs],
    ['an A3 page', 4961, 3508, keepLargePrintCanvasMs],
    ['one pixel above A4', 2481, 3508, keepLargePrintCanvasMs],
  ])('of %s is kept for its own while', (_name, w, h, keptMs) => {
    const a = take(w, h);
    releasePrintCanvas(a as unknown as HTMLCanvasElement);
    vi.advanceTimersByTime(keptMs - 1);
    expect(a.width).toBe(w);
    vi.advanceTimersByTime(1);
    expect([a.width, a.height]).toEqual([0, 0]);
  });

  it('is given back at once after a failed export, and the next export gets a new one', () => {
    const a = take();
    releasePrintCanvas(a as unknown as HTMLCanvasElement, false);
    expect([a.width, a.height]).toEqual([0, 0]);
    const b = take();
    expect(b).not.toBe(a);
    expect([b.width, b.height, b.resets]).toEqual([2480, 3508, 0]);
  });
});
