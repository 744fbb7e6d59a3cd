#!/bin/sh
# Times the traffic preparation of a model with many overlapping buildings:
# N squares of 0.5 m at random places in one hectare (default 16000), one
# road, no receivers, so the run ends after the preparation.
#
#   ./scripts/bench-clusters.sh [N]
set -eu
cd "$(dirname "$0")/.."
n=${1:-16000}
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
awk -v n="$n" 'BEGIN {
  srand(7)
  print "Rekentijd clusters"; print "Overlappende gebouwen"; print n " vierkanten van 0.5 m"; print "W"
  print "REFLEKTIE"; print "<0>,150,80,80,80,80,80,80,80,80"
  print "BEBOUWING"
  for (i = 1; i <= n; i++) {
    x = 100 + int(rand() * 2000) / 20; y = 100 + int(rand() * 2000) / 20
    printf "<0>,%d,150\n%.2f,%.2f,8,0,%.2f,%.2f,8,0,%.2f,%.2f,8,0,%.2f,%.2f,8,0\n", i, x, y, x + 0.5, y, x + 0.5, y + 0.5, x, y + 0.5
  }
  print "WEGVAKKEN"
  print "<0>,900001,weg,1,0,0,1,0"
  print "<1>,1,6000,300,200,50,80,80,70,80"
  print "0,50,0,0,300,50,0,0"
}' >"$map/model.inv"
cmake --build build -j "${JOBS:-$(nproc)}" --target GalmkernKt1 >/dev/null
start=$(date +%s.%N)
./build/traffic/calc/GalmkernKt1 "$map/model.inv" /s >/dev/null 2>&1 || echo "exit code $?"
eind=$(date +%s.%N)
echo "$n buildings: $(echo "$eind - $start" | bc) s"
