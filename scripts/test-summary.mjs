// Adds up the results of every tier into one line: "N passed, N failed, N skipped".
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

/** The counts over every Vitest JSON report and JUnit XML file in `dir`. */
export function summarize(dir) {
  const total = { passed: 0, failed: 0, skipped: 0 };
  for (const name of readdirSync(dir).sort()) {
    const text = readFileSync(join(dir, name), 'utf8');
    const counts = name.endsWith('.json') ? vitestCounts(JSON.parse(text)) : name.endsWith('.xml') ? junitCounts(text) : null;
    if (!counts) continue;
    for (const k of Object.keys(total)) total[k] += counts[k];
  }
  return total;
}

// Counted file by file: the report's suite totals also count every describe block around a
// failure. A file that failed without a failed test (it did not load, a hook threw) is one failure.
function vitestCounts(r) {
  let failed = 0;
  for (const file of r.testResults) {
    const failedTests = file.assertionResults.filter((a) => a.status === 'failed').length;
    failed += failedTests > 0 ? failedTests : file.status === 'failed' ? 1 : 0;
  }
  return { passed: r.numPassedTests, failed, skipped: r.numPendingTests + r.numTodoTests };
}

function junitCounts(text) {
  const counts = { passed: 0, failed: 0, skipped: 0 };
  for (const c of text.matchAll(/<testcase\b[^>]*?(\/>|>([\s\S]*?)<\/testcase>)/g)) {
    const body = c[2] ?? '';
    if (/<failure|<error/.test(body)) counts.failed++;
    else if (/<skipped/.test(body) || /status="notrun"/.test(c[0])) counts.skipped++;
    else counts.passed++;
  }
  return counts;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const { passed, failed, skipped } = summarize(process.argv[2]);
  console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
  process.exit(failed > 0 ? 1 : 0);
}
