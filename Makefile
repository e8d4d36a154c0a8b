# Vellumgate: set-up, build, tests and the headless player.
#
#   make run [ARGS="--frames 100"]   play the bundled content headless
#   make test                        build and run the tests
#   make test-asan                   the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make test-clang                  the tests built with clang
#   make bench [ARGS=...]            build and run the benchmarks
#   make fuzz [FUZZ_SECONDS=20]      build the fuzz targets (clang, libFuzzer) and run each for a while
#   make format                      clang-format the sources
#   make clean                       remove every build tree
#
# Every build target first checks the Debian packages below and installs the missing ones when run as
# root. Later work that needs another package adds it here.

SHELL := /bin/bash

DEB_PACKAGES := cmake ninja-build g++ clang libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev \
  nlohmann-json3-dev libcli11-dev libbullet-dev libstb-dev pkg-config libclang-rt-14-dev

JOBS := $(shell nproc 2>/dev/null || echo 4)
ARGS ?=
FUZZ_SECONDS ?= 20
# 0 lets libFuzzer pick a seed; CI fixes one so that its runs repeat.
FUZZ_SEED ?= 0
FORMAT_DIRS := src app tests bench fuzz

.PHONY: all deps configure build test run test-asan configure-asan build-asan test-clang configure-clang \
  build-clang bench configure-fuzz build-fuzz fuzz format clean
.DEFAULT_GOAL := build
# The targets share one build tree and the package step: run them one after another even under make -j.
.NOTPARALLEL:

all: build

deps:
	@if ! command -v dpkg-query >/dev/null 2>&1; then \
	  echo "deps: dpkg-query not found, not a Debian system; skipping the package check" >&2; exit 0; \
	fi; \
	missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q ' ok installed$$' || missing="$$missing $$p"; \
	done; \
	missing="$${missing# }"; \
	if [ -z "$$missing" ]; then exit 0; fi; \
	if [ "$$(id -u)" -eq 0 ]; then \
	  echo "deps: installing $$missing"; \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get update && apt-get install -y --no-install-recommends $$missing; \
	else \
	  echo "deps: missing Debian packages: $$missing" >&2; \
	  echo "Install them with:" >&2; \
	  echo "  sudo apt-get install -y --no-install-recommends $$missing" >&2; \
	  exit 1; \
	fi

# Configure a preset when its tree is missing or the build description changed since the last configure.
# (Ninja also re-runs CMake by itself on a changed CMakeLists.txt; the stamp covers a changed preset file
# and a configure that failed half-way.)
define configure_preset
	@stamp=build/$(1)/.vg-configured; \
	if [ ! -f build/$(1)/build.ninja ] || [ ! -f "$$stamp" ] || \
	   [ CMakeLists.txt -nt "$$stamp" ] || [ CMakePresets.json -nt "$$stamp" ]; then \
	  cmake --preset $(1) && touch "$$stamp"; \
	fi
endef

configure: deps
	$(call configure_preset,default)

build: configure
	cmake --build --preset default --parallel $(JOBS)

test: build
	ctest --preset default

run: build
	./build/default/vellumgate play $(ARGS)

configure-asan: deps
	$(call configure_preset,asan)

build-asan: configure-asan
	cmake --build --preset asan --parallel $(JOBS)

test-asan: build-asan
	UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

configure-clang: deps
	$(call configure_preset,clang)

build-clang: configure-clang
	cmake --build --preset clang --parallel $(JOBS)

test-clang: build-clang
	ctest --preset clang

bench: build
	@if [ ! -x build/default/vg_bench ]; then echo "bench: no benchmarks are built (bench/ is empty)" >&2; exit 1; fi
	./build/default/vg_bench $(ARGS)

configure-fuzz: deps
	$(call configure_preset,fuzz)

build-fuzz: configure-fuzz
	cmake --build --preset fuzz --parallel $(JOBS)

# Each target starts from fuzz/corpus/<name> (when present): its seeds and every crash input found so
# far, kept there so that each run tries them again. What a run finds goes to build/fuzz/corpus/<name>,
# so the files in the tree stay as they are; a crash input goes to build/fuzz/crashes/<name>/ and the
# run stops (add the input to fuzz/corpus/<name> with the fix). The fuzz build stops at the first
# undefined behaviour too (-fno-sanitize-recover=undefined in its preset).
fuzz: build-fuzz
	@set -e; found=0; \
	for src in fuzz/*.cpp; do \
	  [ -e "$$src" ] || continue; found=1; \
	  name=$$(basename "$$src" .cpp); \
	  mkdir -p "build/fuzz/corpus/$$name" "build/fuzz/crashes/$$name"; \
	  seeds=""; [ -d "fuzz/corpus/$$name" ] && seeds="fuzz/corpus/$$name"; \
	  echo "=== fuzz $$name ($(FUZZ_SECONDS) s) ==="; \
	  "./build/fuzz/$$name" -max_total_time=$(FUZZ_SECONDS) -seed=$(FUZZ_SEED) -print_final_stats=1 \
	    -artifact_prefix="build/fuzz/crashes/$$name/" "build/fuzz/corpus/$$name" $$seeds || { \
	    echo "fuzz: $$name found a crash; its input is in build/fuzz/crashes/$$name/" >&2; exit 1; }; \
	done; \
	if [ $$found -eq 0 ]; then echo "fuzz: no fuzz targets (fuzz/ is empty)"; fi

format:
	@command -v clang-format >/dev/null 2>&1 || { echo "format: clang-format not found (apt-get install clang-format)" >&2; exit 1; }
	@files=$$(find $(FORMAT_DIRS) -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) 2>/dev/null); \
	if [ -n "$$files" ]; then clang-format -i $$files; fi

clean:
	rm -rf build
