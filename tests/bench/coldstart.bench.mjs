// Cold start benchmark: from asking WebKitWebDriver for a session (which starts the program) to
// the first committed render of `App` (the three workspace blocks in #root), for the real
// program (its automation build, page from the embedded table) against MiniBrowser showing the
// same build/dist from a loopback static server, in the same run, each with an empty data folder.
// Prints the medians and the ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/coldstart.bench.mjs
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startProgram } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';
import { median } from './figures.mjs';

const vite = await startModuleServer({ listen: false });
const { WebDriverSession, MINIBROWSER } = await vite.load('/tests/support/webdriver.ts');
const { serveFolder } = await vite.load('/tests/support/static-server.ts');
const { DIST_DIR } = await vite.load('/tests/support/paths.ts');

const RUNS = Number(process.env.COLDSTART_RUNS ?? 7);
const rendered = 'document.querySelectorAll("#root > div").length === 3';

async function firstRender(session, since) {
  for (;;) {
    if (await session.execute(`return ${rendered};`).catch(() => false)) return performance.now() - since;
    await new Promise((ok) => setTimeout(ok, 2));
  }
}

/**
 * The engine's processes may still write their shader cache there for a moment after the session
 * ends: the removal is tried again meanwhile, and a folder left over is only reported.
 */
function removeDataFolder(home) {
  try {
    rmSync(home, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  } catch (error) {
    console.error(`coldstart: left ${home} (${error.code ?? error})`);
  }
}

async function once(kind, url) {
  const home = mkdtempSync(join(tmpdir(), 'kadrelle-bench-'));
  const env = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') };
  const since = performance.now();
  const session =
    kind === 'host'
      ? await startProgram(vite, env)
      : await WebDriverSession.start({ binary: MINIBROWSER, args: ['--automation'], env });
  try {
    if (kind === 'minibrowser') await session.navigate(url);
    return await firstRender(session, since);
  } finally {
    await session.close();
    removeDataFolder(home);
  }
}

const fmt = (ms) => `${ms.toFixed(0)} ms`;

let status = 0;
const server = await serveFolder(DIST_DIR);
try {
  const host = [];
  const mini = [];
  await once('host'); // warms the system's file cache for both (same WebKit libraries)
  for (let i = 0; i < RUNS; i++) {
    // Alternate, so that drift on a shared machine touches both alike.
    host.push(await once('host'));
    mini.push(await once('minibrowser', `${server.url}/`));
  }
  const h = median(host);
  const m = median(mini);
  console.log(`coldstart: MiniBrowser, build/dist over loopback http (anchor)  ${fmt(m)}  (median of ${RUNS})`);
  console.log(`coldstart: KADRELLE, page from the embedded table            ${fmt(h)}  ratio ${(h / m).toFixed(2)}x (target <= 1.2x)`);
} catch (error) {
  console.error(`coldstart benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
  await vite.close();
}
process.exit(status);
