# Vellumgate: set-up, build, tests and the headless player.
#
#   make run [ARGS="--frames 100"]   play the bundled content headless
#   make test                        build and run the tests
#   make test-asan                   the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make test-clang                  the tests built with clang
#   make bench [ARGS=...]            build and run the benchmarks
#   make format                      clang-format the sources
#   make clean                       remove every build tree
#
# Every build target first checks the Debian packages below and installs the missing ones when run as
# root. Later work that needs another package adds it here.

SHELL := /bin/bash

DEB_PACKAGES := cmake ninja-build g++ clang libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev \
  nlohmann-json3-dev libcli11-dev libbullet-dev libstb-dev pkg-config

JOBS := $(shell nproc 2>/dev/null || echo 4)
ARGS ?=
FORMAT_DIRS := src app tests bench fuzz

.PHONY: all deps configure build test run test-asan configure-asan build-asan test-clang configure-clang \
  build-clang bench format clean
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

format:
	@command -v clang-format >/dev/null 2>&1 || { echo "format: clang-format not found (apt-get install clang-format)" >&2; exit 1; }
	@files=$$(find $(FORMAT_DIRS) -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) 2>/dev/null); \
	if [ -n "$$files" ]; then clang-format -i $$files; fi

clean:
	rm -rf build
