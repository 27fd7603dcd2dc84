// Serves the repository's TypeScript modules through Vite on 127.0.0.1, so a test page in either
// engine can `import('/ui/frames/….ts')` and exercise real canvases.
import { createServer, type ViteDevServer } from 'vite';
import { REPO_ROOT } from './paths';

export interface ModuleServer {
  url: string;
  close(): Promise<void>;
}

/** `corsForApp`: lets pages of the app origin (the real host) import the modules too. */
export async function serveModules(corsForApp = false): Promise<ModuleServer> {
  const server: ViteDevServer = await createServer({
    root: REPO_ROOT,
    configFile: false,
    logLevel: 'error',
    server: {
      host: '127.0.0.1', port: 0, strictPort: false, hmr: false, fs: { allow: [REPO_ROOT] },
      ...(corsForApp ? { cors: { origin: 'kadrelle://localhost' } } : {}),
    },
    optimizeDeps: { noDiscovery: true, include: [] },
  });
  await server.listen();
  const address = server.httpServer?.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  return { url: `http://127.0.0.1:${port}`, close: () => server.close() };
}
