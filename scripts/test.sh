#!/bin/sh
# Builds everything and runs all tests. With --sanitize the build uses the
# address and undefined-behaviour sanitizers (in build-asan/).
set -eu
cd "$(dirname "$0")/.."
dir=build
opts=""
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  opts="-DGALMKERN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"
fi
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S . -B "$dir" $opts >/dev/null
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
