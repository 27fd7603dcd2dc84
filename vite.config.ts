import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = (p: string) => fileURLToPath(new URL(p, import.meta.url));
// The build folder, as scripts/build-dir.sh sets it (./build when unset).
const buildDir = resolve(here('.'), process.env.KADRELLE_BUILD_DIR || 'build');

// The page lives in ui/shell; its build lands in <build>/page and is merged with the
// generated artwork into <build>/dist, which the host embeds.
export default defineConfig({
  root: here('./ui/shell'),
  base: '/',
  publicDir: false,
  plugins: [react()],
  // The export encoder runs in a module worker that loads libwebp's .wasm as an asset.
  worker: { format: 'es' },
  build: {
    outDir: resolve(buildDir, 'page'),
    emptyOutDir: true,
    assetsDir: 'assets',
    modulePreload: false,
  },
});
