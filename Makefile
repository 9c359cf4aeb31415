# Two commands do everything on a fresh machine: `make run` plays, `make test` tests.
PRESET ?= debug
# One compile per core, but no more than one per 2 GB of memory: the heaviest translation units
# need about that much, and a build that runs out of memory loses its compiler to the OOM killer.
JOBS ?= $(shell n=$$(nproc); m=$$(awk '/MemTotal/ { print int($$2 / 2097152) }' /proc/meminfo); \
          [ "$$m" -lt 1 ] && m=1; [ "$$m" -lt "$$n" ] && n=$$m; echo $$n)

.PHONY: setup configure build test test-threaded check run bench format clean web serve-web test-web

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

# The browser build (docs/web.md): build/web/ with index.html, the .js/.wasm and the packed
# assets; serve-web serves it on 127.0.0.1 (ALL=1: on every interface, for a phone on the same
# network); test-web plays it in headless Chromium. Not part of CI yet (see docs/web.md).
web:
	scripts/setup web
	JOBS=$(JOBS) web/build

serve-web: web
	node web/serve.mjs $(if $(ALL),--all-interfaces)

test-web: web
	node --test web/test/page.test.mjs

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
