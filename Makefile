# KADRELLE: `make run` and `make test` set up everything they need on a fresh Debian 12 machine.
.PHONY: setup build run test bench fuzz install art-sheet clean

setup:
	@scripts/setup.sh

build: setup
	@scripts/build.sh

run: build
	./build/kadrelle

test: build
	@scripts/test.sh

bench: build
	@scripts/bench.sh

# Each fuzz target for five minutes (FUZZ_SECONDS), the page's property tests with 20,000 cases.
FUZZ_SECONDS ?= 300
fuzz: build
	@scripts/checks.sh fuzz $(FUZZ_SECONDS)
	@KADRELLE_PROPERTY_RUNS=20000 npx vitest run --project unit ui/editing/historyInvariants.test.ts $$(ls ui/*/model/*hostile*.test.ts 2>/dev/null)

install: build
	cmake --install build

# Contact sheets of the generated frames (one PNG per family) for people to review.
art-sheet: build
	./build/kadrelle-art --catalog ui/frames/frameCatalog.json --out build/art --sheets build/art-sheets

clean:
	rm -rf build build-asan build-tsan
