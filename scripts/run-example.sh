#!/bin/sh
# Builds the two programs and runs each on its sample model in examples/.
# The results are written next to copies of the models in build/examples/.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S . -B build >/dev/null
cmake --build build -j "$jobs" --target GalmkernKt1 GalmkernRiredudir
mkdir -p build/examples
cp examples/* build/examples/
status=0
./build/traffic/calc/GalmkernKt1 build/examples/weg.inv /s || status=$?
echo "GalmkernKt1: exit code $status"
status=0
./build/industrial/engine/GalmkernRiredudir build/examples/industrie.inp || status=$?
echo "GalmkernRiredudir: exit code $status"
