import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';

// The preview redrawn from its kept layers must show exactly what the whole card drawn anew shows,
// whichever layer an edit touches, in Chromium and in WebKitGTK.
let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

describe.each(engineNames)('the wedding preview in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });

  it('draws from its layers what the whole card shows, edit after edit', async () => {
    const steps = await engine.call<{ step: string; differing: number; total: number }[]>('/tests/e2e/wedding/preview-harness.ts', 'compareLayered');
    expect(steps.map((s) => s.total)).toEqual(steps.map(() => 1000 * 1419));
    // Blends may round apart by a unit or two; a stale layer would differ over whole shapes.
    for (const s of steps) expect([s.step, s.differing < 50]).toEqual([s.step, true]);
  });
});
