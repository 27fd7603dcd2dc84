#!/usr/bin/env bash
# Builds the page, then the host (which generates the artwork, composes <build>/dist and embeds
# it), all in the build folder (KADRELLE_BUILD_DIR, ./build by default).
# Extra CMake options come from KADRELLE_CMAKE_ARGS; the build is configured again whenever
# they differ from those of the last configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-dir.sh
build=$KADRELLE_BUILD_DIR
npm run --silent build
options="-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KADRELLE_CMAKE_ARGS:-}"
stamp=$build/.configure-options
if [ ! -f "$build/build.ninja" ] || [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$options" ]; then
  # shellcheck disable=SC2086 # the options are words on purpose
  cmake -S . -B "$build" $options >/dev/null
  printf '%s' "$options" >"$stamp"
fi
cmake --build "$build" --parallel "$(nproc)"
