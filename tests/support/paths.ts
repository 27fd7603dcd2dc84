import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const REPO_ROOT = fileURLToPath(new URL('../..', import.meta.url));
// The build folder the scripts use: KADRELLE_BUILD_DIR (relative to the repository), or ./build.
export const BUILD_DIR = resolve(REPO_ROOT, process.env.KADRELLE_BUILD_DIR || 'build');
export const PAGE_DIR = `${BUILD_DIR}/page`;
export const DIST_DIR = `${BUILD_DIR}/dist`;
export const ART_DIR = `${BUILD_DIR}/art`;
