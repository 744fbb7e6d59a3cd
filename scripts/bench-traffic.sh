#!/bin/sh
# Speed of the traffic core on a generated town, one worker against many.
#
#   scripts/bench-traffic.sh [N] [workers] [reflections]
#
# The town has N x N blocks of 40 m at a pitch of 60 m (built-up areas that
# reflect 80 %), a driving line with traffic on every street axis (the axes
# in x one road number, those in y another), four facade receivers per block
# (0.2 m before the middle of each wall, heights 1.5 and 4.5 m), a free-field
# receiver off the axes at every street crossing, one grid over the town, an
# absorbing screen along its south side with a ground line on both sides,
# and sector output. Every receiver and the run take `reflections`
# reflections (default 1, at most 10). It is run with 1 worker and with
# `workers` (default: the processor count, at most 99). The script prints
# the wall time, the milliseconds per work item and the speed-up, and fails
# unless both runs end with exit code 0 and give the same ".wnh" (less its
# date line), ".rst" and ".wns". Not part of the tests.
set -eu
cd "$(dirname "$0")/.."
N=${1:-4}
processors=$(nproc 2>/dev/null || echo 1)
[ "$processors" -gt 99 ] && processors=99
W=${2:-$processors}
R=${3:-1}

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$processors" --target GalmkernKt1 >/dev/null
program=$(pwd)/build-release/traffic/calc/GalmkernKt1

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-traffic.XXXXXX")
[ -n "${BENCH_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

# The model with the given worker count on stdout.
town() {
  awk -v N="$N" -v W="$1" -v R="$R" 'BEGIN {
    P = 60; B = 40; S = P * N - 20          # pitch, block, far street axis
    print "Benchmark town"; print N " x " N " blocks"; print "bench-traffic.sh"; print "W"
    print "REFLEKTIE"; print "<0>,150,80,80,80,80,80,80,80,80"
    print "BEBOUWING"
    id = 1000
    for (i = 0; i < N; i++) for (j = 0; j < N; j++) {
      x = P * i; y = P * j
      print "<0>," ++id ",150"
      # clockwise
      printf "%d,%d,12,0,%d,%d,12,0,%d,%d,12,0,%d,%d,12,0\n", x, y, x, y + B, x + B, y + B, x + B, y
    }
    print "SCHERMEN"
    print "<0>,11,0,0,1,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
    printf "%d,-20,0,0,%d,-20,0,0\n", 0, S
    print "BODEMLIJNEN"
    printf "<0>,501,0\n%d,-15,0,0,%d,-15,0,0\n", 0, S
    printf "<0>,502,0\n%d,-25,0,0,%d,-25,0,0\n", 0, S
    print "WEGVAKKEN"
    id = 2000
    for (i = 0; i <= N; i++) {
      a = P * i - 10
      print "<0>," ++id ",as x,1,0,0,1,0"; print "<1>,1,6000,300,200,50,80,80,70,80"
      printf "%d,-10,0,0,%d,%d,0,0\n", a, a, S
      print "<0>," ++id ",as y,1,0,0,2,0"; print "<1>,1,3000,150,100,25,50,50,50,50"
      printf "-10,%d,0,0,%d,%d,0,0\n", a, S, a
    }
    print "WAARNEEMPUNTEN"
    id = 0
    for (i = 0; i < N; i++) for (j = 0; j < N; j++) {
      x = P * i; y = P * j
      split(x + 20 "," y - 0.2 " " x + 20 "," y + B + 0.2 " " x - 0.2 "," y + 20 " " x + B + 0.2 "," y + 20, g, " ")
      for (k = 1; k <= 4; k++) {
        print "<0>," ++id ",gevel,0,gevel,1.5,4.5,0,0,0,0,0,0,0,0," R ",0"; print g[k] ",0,0"
      }
    }
    for (i = 0; i <= N; i++) for (j = 0; j <= N; j++) {
      print "<0>," ++id ",vrij veld,1,kruising,1.5,0,0,0,0,0,0,0,0,0," R ",0"
      print P * i - 15 "," P * j - 15 ",0,0"
    }
    print "RASTERS"
    print "<0>,301,10,10," 6 * N "," 6 * N ",4,50"; print "-5,-5,0,0"
    print "STUURVARIABELEN"
    print "<0>," R ",1,50,0,0," W ",0"
    print "<1>,0,0,0,1,0,0,0,0,0,0,0,0,0,0"
  }'
}

items=$(town 1 | awk '/^RASTERS/ { getline; split($0, r, ","); grid = (r[5] + 1) * (r[6] + 1) }
                      /^<0>,[0-9]+,(gevel|vrij veld),/ { receivers++ }
                      END { print receivers + grid }')

# Runs the town with the worker count; prints the wall time in ms.
run() {
  dir="$work/$1"
  mkdir -p "$dir"
  town "$1" >"$dir/town.inv"
  start=$(date +%s%N)
  if ! "$program" "$dir/town.inv" /s >"$dir/stdout" 2>"$dir/stderr"; then
    echo "run with $1 workers failed" >&2
    cat "$dir/stderr" >&2
    exit 1
  fi
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}

t1=$(run 1)
tw=$(run "$W")
sed 2d "$work/1/town.wnh" >"$work/1.wnh"
sed 2d "$work/$W/town.wnh" >"$work/$W.wnh"
for f in wnh; do cmp -s "$work/1.$f" "$work/$W.$f" || { echo "FAIL: .$f differs" >&2; exit 1; }; done
for f in rst wns; do cmp -s "$work/1/town.$f" "$work/$W/town.$f" || { echo "FAIL: .$f differs" >&2; exit 1; }; done

awk -v n="$N" -v w="$W" -v r="$R" -v i="$items" -v a="$t1" -v b="$tw" 'BEGIN {
  printf "town %d x %d, %d reflection(s): %d work items\n", n, n, r, i
  printf "  1 worker : %8d ms  %8.3f ms per item\n", a, a / i
  printf "%3d workers: %8d ms  %8.3f ms per item\n", w, b, b / i
  printf "speed-up   : %8.2f\n", (b > 0 ? a / b : 0)
  printf "results identical (.wnh less its date line, .rst, .wns)\n"
}'
