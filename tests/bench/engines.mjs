// How every benchmark script starts the engines it measures in: the page engines on the module
// server, or the real program with a data folder of its own.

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
