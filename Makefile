# KADRELLE: `make run` and `make test` set up everything they need on a fresh Debian 12 machine.
.PHONY: setup build run test bench soak fuzz install art-sheet clean

# The build folder; KADRELLE_BUILD_DIR=/elsewhere builds (and tests) outside the tree.
BUILD_DIR := $(or $(KADRELLE_BUILD_DIR),build)

setup:
	@scripts/setup.sh

build: setup
	@scripts/build.sh

run: build
	$(BUILD_DIR)/kadrelle

test: build
	@scripts/test.sh

bench: build
	@scripts/bench.sh

# Many long sessions of the real program at once, counting the web processes that end (an hour).
soak: build
	@scripts/soak.sh

# Each fuzz target for five minutes (FUZZ_SECONDS), the page's property tests with 20,000 cases.
FUZZ_SECONDS ?= 300
fuzz: build
	@scripts/checks.sh fuzz $(FUZZ_SECONDS)
	@KADRELLE_PROPERTY_RUNS=20000 npx vitest run --project unit ui/editing/historyInvariants.test.ts ui/identity/model/slotInvariants.test.ts $$(ls ui/*/model/*hostile*.test.ts 2>/dev/null)

install: build
	cmake --install $(BUILD_DIR)

# Contact sheets of the generated frames (one PNG per family) for people to review.
art-sheet: build
	$(BUILD_DIR)/kadrelle-art --catalog ui/frames/frameCatalog.json --out $(BUILD_DIR)/art --sheets $(BUILD_DIR)/art-sheets

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-asan $(BUILD_DIR)-tsan
