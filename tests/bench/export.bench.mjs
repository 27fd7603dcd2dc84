// Export of an A4 page (2480 × 3508, photo-like) in WebKitGTK (MiniBrowser) and Chromium: total
// time and longest main-thread stall of `exportCanvas`, against the engine's own toBlob of the
// same canvas. Targets: total ≤ 1.15× the encode alone, no stall over 200 ms. Run under Xvfb.
import { startModuleServer } from './module-server.mjs';

const server = await startModuleServer();
const base = server.url;
const { WebDriverSession } = await server.load('/tests/support/webdriver.ts');
const { launchChromium } = await server.load('/tests/support/chromium.ts');

const PAGE = '/tests/bench/export-bench-page.ts';
const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const [W, H, MMW, MMH] = [2480, 3508, 210, 297];

const CASES = [
  // format, the anchor's type and quality
  ['png', 'image/png', 0.94],
  ['jpeg', 'image/jpeg', 0.94],
  ['webp', 'image/webp', 0.94],
  ['pdf', 'image/jpeg', 0.92],
];

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const f = (ms) => `${ms.toFixed(0).padStart(6)} ms`;

async function benchEngine(name, call) {
  await call('prepare', W, H);
  console.log(`\n${name}: A4 ${W} × ${H}, median of ${RUNS}`);
  console.log('format   engine toBlob (stall)        export total (stall)         ratio  stall ≤ 200 ms');
  for (const [format, type, quality] of CASES) {
    const anchors = [], exports = [];
    for (let i = 0; i < RUNS; i++) {
      anchors.push(await call('engineToBlob', type, quality));
      exports.push(await call('exportTimed', format, MMW, MMH));
    }
    const a = median(anchors.map((t) => t.ms)), as = median(anchors.map((t) => t.stallMs));
    const e = median(exports.map((t) => t.ms)), es = Math.max(...exports.map((t) => t.stallMs));
    const note = anchors[0].type !== type ? `  (engine gave ${anchors[0].type})` : '';
    console.log(
      `${format.padEnd(6)} ${f(a)} (${f(as)})   ${f(e)} (${f(es)})   ${(e / a).toFixed(2).padStart(5)}×  ${es <= 200 ? 'yes' : 'NO'}${note}`,
    );
  }
}

let failed = false;
try {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(`${base}/tests/e2e/pages/blank.html`);
    await benchEngine('Chromium', (fn, ...args) =>
      page.evaluate(`import(${JSON.stringify(PAGE)}).then((m) => m[${JSON.stringify(fn)}](...${JSON.stringify(args)}))`),
    );
  } finally {
    await browser.close();
  }

  const webkit = await WebDriverSession.miniBrowser();
  try {
    await webkit.navigate(`${base}/tests/e2e/pages/blank.html`);
    await webkit.command('POST', '/timeouts', { script: 300_000 });
    await benchEngine('WebKitGTK (MiniBrowser)', (fn, ...args) =>
      webkit.executeAsync('return (await import(arguments[0]))[arguments[1]](...arguments[2]);', [PAGE, fn, args]),
    );
  } finally {
    await webkit.close();
  }
} catch (error) {
  console.error(error);
  failed = true;
} finally {
  await server.close();
}
process.exit(failed ? 1 : 0);
