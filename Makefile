# Two commands do everything on a fresh machine: `make run` plays, `make test` tests.
PRESET ?= debug
JOBS ?= $(shell nproc)

.PHONY: setup configure build test test-threaded check run bench format clean

setup:
	scripts/setup

configure: setup
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET)

test-threaded:
	$(MAKE) test PRESET=tsan

run:
	$(MAKE) build PRESET=release
	build/release/app/glyph-gauntlet $(ARGS)

bench:
	$(MAKE) build PRESET=release
	for b in build/release/bench/bench_*; do $$b; done

# The source checks CI runs before building: formatting, and which layer includes which.
check: setup
	scripts/check-format
	if [ -x scripts/check-layers ]; then scripts/check-layers; fi

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
