#!/usr/bin/env bash
# Times the calculation of the industrial core on a synthetic site
# (scripts/rekenmodel.py: S point sources, B reflecting buildings, R
# receivers with two heights, one grid of N x N points) with a thread limit
# of 1 and with all processors (or -t T), and prints the wall time of each
# thread limit, the microseconds per source-point pair and the speed-up.
# With -r K each limit runs K times, the two in turn, and the fastest run of
# each counts: on a shared machine a run may lose time to other work, never
# gain it. Fails when a run does not end with exit code 0, or when a run's
# receiver result file (but its second line, the date and time), grid result
# file (but the input checksum, which differs with the thread limit in the
# input) or receiver-row file differs from the first single-threaded run's.
#
# usage: scripts/bench-industrial.sh [-b build-dir] [-S sources] [-B buildings]
#                                    [-R receivers] [-N grid side] [-t threads]
#                                    [-r runs]
#        defaults: build, 100, 200, 1000, 40, all processors, 1
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
build="$hier/../build"
S=100 B=200 R=1000 N=40 T="$(nproc)" K=1
while getopts "b:S:B:R:N:t:r:" optie; do
  case "$optie" in
    b) build="$OPTARG" ;;
    S) S="$OPTARG" ;;
    B) B="$OPTARG" ;;
    R) R="$OPTARG" ;;
    N) N="$OPTARG" ;;
    t) T="$OPTARG" ;;
    r) K="$OPTARG" ;;
    *) sed -n '2,18p' "$0" >&2; exit 2 ;;
  esac
done
programma="$(cd "$build" && pwd)/industrial/engine/GalmkernRiredudir"
map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
export GALMKERN_GEEN_PAUZE=1

# Runs the site with thread limit $1 in directory $2; prints the wall time
# in seconds.
draai() {
  local d="$map/$2"
  mkdir -p "$d"
  python3 "$hier/rekenmodel.py" "$S" "$B" "$R" "$N" "$1" "$d/site.inp"
  local start eind
  start=$(date +%s.%N)
  if ! (cd "$d" && "$programma" site.inp > console.txt 2>&1); then
    echo "thread limit $1: exit code not 0" >&2
    tail -20 "$d/console.txt" >&2
    exit 1
  fi
  eind=$(date +%s.%N)
  echo "$eind - $start" | bc -l
}

# Compares the result files of run directory $1 with the reference run's;
# prints what differs.
vergelijk() {
  local a="$map/referentie" b="$map/$1"
  cmp -s <(sed 2d "$a/site.WNH") <(sed 2d "$b/site.WNH") || echo "site.WNH"
  cmp -s <(sed '1s/.\{20\}$//' "$a/site.rst") <(sed '1s/.\{20\}$//' "$b/site.rst") || echo "site.rst"
  cmp -s "$a/site.rai" "$b/site.rai" || echo "site.rai"
}

kleinste() { echo "if ($1 < $2) $1 else $2" | bc -l; }

t1=$(draai 1 referentie)
tn=$(draai "$T" run)
verschil=0
for ((k = 1; k <= K; k++)); do
  if ((k > 1)); then
    t1=$(kleinste "$t1" "$(draai 1 run)")
    for f in $(vergelijk run); do echo "$f differs between runs with 1 thread" >&2; verschil=1; done
    rm -rf "$map/run"
    tn=$(kleinste "$tn" "$(draai "$T" run)")
  fi
  for f in $(vergelijk run); do echo "$f differs between 1 and $T threads" >&2; verschil=1; done
  rm -rf "$map/run"
done

# Source-point pairs: every source with every receiver height and every
# computed grid point (a record of the grid result file).
rasterpunten=$(grep -vc '^@RASTER' "$map/referentie/site.rst" || true)
paren=$(( S * (2 * R + rasterpunten - 1) ))
printf "site: %d sources, %d buildings, %d receivers x 2 heights, %d grid points computed\n" \
  "$S" "$B" "$R" "$((rasterpunten - 1))"
printf "threads %3d: %9.3f s  %9.3f us per source-point pair\n" 1 "$t1" "$(echo "$t1 * 1000000 / $paren" | bc -l)"
printf "threads %3d: %9.3f s  %9.3f us per source-point pair\n" "$T" "$tn" "$(echo "$tn * 1000000 / $paren" | bc -l)"
printf "speed-up: %.2f\n" "$(echo "$t1 / $tn" | bc -l)"
exit "$verschil"
