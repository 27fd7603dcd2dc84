import { defineConfig } from 'vitest/config';

// Three page-side tiers: pure modules in node, the page in Chromium, the page in the real host.
export default defineConfig({
  test: {
    projects: [
      {
        test: {
          name: 'unit',
          include: ['ui/**/*.test.ts', 'ui/**/*.test.tsx', 'assets/**/*.test.ts'],
          environment: 'node',
        },
      },
      {
        test: {
          name: 'browser',
          include: ['tests/e2e/**/*.test.ts'],
          environment: 'node',
          testTimeout: 60_000,
          // Starting Chromium and MiniBrowser side by side takes over a minute on a loaded machine.
          hookTimeout: 120_000,
        },
      },
      {
        test: {
          name: 'app',
          include: ['tests/app/**/*.test.ts'],
          environment: 'node',
          testTimeout: 120_000,
          hookTimeout: 120_000,
          fileParallelism: false,
        },
      },
    ],
  },
});
