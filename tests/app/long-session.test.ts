// A short run of the long session (`make bench` runs the long one): a 12-megapixel photo, edits
// by the pointer, undo and redo, exports. Every export is written and none alerts; memory after
// the edits stays near what it was after the first of them.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBridgeHost, type BridgeHost } from '../support/bridge-host';
import { runLongSession } from '../support/long-session';

let host: BridgeHost;
beforeAll(async () => {
  host = await startBridgeHost();
});
afterAll(async () => {
  await host?.close();
});

describe('a session of edits, undos and exports', () => {
  it('writes every export, shows no alert and keeps memory bounded', async () => {
    const f = await runLongSession(host, { photos: 1, edits: 60, undoRedo: 40, exports: 2 });
    expect(f.undoable).toBe(true);
    expect(f.alerts).toEqual([]);
    expect(f.failedExports).toEqual([]);
    expect(f.exportMs).toHaveLength(2);
    // The history keeps at most 60 documents: later edits add nothing lasting.
    const first = f.memory.during[0];
    const last = f.memory.during.at(-1)!;
    expect(last.web).toBeLessThan(first.web + 256 * 2 ** 20);
    expect(last.host).toBeLessThan(first.host + 64 * 2 ** 20);
  }, 300_000);
});
