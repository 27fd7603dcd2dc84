#!/usr/bin/env bash
# Builds the page, then the host (which generates the artwork, composes build/dist and embeds it).
set -euo pipefail
cd "$(dirname "$0")/.."
npm run --silent build
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --parallel "$(nproc)"
