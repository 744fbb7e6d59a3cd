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
# No pauses for a reader at the console.
GALMKERN_GEEN_PAUZE=1
export GALMKERN_GEEN_PAUZE
status=0
./build/traffic/calc/GalmkernKt1 build/examples/weg.inv /s || status=$?
echo "GalmkernKt1: exit code $status"
echo "  results:  build/examples/weg.wnh (its last section holds the messages), weg.uit, weg.wns, weg.rst"
status=0
# Run from the models' folder, where the core writes its "FOUTEN.txt".
(cd build/examples && ../industrial/engine/GalmkernRiredudir industrie.inp) || status=$?
echo "GalmkernRiredudir: exit code $status"
echo "  results:  build/examples/industrie.WNH (its last section holds the messages), industrie.uit (listing), industrie.rst (grid)"
echo "  messages: build/examples/FOUTEN.txt (the working directory of the run)"
