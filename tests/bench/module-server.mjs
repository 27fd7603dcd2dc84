// The benchmark scripts are plain node; the test support they share is TypeScript. One Vite
// server per script loads that support for node and, when listening, serves the repository's
// modules to the engines on 127.0.0.1.
import { createServer } from 'vite';
import { fileURLToPath } from 'node:url';

export const root = fileURLToPath(new URL('../..', import.meta.url));

export async function startModuleServer({ listen = true } = {}) {
  const server = await createServer({
    root,
    configFile: false,
    logLevel: 'error',
    server: listen
      ? { host: '127.0.0.1', port: 0, hmr: false, fs: { allow: [root] } }
      : { middlewareMode: true, hmr: false },
    optimizeDeps: { noDiscovery: true, include: [] },
  });
  if (listen) await server.listen();
  return {
    url: listen ? `http://127.0.0.1:${server.httpServer.address().port}` : undefined,
    load: (path) => server.ssrLoadModule(path),
    close: () => server.close(),
  };
}
