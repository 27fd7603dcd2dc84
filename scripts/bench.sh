#!/usr/bin/env bash
# Runs every benchmark; each prints its figures and the ratio against its anchor.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-dir.sh
shopt -s nullglob
for b in "$KADRELLE_BUILD_DIR"/bench_*; do
  echo "== $b"
  "$b"
done
for s in tests/bench/*.bench.mjs; do
  echo "== $s"
  scripts/with-display.sh node "$s"
done
