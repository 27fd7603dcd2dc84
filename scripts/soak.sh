#!/usr/bin/env bash
# The soak: many long sessions of the real program side by side (tests/bench/soak.mjs). Long;
# kept out of `make test` and `make bench`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/with-display.sh nice node tests/bench/soak.mjs
