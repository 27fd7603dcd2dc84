// Frame stack benchmark: the median time of one full redraw of 12 image layers on the 1000-pixel
// A4 screen canvas, in Chromium and in WebKitGTK (MiniBrowser), against the same 12 images drawn
// with no clip or inset. Prints each figure with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/frames.bench.mjs
import { createServer } from 'vite';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const server = await createServer({
  root,
  configFile: false,
  logLevel: 'error',
  server: { host: '127.0.0.1', port: 0, hmr: false, fs: { allow: [root] } },
  optimizeDeps: { noDiscovery: true, include: [] },
});
await server.listen();
const address = server.httpServer.address();
const modules = { url: `http://127.0.0.1:${address.port}`, close: () => Promise.resolve() };
// The engine launchers are TypeScript: let the same server load them for node.
const { openEngine, engineNames } = await server.ssrLoadModule('/tests/support/engines.ts');

const fmt = (ms) => `${ms.toFixed(2)} ms`;
let status = 0;
try {
  for (const name of engineNames) {
    const engine = await openEngine(name, modules);
    try {
      const r = await engine.call('/tests/bench/frames-bench-page.ts', 'measure');
      console.log(`frames/${name}: 12 images plain (floor)          ${fmt(r.floor)}`);
      console.log(`frames/${name}: 12-layer stack, thickness 1      ${fmt(r.stack1)}  ratio ${(r.stack1 / r.floor).toFixed(2)}x (target <= 1.3x, < 8 ms)`);
      console.log(`frames/${name}: 12-layer stack, thickness 0.6    ${fmt(r.stack06)}  ratio ${(r.stack06 / r.floor).toFixed(2)}x (one ring clip per layer)`);
      console.log(`frames/${name}: 12-layer stack, thickness 1.4    ${fmt(r.stack14)}  ratio ${(r.stack14 / r.floor).toFixed(2)}x (two copies per layer)`);
      console.log(`frames/${name}: 12 images unstretched (info)     ${fmt(r.unscaled)}  ratio ${(r.unscaled / r.floor).toFixed(2)}x (cost of the engine's resampling)`);
    } finally {
      await engine.close();
    }
  }
} catch (error) {
  console.error(`frames benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
