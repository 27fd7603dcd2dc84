# KADRELLE: `make run` and `make test` set up everything they need on a fresh Debian 12 machine.
.PHONY: setup build run test bench install art-sheet clean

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

install: build
	cmake --install build

# Contact sheets of the generated frames (one PNG per family) for people to review.
art-sheet: build
	./build/kadrelle-art --catalog ui/frames/frameCatalog.json --out build/art --sheets build/art-sheets

clean:
	rm -rf build
