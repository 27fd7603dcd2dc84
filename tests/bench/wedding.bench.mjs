// Card benchmark: one full redraw of the French template card with a frame-image border, a
// background photo at 140 % and the "lin" texture, on the 1000-pixel A5 preview canvas, in
// Chromium and in WebKitGTK (MiniBrowser), against the photo alone stretched over the page (the
// anchor). Prints each figure with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/wedding.bench.mjs
import { eachEngine } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';
import { interleavedPasses, median } from './figures.mjs';

const page = '/tests/bench/wedding-bench-page.ts';
const server = await startModuleServer();

const variants = [
  ['card', 'whole card, photo layer kept', 'the preview’s redraw'],
  ['cardBrightnessStep', 'whole card, brightness changed', 'a brightness slider step'],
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
      const runs = await interleavedPasses(['photoStretched', ...variants.map((v) => v[0])], 3, (key) =>
        engine.call(page, 'timeVariant', key, options),
      );
      const pick = (key, field) => median(runs[key].map((r) => r[field]));
      const floor = pick('photoStretched', 'median');
      console.log(`wedding/${name}, ${label}: the photo alone stretched over the page (anchor) ${ms(floor)}`);
      for (const [key, text, note] of variants) {
        const t = pick(key, 'median');
        console.log(
          `wedding/${name}, ${label}: ${text.padEnd(32)} ${ms(t)}  p95 ${ms(pick(key, 'p95'))}  ratio ${(t / floor).toFixed(2)}x  (${note})`,
        );
      }
    }
  }
} catch (error) {
  console.error(`wedding benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
