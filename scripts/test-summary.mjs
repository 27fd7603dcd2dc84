// Adds up the results of every tier into one line: "N passed, N failed, N skipped".
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const dir = process.argv[2];
let passed = 0, failed = 0, skipped = 0;
for (const name of readdirSync(dir)) {
  const text = readFileSync(join(dir, name), 'utf8');
  if (name.endsWith('.json')) {
    const r = JSON.parse(text);
    passed += r.numPassedTests;
    failed += r.numFailedTests + (r.numFailedTestSuites ?? 0) - countSuitesWithFailedTests(r);
    skipped += r.numPendingTests + r.numTodoTests;
  } else if (name.endsWith('.xml')) {
    const cases = [...text.matchAll(/<testcase\b[^>]*?(\/>|>([\s\S]*?)<\/testcase>)/g)];
    for (const c of cases) {
      const body = c[2] ?? '';
      if (/<failure|<error/.test(body)) failed++;
      else if (/<skipped/.test(body) || /status="notrun"/.test(c[0])) skipped++;
      else passed++;
    }
  }
}

// A suite that failed to load counts as one failure; one whose tests failed is counted by its tests.
function countSuitesWithFailedTests(r) {
  return r.testResults.filter((s) => s.status === 'failed' && s.assertionResults.some((a) => a.status === 'failed')).length;
}

console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
process.exit(failed > 0 ? 1 : 0);
