#!/usr/bin/env bash
# The host's unit tests under the sanitizers, and the fuzz targets, in <build>-asan and
# <build>-tsan beside the build folder (build-asan and build-tsan by default).
#   scripts/checks.sh build          configure and build build-asan and build-tsan (clang)
#   scripts/checks.sh test DIR       ctest in build-asan and build-tsan, JUnit files into DIR
#   scripts/checks.sh fuzz [SECONDS] each fuzz target for SECONDS (default 300) from its corpus
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/build-dir.sh
asan=$KADRELLE_BUILD_DIR-asan tsan=$KADRELLE_BUILD_DIR-tsan

configure() {
  local dir=$1 sanitize=$2
  if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S tests/checks -B "$dir" -G Ninja -DKADRELLE_SANITIZE="$sanitize" \
      -DKADRELLE_MAIN_BUILD="$KADRELLE_BUILD_DIR" >/dev/null || return 1
  fi
  cmake --build "$dir" --parallel "$(nproc)" || return 1
}

# Sanitizer reports end the test with a failure; leaks are reported too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}

case "${1:-}" in
  build)
    configure "$asan" address,undefined && configure "$tsan" thread
    ;;
  test)
    out=$(realpath -m "$2") status=0
    (cd "$asan" && ctest --output-on-failure --output-junit "$out/host-asan.xml" -j "$(nproc)") || status=1
    (cd "$tsan" && ctest --output-on-failure --output-junit "$out/host-tsan.xml" -j "$(nproc)") || status=1
    exit $status
    ;;
  fuzz)
    seconds=${2:-300} status=0
    configure "$asan" address,undefined || exit 1
    for target in "$asan"/*_fuzz; do
      name=$(basename "$target" _fuzz)
      mkdir -p "$asan/fuzz-found/$name"
      echo "== $name for ${seconds}s"
      "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$asan/" -print_final_stats=1 "$asan/fuzz-found/$name" "tests/fuzz/corpus/$name" || status=1
    done
    exit $status
    ;;
  *)
    echo "usage: scripts/checks.sh build | test DIR | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
