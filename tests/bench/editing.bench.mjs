// Editing benchmark: the time of 2000 presses on a page of 12 frame pieces over a photo, each
// finding the frontmost item under the pointer, in Chromium and in WebKitGTK (MiniBrowser).
// Anchor: the same presses hitting every item by its box. Prints figures and ratios; never fails
// on timing. Run under a display: scripts/with-display.sh node tests/bench/editing.bench.mjs
import { eachEngine } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';
import { median, ratio } from './figures.mjs';

const page = '/tests/bench/editing-bench-page.ts';
const server = await startModuleServer();
const ms = (v) => `${v.toFixed(2)} ms`.padStart(10);
const variants = [
  ['shared', 'pixel probe, shared canvas, willReadFrequently'],
  ['offscreen', 'pixel probe, OffscreenCanvas, willReadFrequently'],
  ['default', 'pixel probe, default canvas surface'],
];

let status = 0;
try {
  for await (const { name, engine } of eachEngine(server)) {
    await engine.call(page, 'prepare');
    const runs = { box: [], shared: [], offscreen: [], default: [] };
    // Interleaved passes, so drift on a shared machine touches every figure alike.
    for (let pass = 0; pass < 5; pass += 1) {
      for (const key of Object.keys(runs)) runs[key].push(await engine.call(page, 'timePresses', key));
    }
    const anchor = median(runs.box);
    console.log(`editing/${name}: 2000 presses, 13 items hit by their box (anchor)       ${ms(anchor)}`);
    for (const [key, text] of variants) {
      const t = median(runs[key]);
      console.log(`editing/${name}: 2000 presses, ${text.padEnd(50)} ${ms(t)}  ratio ${ratio(t, anchor)}`);
    }
  }
} catch (error) {
  console.error(`editing benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
