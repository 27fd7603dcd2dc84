import { fileURLToPath } from 'node:url';

export const REPO_ROOT = fileURLToPath(new URL('../..', import.meta.url));
export const BUILD_DIR = `${REPO_ROOT}build`;
export const PAGE_DIR = `${BUILD_DIR}/page`;
export const DIST_DIR = `${BUILD_DIR}/dist`;
export const ART_DIR = `${BUILD_DIR}/art`;
