// Export of a print-size page (photo-like) in Chromium and WebKitGTK (MiniBrowser): total time,
// longest main-thread stall and file size of `exportCanvas`, against the engine's own toBlob of the
// same canvas in the same run (WebP in WebKitGTK: against libwebp alone, since the engine has none).
// Targets: PNG ≤ 0.5× the engine's time with a file ≤ 1.25× the engine's; JPEG, WebP and PDF
// ≤ 1.15× their encode; no stall over 100 ms. Then an A3 landscape PNG with the web process's peak
// memory. Run under Xvfb; BENCH_RUNS sets the runs per figure (median).
import { readdirSync, readFileSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { startModuleServer } from './module-server.mjs';
import { median } from './figures.mjs';

const server = await startModuleServer();
const base = server.url;
const { WebDriverSession } = await server.load('/tests/support/webdriver.ts');
const { launchChromium } = await server.load('/tests/support/chromium.ts');

const PAGE = '/tests/bench/export-bench-page.ts';
const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const A4 = [2480, 3508, 210, 297];
const A3_LANDSCAPE = [4961, 3508, 420, 297];

const CASES = [
  // format, the anchor's type and quality, the target ratio
  ['png', 'image/png', 0.94, 0.5],
  ['jpeg', 'image/jpeg', 0.94, 1.15],
  ['webp', 'image/webp', 0.94, 1.15],
  ['pdf', 'image/jpeg', 0.92, 1.15],
];
const STALL_MS = 100;

const f = (ms) => `${ms.toFixed(0).padStart(6)} ms`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(1).padStart(5)} MB`;

/** The web content processes under this one (WebKitWebProcess, Chromium's renderers). */
function webProcesses() {
  const parents = new Map();
  const names = new Map();
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      parents.set(pid, stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      names.set(pid, readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
    } catch {
      // gone meanwhile
    }
  }
  const mine = (pid) => {
    for (let p = pid; p && p !== '1' && p !== '0'; p = parents.get(p)) if (p === String(process.pid)) return true;
    return false;
  };
  return [...names].filter(([pid, cmd]) => mine(pid) && /WebKitWebProcess|--type=renderer/.test(cmd)).map(([pid]) => pid);
}

const rssOf = (pid) => {
  try {
    return Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0) * 1024;
  } catch {
    return 0;
  }
};

/**
 * Runs the call while sampling the web processes' resident memory; answers its peak too, and what
 * the call added over the memory held when it began (the page and what earlier runs left).
 */
async function withPeakMemory(call) {
  const pids = webProcesses();
  let peak = 0;
  const sample = () => (peak = Math.max(peak, ...pids.map(rssOf)));
  const timer = setInterval(sample, 20);
  sample();
  const before = peak;
  let value;
  try {
    value = await call();
  } finally {
    clearInterval(timer);
    sample();
  }
  return { value, peak, added: peak - before };
}

async function benchEngine(name, call, webpAnchor) {
  const [W, H, MMW, MMH] = A4;
  await call('prepare', W, H);
  // The workers share the machine: on a loaded one the page's threads get less than a core each.
  const load = () => `load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`;
  console.log(`\n${name}: A4 ${W} × ${H}, median of ${RUNS}; ${load()}`);
  console.log('format   anchor (stall)               export total (stall)         ratio (target)   file: export / anchor');
  for (const [format, type, quality, target] of CASES) {
    const anchors = [], exports = [];
    for (let i = 0; i < RUNS; i++) {
      anchors.push(await call(format === 'webp' ? webpAnchor : 'engineToBlob', type, quality));
      exports.push(await call('exportTimed', format, MMW, MMH));
    }
    const a = median(anchors.map((t) => t.ms)), as = median(anchors.map((t) => t.stallMs));
    const e = median(exports.map((t) => t.ms)), es = Math.max(...exports.map((t) => t.stallMs));
    const note = anchors[0].type !== type ? `  (anchor gave ${anchors[0].type})` : '';
    const ratio = e / a;
    console.log(
      `${format.padEnd(6)} ${f(a)} (${f(as)})   ${f(e)} (${f(es)}${es <= STALL_MS ? '' : ' !'})   ${ratio.toFixed(2).padStart(5)}× (≤ ${target})` +
        `   ${mb(exports[0].bytes)} / ${mb(anchors[0].bytes)} = ${(exports[0].bytes / anchors[0].bytes).toFixed(2)}×${note}`,
    );
  }

  const [w3, h3, mmw3, mmh3] = A3_LANDSCAPE;
  await call('prepare', w3, h3);
  const anchor = await withPeakMemory(() => call('engineToBlob', 'image/png', 0.94));
  const ours = await withPeakMemory(() => call('exportTimed', 'png', mmw3, mmh3));
  console.log(`A3 landscape ${w3} × ${h3} PNG, one run; web process peak resident memory during each, and what each added to it`);
  console.log(`  engine toBlob ${f(anchor.value.ms)}  ${mb(anchor.value.bytes)}  peak ${mb(anchor.peak)}  added ${mb(anchor.added)}`);
  const addedRatio = anchor.added > 0 ? `, added ${(ours.added / anchor.added).toFixed(2)}×` : '';
  console.log(
    `  export        ${f(ours.value.ms)}  ${mb(ours.value.bytes)}  peak ${mb(ours.peak)}  added ${mb(ours.added)}   ` +
      `${(ours.value.ms / anchor.value.ms).toFixed(2)}×, peak ${(ours.peak / anchor.peak).toFixed(2)}× (≤ 0.75)${addedRatio}, stall ${f(ours.value.stallMs)}`,
  );
  await call('prepare', 1, 1);
  console.log(`  (${load()})`);
}

let failed = false;
try {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(`${base}/tests/e2e/pages/blank.html`);
    await benchEngine(
      'Chromium',
      (fn, ...args) => page.evaluate(`import(${JSON.stringify(PAGE)}).then((m) => m[${JSON.stringify(fn)}](...${JSON.stringify(args)}))`),
      'engineToBlob',
    );
  } finally {
    await browser.close();
  }

  const webkit = await WebDriverSession.miniBrowser();
  try {
    await webkit.navigate(`${base}/tests/e2e/pages/blank.html`);
    await webkit.command('POST', '/timeouts', { script: 300_000 });
    await benchEngine(
      'WebKitGTK (MiniBrowser)',
      (fn, ...args) => webkit.executeAsync('return (await import(arguments[0]))[arguments[1]](...arguments[2]);', [PAGE, fn, args]),
      'libwebpTimed',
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
