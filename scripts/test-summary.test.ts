import { join } from 'node:path';
import { expect, it } from 'vitest';
// @ts-expect-error a plain script without types
import { summarize } from './test-summary.mjs';

// unit.json is a real Vitest report of five files: a hook that threw before two tests, a file that
// did not load, one failed test beside a passed one, an afterAll that threw after a passed test,
// and a failed test two describe blocks deep (which the report's suite total counts three times).
it('counts one failure per failed test, or one for a file that failed without a failed test', () => {
  expect(summarize(join(import.meta.dirname, 'fixtures/test-summary'))).toEqual({
    passed: 3 + 2, // the Vitest report, then the JUnit file
    failed: 5 + 1,
    skipped: 2 + 1,
  });
});
