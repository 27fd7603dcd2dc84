// ID sheet benchmark, in Chromium and in WebKitGTK (MiniBrowser):
// - the preview redraw per pointer move while cropping a 24-photo A4 sheet with every improvement
//   on (target p95 <= 16 ms in WebKitGTK), against the redraw of a group move (the anchor: the
//   rendering is reused, only the copies are drawn);
// - the export of that sheet as a PDF at 300 DPI with sharpening, against the PDF of an
//   already-drawn canvas of the same size (target <= 1.3x), through the workspace's export action
//   (whose print canvas is kept between exports), and once more as a first export.
// WebKitGTK runs twice: with the engine's own drawing settings (GL canvases, on Mesa's software
// driver on a machine without a GPU) and with the settings the program gives it on this machine
// (CPU canvases there). Prints each figure with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/identity.bench.mjs
import { programDrawingEnv, recoveringEngine } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';
import { interleavedPasses, median } from './figures.mjs';

const page = '/tests/bench/identity-bench-page.ts';
const server = await startModuleServer();
const ms = (v) => `${v.toFixed(2)} ms`.padStart(11);

let status = 0;
try {
  const { engineNames } = await server.load('/tests/support/engines.ts');
  const programEnv = programDrawingEnv();
  const runs = engineNames.map((name) => ({ name, label: name, env: {} }));
  if (Object.keys(programEnv).length > 0) runs.push({ name: 'webkitgtk', label: 'webkitgtk-program', env: programEnv });
  for (const { name: engineName, label: name, env } of runs) {
    // A page lost to a crashed web process is opened again, prepared as the first one was (a photo,
    // then an export that leaves the print canvas kept), and the lost figure measured again.
    const setUp = async (e) => {
      await e.call(page, 'prepare');
      await e.call(page, 'timeExport', 'export');
    };
    const engine = await recoveringEngine(server, engineName, setUp, 2, env);
    if (Object.keys(env).length > 0) console.log(`identity/${name}: WebKitGTK with the program's drawing settings here: ${Object.entries(env).map(([k, v]) => `${k}=${v}`).join(' ')}`);
    try {
      const group = await engine.call(page, 'timeDrag', 'group');
      const crop = await engine.call(page, 'timeDrag', 'crop');
      const full = await engine.call(page, 'timeDrag', 'crop-full-photo', 20);
      console.log(`identity/${name}: group move redraw (anchor)               median ${ms(group.median)}  p95 ${ms(group.p95)}`);
      console.log(`identity/${name}: crop move redraw, every improvement on   median ${ms(crop.median)}  p95 ${ms(crop.p95)}  ratio ${(crop.p95 / group.p95).toFixed(2)}x  (target p95 <= 16 ms)`);
      console.log(`identity/${name}: the same, drawn from the full 12 MP photo median ${ms(full.median)}  p95 ${ms(full.p95)}  ratio ${(full.p95 / group.p95).toFixed(2)}x  (what the preview's copies save)`);
      const passes = await interleavedPasses(['encode-only', 'first-export', 'export'], 5, (key) => engine.call(page, 'timeExport', key));
      const enc = median(passes['encode-only']);
      const exp = median(passes.export);
      const first = median(passes['first-export']);
      console.log(`identity/${name}: PDF of an already-drawn A4 canvas (anchor)             ${ms(enc)}`);
      console.log(`identity/${name}: A4 export of 24 photos with sharpening, draw + PDF     ${ms(exp)}  ratio ${(exp / enc).toFixed(2)}x  (target <= 1.3x)`);
      console.log(`identity/${name}: the same as a first export (nothing kept from before)  ${ms(first)}  ratio ${(first / enc).toFixed(2)}x  (a new print canvas, the photo rendered again)`);
      if (engine.lost > 0) console.log(`identity/${name}: the page's web process ended ${engine.lost} time(s) and was opened again; the lost figures were measured again`);
    } finally {
      await engine.close();
    }
  }
} catch (error) {
  console.error(`identity benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
