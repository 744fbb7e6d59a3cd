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
# Read and check only: the industrial calculation is not part of the core yet.
# Run from the models' folder, where the core writes its "FOUTEN.txt".
(cd build/examples && ../industrial/engine/GalmkernRiredudir industrie.inp --calc=no) || status=$?
echo "GalmkernRiredudir: exit code $status"
