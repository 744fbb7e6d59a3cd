#!/bin/sh
# Builds everything and runs all tests, first in the normal build (build/),
# then in the sanitizer build (build-asan/: address and undefined-behaviour
# sanitizers, assertions on). With --normal or --sanitize only that one.
# JOBS sets the number of parallel jobs (default: every processor).
set -eu
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

build() {
  dir=$1
  shift
  echo "== $dir"
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

case "${1:-}" in
  "") build build && build build-asan -DGALMKERN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug ;;
  --normal) build build ;;
  --sanitize) build build-asan -DGALMKERN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug ;;
  *) echo "usage: $0 [--normal|--sanitize]" >&2; exit 2 ;;
esac
