import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { serveModules, type ModuleServer } from '../support/vite-server';

// Item editing on real canvases, in Chromium and in WebKitGTK: the 1 × 1 pixel probe reads the
// exact source pixel of every kind of decoded image, and pointer events drive a drag.
const harness = '/tests/e2e/editing/harness.ts';
let server: ModuleServer;
beforeAll(async () => {
  server = await serveModules();
});
afterAll(async () => {
  await server?.close();
});

const T = true;
const F = false;

describe.each(engineNames)('item editing in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });

  it('hits a frame piece where its pixel’s alpha is above 25, whatever holds the image', async () => {
    const grid = await engine.call<Record<string, boolean[][]>>(harness, 'probeGrid');
    for (const kind of ['image', 'canvas', 'bitmap']) {
      expect(grid[kind], kind).toEqual([
        [T, F, T, F, T, F],
        [F, T, F, T, T, F],
      ]);
      expect(grid[`${kind} mirrored`], kind).toEqual([
        [F, T, F, T, F, T],
        [T, F, T, F, T, F],
      ]);
    }
  });

  it('lets a press through the transparent middle and the holes of a frame piece', async () => {
    expect(await engine.call(harness, 'pressesThroughFrame')).toEqual(['photo', 'frame', null, 'photo', 'holed']);
  });

  it('drags with pointer events on a canvas shown at half its size, one step per changed drag', async () => {
    expect(await engine.call(harness, 'pointerDragOnCanvas')).toEqual({
      item: [120, 110, 200, 100],
      recorded: [[100, 100, 0], [120, 110, 0]],
      selected: 'o',
      erasures: 20,
    });
  });
});
