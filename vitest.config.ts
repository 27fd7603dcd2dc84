import { defineConfig } from 'vitest/config';

// Three page-side tiers: pure modules in node, the page in Chromium, the page in the real host.
export default defineConfig({
  test: {
    projects: [
      {
        test: {
          name: 'unit',
          include: ['ui/**/*.test.ts', 'ui/**/*.test.tsx', 'assets/**/*.test.ts', 'scripts/**/*.test.ts', 'src/**/*.test.ts'],
          environment: 'node',
          // Some pure tests encode whole pages; a loaded machine runs them well past the default 5 s.
          testTimeout: 60_000,
        },
      },
      {
        test: {
          name: 'browser',
          include: ['tests/e2e/**/*.test.ts'],
          environment: 'node',
          // Generous: engines start slowly on a loaded machine; a hung test still fails.
          testTimeout: 120_000,
          hookTimeout: 180_000,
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
