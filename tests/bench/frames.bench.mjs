// Frame stack benchmark: the median time of one full redraw of 12 image layers on the 1000-pixel
// A4 screen canvas, in Chromium and in WebKitGTK (MiniBrowser), against the same 12 images drawn
// with no clip or inset (the anchor). Prints each figure with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/frames.bench.mjs
import { eachEngine } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';
import { interleavedPasses, median } from './figures.mjs';

const page = '/tests/bench/frames-bench-page.ts';
const server = await startModuleServer();

const variants = [
  ['stack1', '12-layer stack, thickness 1', 'target <= 1.3x and < 8 ms'],
  ['stack06', '12-layer stack, thickness 0.6', 'a ring clip per layer'],
  ['stack14', '12-layer stack, thickness 1.4', 'two copies per layer'],
  ['unstretched', '12 images at their own size', 'what stretching costs'],
];
const contexts = [
  ['default canvas', {}],
  ['canvas with willReadFrequently (CPU)', { willReadFrequently: true }],
];
const ms = (v) => `${v.toFixed(2)} ms`.padStart(10);

let status = 0;
try {
  for await (const { name, engine } of eachEngine(server)) {
    await engine.call(page, 'prepare');
    for (const [label, options] of contexts) {
      const runs = await interleavedPasses(['floor', ...variants.map((v) => v[0])], 3, (key) =>
        engine.call(page, 'timeVariant', key, options),
      );
      const floor = median(runs.floor);
      console.log(`frames/${name}, ${label}: 12 images over the page, no clip or inset (anchor) ${ms(floor)}`);
      for (const [key, text, note] of variants) {
        const t = median(runs[key]);
        console.log(`frames/${name}, ${label}: ${text.padEnd(32)} ${ms(t)}  ratio ${(t / floor).toFixed(2)}x  (${note})`);
      }
    }
  }
} catch (error) {
  console.error(`frames benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
