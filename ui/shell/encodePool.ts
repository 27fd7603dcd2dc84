import type { EncodeAnswer, EncodeMessage } from './encodeWorker';

/** Every message of a job, less the job number the pool gives it. */
export type JobMessage = EncodeMessage extends infer M ? (M extends { job: number } ? Omit<M, 'job'> : never) : never;

interface Slot {
  worker: Worker;
  pending: Map<number, (answer: EncodeAnswer | null) => void>;
}

/** The answer null means the worker could not run the job (it failed to start or to read it). */
export interface EncodePool {
  readonly size: number;
  /**
   * A job number, and the slot that will run it: every message of one job goes to one worker.
   * `keeper` jobs load a large module (the PDF writer, libwebp): they all go to one worker, which
   * keeps it loaded, where each worker in turn would load and compile it again.
   */
  open(keeper?: boolean): { job: number; slot: number };
  post(slot: number, job: number, message: JobMessage, transfer?: Transferable[]): void;
  /** The job's one answer; call before the job's last message is posted. */
  answer(slot: number, job: number): Promise<EncodeAnswer | null>;
}

/** At least two, and no more than the machine has cores (one stays with the page). */
export function poolSize(cores: number | undefined): number {
  return Math.max(2, Math.min(8, (cores || 2) - 1));
}

/**
 * How long the workers stay once no job is left: each holds a heap of its own (the seven took
 * 150–250 MB of the page's process after a print-size export), as the print canvas is kept.
 */
export const encodeWorkersIdleMs = 120_000;

let shared: EncodePool | null | undefined;

/**
 * The page's encoding workers, started at the first export and kept: starting a module worker and
 * loading its code again cost more than many encodes. Null when this engine cannot run them.
 */
export function encodePool(): EncodePool | null {
  if (shared !== undefined) return shared;
  if (typeof Worker !== 'function' || typeof OffscreenCanvas !== 'function') return (shared = null);
  const slots: (Slot | null)[] = Array.from({ length: poolSize(navigator.hardwareConcurrency) }, () => null);
  let nextJob = 1;
  let nextSlot = 0;
  let idle: ReturnType<typeof setTimeout> | undefined;
  // Let go once every answer asked for has come and nothing was posted for a while.
  const restart = () => {
    clearTimeout(idle);
    idle = setTimeout(() => {
      if (slots.some((s) => s && s.pending.size > 0)) return restart();
      slots.forEach((s, i) => s && drop(i, s));
    }, encodeWorkersIdleMs);
  };

  const drop = (index: number, slot: Slot) => {
    if (slots[index] !== slot) return;
    slots[index] = null;
    slot.worker.terminate();
    for (const resolve of slot.pending.values()) resolve(null);
    slot.pending.clear();
  };

  const slotAt = (index: number): Slot | null => {
    const existing = slots[index];
    if (existing) return existing;
    let worker: Worker;
    try {
      worker = new Worker(new URL('./encodeWorker.ts', import.meta.url), { type: 'module' });
    } catch {
      return null;
    }
    const slot: Slot = { worker, pending: new Map() };
    worker.onmessage = ({ data }: MessageEvent<EncodeAnswer>) => {
      const resolve = slot.pending.get(data.job);
      slot.pending.delete(data.job);
      resolve?.(data);
    };
    // Every failure inside a job is answered; an error event means the worker itself is lost.
    worker.onerror = (event) => {
      event.preventDefault();
      drop(index, slot);
    };
    worker.onmessageerror = () => drop(index, slot);
    slots[index] = slot;
    return slot;
  };

  shared = {
    size: slots.length,
    open(keeper = false) {
      if (keeper) return { job: nextJob++, slot: 0 };
      const slot = nextSlot;
      nextSlot = (nextSlot + 1) % slots.length;
      return { job: nextJob++, slot };
    },
    post(slot, job, message, transfer = []) {
      restart();
      slotAt(slot)?.worker.postMessage({ ...message, job }, transfer);
    },
    answer(slot, job) {
      restart();
      return new Promise((resolve) => {
        const at = slotAt(slot);
        if (at) at.pending.set(job, resolve);
        else resolve(null);
      });
    },
  };
  return shared;
}
