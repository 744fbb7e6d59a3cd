#!/bin/sh
# Speed of the traffic core on a generated town, one worker against many,
# and, with -r, against the build before a change, side by side.
#
#   scripts/bench-traffic.sh [-r reference] [-k runs] [-m] [-c] [N] [workers] [reflections]
#
# The town has N x N blocks of 40 m at a pitch of 60 m (built-up areas that
# reflect 80 %), a driving line with traffic on every street axis (the axes
# in x one road number, those in y another), four facade receivers per block
# (0.2 m before the middle of each wall, heights 1.5 and 4.5 m), a free-field
# receiver off the axes at every street crossing, one grid over the town, an
# absorbing screen along its south side with a ground line on both sides,
# and sector output. Every receiver and the run take `reflections`
# reflections (default 1, at most 10). It is run with 1 worker and with
# `workers` (default: the processor count, at most 99).
#
# -r reference  the build to compare with: a source tree (built here in
#               build-reference/ with the same build type as this one), a
#               build directory, or its GalmkernKt1. Each worker count then
#               runs both builds in turn, and the ratio of their times is
#               printed (above 1: this build is faster).
# -k runs       runs every case that many times, in turn, and counts the
#               fastest: on a shared machine a run can lose time to other
#               work, never gain it (default 1). As the machine's speed can
#               drift between minutes, the median of each round's own
#               speed-up (its 1-worker run over the run with `workers` that
#               follows it) is printed too.
# -c            also runs scripts/plafond.sh on the town with 1 worker:
#               one run alone against `workers` of them side by side, which
#               gives the speed-up this machine allows any program doing
#               that work on that many processors.
# -m            writes the town with `workers` workers on standard output and
#               runs nothing (a model for a profiler).
#
# The script prints the wall time, the milliseconds per work item and the
# speed-up, and fails unless every run ends with exit code 0 and all give
# the same ".wnh" (less its date line), ".rst" and ".wns". Not part of the
# tests.
set -eu
cd "$(dirname "$0")/.."
referentie=""
K=1
alleenModel="" plafond=""
while getopts "r:k:mc" optie; do
  case "$optie" in
    r) referentie="$OPTARG" ;;
    k) K="$OPTARG" ;;
    m) alleenModel=1 ;;
    c) plafond=1 ;;
    *) sed -n '2,/^[^#]/s/^#//p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
N=${1:-4}
processors=$(nproc 2>/dev/null || echo 1)
[ "$processors" -gt 99 ] && processors=99
W=${2:-$processors}
R=${3:-1}
bouwtype=Release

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

if [ -n "$alleenModel" ]; then
  town "$W"
  exit 0
fi

# The program of a build directory: GalmkernKt1 below it.
programma_in() {
  p=$(find "$1" -name GalmkernKt1 -type f -perm -u+x 2>/dev/null | head -n 1)
  [ -n "$p" ] || { echo "no GalmkernKt1 in $1" >&2; exit 2; }
  echo "$(cd "$(dirname "$p")" && pwd)/GalmkernKt1"
}

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=$bouwtype >/dev/null
cmake --build build-release -j "$processors" --target GalmkernKt1 >/dev/null
program=$(pwd)/build-release/traffic/calc/GalmkernKt1

oud=""
if [ -n "$referentie" ]; then
  if [ -f "$referentie/CMakeLists.txt" ]; then
    cmake -S "$referentie" -B build-reference -DCMAKE_BUILD_TYPE=$bouwtype >/dev/null
    cmake --build build-reference -j "$processors" --target GalmkernKt1 >/dev/null
    oud=$(programma_in build-reference)
  elif [ -d "$referentie" ]; then
    oud=$(programma_in "$referentie")
    cache="$referentie/CMakeCache.txt"
    [ -f "$cache" ] && grep -q "^CMAKE_BUILD_TYPE:STRING=$bouwtype\$" "$cache" ||
      echo "note: the reference build is not a $bouwtype build; its times do not compare like with like" >&2
  else
    oud=$(cd "$(dirname "$referentie")" && pwd)/$(basename "$referentie")
  fi
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-traffic.XXXXXX")
[ -n "${BENCH_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

items=$(town 1 | awk '/^RASTERS/ { getline; split($0, r, ","); grid = (r[5] + 1) * (r[6] + 1) }
                      /^<0>,[0-9]+,(gevel|vrij veld),/ { receivers++ }
                      END { print receivers + grid }')

# Runs the town with program $1 and worker count $2 in directory $3; prints
# the wall time in ms.
run() {
  dir="$work/$3"
  rm -rf "$dir"
  mkdir -p "$dir"
  town "$2" >"$dir/town.inv"
  start=$(date +%s%N)
  if ! "$1" "$dir/town.inv" /s >"$dir/stdout" 2>"$dir/stderr"; then
    echo "run $3 failed" >&2
    cat "$dir/stderr" >&2
    exit 1
  fi
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}

# Fails unless run directory $1 has the result files of the first run.
same() {
  for f in wnh rst wns; do
    if [ $f = wnh ]; then
      sed 2d "$work/$1/town.wnh" >"$work/a.wnh"
      sed 2d "$work/eerste/town.wnh" >"$work/b.wnh"
      cmp -s "$work/a.wnh" "$work/b.wnh"
    else
      cmp -s "$work/$1/town.$f" "$work/eerste/town.$f"
    fi || { echo "FAIL: .$f of run $1 differs from the first run's" >&2; exit 1; }
  done
}

min() { [ -z "$1" ] || [ "$2" -lt "$1" ] && echo "$2" || echo "$1"; }

t1="" tw="" o1="" ow="" t="" rondes=""
run "$program" 1 eerste >/dev/null
k=0
while [ "$k" -lt "$K" ]; do
  k=$((k + 1))
  t=$(run "$program" 1 nieuw1); same nieuw1; t1=$(min "$t1" "$t"); r1=$t
  if [ -n "$oud" ]; then t=$(run "$oud" 1 oud1); same oud1; o1=$(min "$o1" "$t"); fi
  t=$(run "$program" "$W" nieuwW); same nieuwW; tw=$(min "$tw" "$t")
  rondes="$rondes $r1/$t"
  if [ -n "$oud" ]; then t=$(run "$oud" "$W" oudW); same oudW; ow=$(min "$ow" "$t"); fi
done

awk -v n="$N" -v w="$W" -v r="$R" -v i="$items" -v k="$K" -v a="$t1" -v b="$tw" -v c="$o1" -v d="$ow" \
    -v load="$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null)" 'BEGIN {
  printf "town %d x %d, %d reflection(s): %d work items; fastest of %d run(s); load before: %s\n", n, n, r, i, k, load
  printf "%-12s %12s %12s %12s %12s\n", "", "1 worker ms", "ms per item", w " workers ms", "speed-up"
  printf "%-12s %12d %12.3f %12d %12.2f\n", "this build", a, a / i, b, (b > 0 ? a / b : 0)
  if (c != "") {
    printf "%-12s %12d %12.3f %12d %12.2f\n", "reference", c, c / i, d, (d > 0 ? c / d : 0)
    printf "reference / this build: %.3f with 1 worker, %.3f with %d workers\n", (a > 0 ? c / a : 0), (b > 0 ? d / b : 0), w
  }
  printf "results identical (.wnh less its date line, .rst, .wns)\n"
}'
printf "speed-up of each round, %d workers: median %s\n" "$W" \
  "$(echo "$rondes" | tr ' ' '\n' | awk -F/ 'NF == 2 { print $1 / $2 }' | sort -g | awk -f scripts/mediaan.awk)"
if [ -n "$plafond" ]; then
  town 1 >"$work/plafond.inv"
  scripts/plafond.sh -r "$K" "$W" "$work/plafond.inv" "$program" {} /s
fi
