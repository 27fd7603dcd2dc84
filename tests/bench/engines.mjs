// How every benchmark script starts the engines it measures in: the page engines on the module
// server, or the real program with a data folder of its own.
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';

/** One page engine ('chromium' or 'webkitgtk') showing the module server's blank page. */
export async function openEngineOn(server, name) {
  const { openEngine } = await server.load('/tests/support/engines.ts');
  return openEngine(name, { url: server.url });
}

/**
 * Chromium, then WebKitGTK: `for await (const { name, engine } of eachEngine(server))`. Each engine
 * is closed when its turn of the loop ends, by an error too.
 */
export async function* eachEngine(server) {
  const { engineNames } = await server.load('/tests/support/engines.ts');
  for (const name of engineNames) {
    const engine = await openEngineOn(server, name);
    try {
      yield { name, engine };
    } finally {
      await engine.close();
    }
  }
}

/** The program's automation build through WebKitWebDriver, with `env` (its own data folders). */
export async function startProgram(server, env) {
  const { startHost } = await server.load('/tests/support/host.ts');
  return startHost(env);
}

/** The kernel's last line about a crashed process, where it may be read (a clue, not a proof). */
function lastCrashLine() {
  try {
    const lines = execFileSync('dmesg', { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).split('\n');
    return lines.filter((l) => /segfault|trap|Out of memory|oom-kill/i.test(l)).at(-1);
  } catch {
    return undefined;
  }
}

/**
 * An engine whose page may be lost (its web process crashed or was killed: a few times an hour on
 * these machines) and is then opened again: `setUp(engine)` runs on every page opened, and the
 * call that was lost runs again on the new page, at most `retries` times in all. Losses are
 * told on stderr, so a figure that needed a new page says so. `env`: variables its processes get.
 */
export async function recoveringEngine(server, name, setUp, retries = 2, env = {}) {
  const open = () => withEnv(env, () => openEngineOn(server, name));
  let engine = await open();
  await setUp(engine);
  let lost = 0;
  return {
    name,
    get lost() {
      return lost;
    },
    async call(...args) {
      for (;;) {
        try {
          return await engine.call(...args);
        } catch (error) {
          if (error?.name !== 'PageLostError' || lost >= retries) throw error;
          lost += 1;
          const crash = lastCrashLine();
          console.error(`  ${name}: the page's web process ended during ${args[1]} (${crash ?? 'no kernel line about it'}); opening it again`);
          await engine.close().catch(() => undefined);
          engine = await open();
          await setUp(engine);
        }
      }
    },
    close: () => engine.close(),
  };
}

/**
 * The drawing settings the program gives WebKitGTK on this machine (as the host's engine settings
 * choose them): without a GPU render node, or with software GL asked for, Skia draws on the CPU and
 * the page is not composited with GL. Empty where the program sets nothing.
 */
export function programDrawingEnv() {
  const software = process.env.LIBGL_ALWAYS_SOFTWARE;
  let gpu = false;
  try {
    gpu = readdirSync('/dev/dri').some((n) => n.startsWith('renderD'));
  } catch {
    // no /dev/dri: no GPU
  }
  if (gpu && !(software && software !== '0')) return {};
  // As the program does, a variable the environment names already is left as it is.
  const vars = { WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1', WEBKIT_DISABLE_COMPOSITING_MODE: '1' };
  return Object.fromEntries(Object.entries(vars).filter(([k]) => process.env[k] === undefined));
}

/** Runs `open` with `vars` added to the environment the engine's processes inherit, then puts it back. */
export async function withEnv(vars, open) {
  const before = Object.fromEntries(Object.keys(vars).map((k) => [k, process.env[k]]));
  Object.assign(process.env, vars);
  try {
    return await open();
  } finally {
    for (const [k, v] of Object.entries(before)) {
      if (v === undefined) delete process.env[k];
      else process.env[k] = v;
    }
  }
}
