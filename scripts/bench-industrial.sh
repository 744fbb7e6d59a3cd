#!/usr/bin/env bash
# Times the calculation of the industrial core on a synthetic site
# (scripts/rekenmodel.py: S point sources, B reflecting buildings, R
# receivers with two heights, one grid of N x N points) with a thread limit
# of 1 and with all processors (or -t T), and prints the wall time of each
# run, the microseconds per source-point pair and the speed-up. Fails when a
# run does not end with exit code 0, or when the two runs' receiver result
# files (but their second line, the date and time), grid result files (but
# the input checksum, which differs with the thread limit in the input) or
# receiver-row files differ.
#
# usage: scripts/bench-industrial.sh [-b build-dir] [-S sources] [-B buildings]
#                                    [-R receivers] [-N grid side] [-t threads]
#        defaults: build, 100, 200, 1000, 40, all processors
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
build="$hier/../build"
S=100 B=200 R=1000 N=40 T="$(nproc)"
while getopts "b:S:B:R:N:t:" optie; do
  case "$optie" in
    b) build="$OPTARG" ;;
    S) S="$OPTARG" ;;
    B) B="$OPTARG" ;;
    R) R="$OPTARG" ;;
    N) N="$OPTARG" ;;
    t) T="$OPTARG" ;;
    *) sed -n '2,14p' "$0" >&2; exit 2 ;;
  esac
done
programma="$(cd "$build" && pwd)/industrial/engine/GalmkernRiredudir"
map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
export GALMKERN_GEEN_PAUZE=1

# Runs the site with thread limit $1 in its own directory; prints the wall
# time in seconds.
draai() {
  local d="$map/t$1"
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

t1=$(draai 1)
tn=$(draai "$T")

verschil=0
if ! cmp -s <(sed 2d "$map/t1/site.WNH") <(sed 2d "$map/t$T/site.WNH"); then
  echo "site.WNH differs between 1 and $T threads" >&2
  verschil=1
fi
if ! cmp -s <(sed '1s/.\{20\}$//' "$map/t1/site.rst") <(sed '1s/.\{20\}$//' "$map/t$T/site.rst"); then
  echo "site.rst differs between 1 and $T threads" >&2
  verschil=1
fi
if ! cmp -s "$map/t1/site.rai" "$map/t$T/site.rai"; then
  echo "site.rai differs between 1 and $T threads" >&2
  verschil=1
fi

# Source-point pairs: every source with every receiver height and every
# computed grid point (a record of the grid result file).
rasterpunten=$(grep -vc '^@RASTER' "$map/t1/site.rst" || true)
paren=$(( S * (2 * R + rasterpunten - 1) ))
printf "site: %d sources, %d buildings, %d receivers x 2 heights, %d grid points computed\n" \
  "$S" "$B" "$R" "$((rasterpunten - 1))"
printf "threads %3d: %9.3f s  %9.3f us per source-point pair\n" 1 "$t1" "$(echo "$t1 * 1000000 / $paren" | bc -l)"
printf "threads %3d: %9.3f s  %9.3f us per source-point pair\n" "$T" "$tn" "$(echo "$tn * 1000000 / $paren" | bc -l)"
printf "speed-up: %.2f\n" "$(echo "$t1 / $tn" | bc -l)"
exit "$verschil"
