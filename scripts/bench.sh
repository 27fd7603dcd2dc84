#!/usr/bin/env bash
# Runs every benchmark to its end; each prints its figures and the ratio against its anchor. A
# benchmark that fails (or runs past KADRELLE_BENCH_TIMEOUT seconds, 3600 by default) is reported
# and the others still run; the last line says how many ran and how many failed.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/build-dir.sh
shopt -s nullglob
limit=${KADRELLE_BENCH_TIMEOUT:-3600}
ran=0 failed=0 failures=()

load() { cut -d' ' -f1-3 /proc/loadavg; }

bench() {
  local name=$1 status
  shift
  echo
  echo "== $name (load average $(load) on $(nproc) cores)"
  timeout --kill-after=30 "$limit" "$@"
  status=$?
  ran=$((ran + 1))
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    failures+=("$name")
    [ "$status" -eq 124 ] && echo "!! $name: still running after ${limit} s, stopped" || echo "!! $name: failed (exit status $status)"
  fi
  echo "== $name done (load average $(load))"
}

cpp=("$KADRELLE_BUILD_DIR"/bench_*)
if [ "${#cpp[@]}" -gt 0 ]; then
  echo "Google Benchmark: Debian's library is a debug build, hence its warning. Only the library's"
  echo "own bookkeeping between batches of iterations runs unoptimised; the timed loops and the code"
  echo "they measure are compiled here (RelWithDebInfo), so the figures and ratios hold."
fi
for b in "${cpp[@]}"; do
  bench "$(basename "$b")" "$b"
done
for s in tests/bench/*.bench.mjs; do
  bench "$s" scripts/with-display.sh node "$s"
done

echo
[ "$failed" -gt 0 ] && echo "failed: ${failures[*]}"
echo "$ran ran, $failed failed"
[ "$failed" -eq 0 ]
