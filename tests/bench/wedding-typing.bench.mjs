// Typing benchmark: a keystroke in a line field of a card with a background photo and eight
// ornaments is one commit and one redraw of the preview, in Chromium and in WebKitGTK
// (MiniBrowser), against the photo alone drawn over the page (the anchor). Prints each figure
// with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/wedding-typing.bench.mjs
import { eachEngine } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';
import { interleavedPasses, median } from './figures.mjs';

const page = '/tests/bench/wedding-typing-page.ts';
const server = await startModuleServer();

const variants = [
  ['commit', 'commit alone'],
  ['redraw', 'redraw alone'],
  ['keystroke', 'keystroke: commit + redraw'],
  ['keystrokeWholeCard', 'the same, whole card drawn'],
];
// The preview asks for a CPU canvas; the default one is kept for comparison.
const contexts = [
  ['canvas with willReadFrequently (CPU)', { willReadFrequently: true }],
  ['default canvas', {}],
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
      console.log(`wedding-typing/${name}, ${label}: the photo alone drawn over the page (anchor) ${ms(floor)}`);
      for (const [key, text] of variants) {
        const p95 = pick(key, 'p95');
        console.log(
          `wedding-typing/${name}, ${label}: ${text.padEnd(28)} median ${ms(pick(key, 'median'))}  p95 ${ms(p95)}  p95 ratio ${(p95 / floor).toFixed(2)}x`,
        );
      }
    }
  }
} catch (error) {
  console.error(`wedding typing benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
