#!/usr/bin/env bash
# Runs every test tier and ends with one summary line over all of them.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/build-dir.sh
results=$KADRELLE_BUILD_DIR/test-results
rm -rf "$results"; mkdir -p "$results"
status=0

tier() { echo; echo "== $1"; }

tier "host unit (GoogleTest)"
(cd "$KADRELLE_BUILD_DIR" && ctest --output-on-failure --output-junit "$results/host.xml" -j "$(nproc)") || status=1

tier "host unit under AddressSanitizer, UndefinedBehaviorSanitizer and ThreadSanitizer; fuzz targets"
if scripts/checks.sh build >"$results/checks-build.log" 2>&1; then
  scripts/checks.sh test "$results" || status=1
else
  tail -n 40 "$results/checks-build.log"; echo "checks: build failed"; status=1
fi

run_vitest() {
  local project=$1
  shift
  scripts/with-display.sh npx vitest run --project "$project" --reporter=default --reporter=json \
    --outputFile.json="$results/$project.json" "$@" || status=1
}
tier "page unit (Vitest)"
run_vitest unit
tier "page in Chromium and WebKitGTK (Xvfb)"
run_vitest browser
tier "page in the host (Xvfb + WebKitWebDriver)"
run_vitest app --passWithNoTests

echo
node scripts/test-summary.mjs "$results" || status=1
exit $status
