import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

class FakeWorker {
  static made: FakeWorker[] = [];
  terminated = false;
  onmessage: ((event: { data: unknown }) => void) | null = null;
  onerror: unknown = null;
  onmessageerror: unknown = null;
  posted: { job: number }[] = [];
  constructor() {
    FakeWorker.made.push(this);
  }
  postMessage(message: { job: number }) {
    this.posted.push(message);
  }
  terminate() {
    this.terminated = true;
  }
  reply(job: number) {
    this.onmessage?.({ data: { job, ok: true, kind: 'file', type: 'image/png', buffer: new ArrayBuffer(1) } });
  }
}

async function freshPool() {
  vi.resetModules();
  const module = await import('./encodePool');
  return { pool: module.encodePool()!, idleMs: module.encodeWorkersIdleMs };
}

describe('encodePool', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    FakeWorker.made = [];
    vi.stubGlobal('Worker', FakeWorker);
    vi.stubGlobal('OffscreenCanvas', class {});
    vi.stubGlobal('navigator', { hardwareConcurrency: 4 });
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('lets its workers go once idle for the whole delay, and starts new ones for the next job', async () => {
    const { pool, idleMs } = await freshPool();
    const { job, slot } = pool.open();
    const answer = pool.answer(slot, job);
    pool.post(slot, job, { kind: 'end' });
    FakeWorker.made[0].reply(job);
    await answer;
    vi.advanceTimersByTime(idleMs - 1);
    expect(FakeWorker.made.map((w) => w.terminated)).toEqual([false]);
    vi.advanceTimersByTime(1);
    expect(FakeWorker.made.map((w) => w.terminated)).toEqual([true]);
    const next = pool.open();
    pool.post(next.slot, next.job, { kind: 'end' });
    expect(FakeWorker.made).toHaveLength(2);
    expect(FakeWorker.made[1].posted.map((m) => m.job)).toEqual([next.job]);
  });

  it('keeps a worker whose answer is still to come, however long it takes', async () => {
    const { pool, idleMs } = await freshPool();
    const { job, slot } = pool.open();
    const answer = pool.answer(slot, job);
    pool.post(slot, job, { kind: 'end' });
    vi.advanceTimersByTime(idleMs * 3);
    expect(FakeWorker.made[0].terminated).toBe(false);
    FakeWorker.made[0].reply(job);
    await expect(answer).resolves.toMatchObject({ job, ok: true });
    vi.advanceTimersByTime(idleMs);
    expect(FakeWorker.made[0].terminated).toBe(true);
  });
});
