#!/usr/bin/env bash
# What this machine allows a run on T processors: one copy of a
# single-threaded run alone, then T copies of it side by side, each in a
# directory of its own. When every copy is as fast as the one alone, a run
# on T threads can be T times faster than on one; the caches, the memory
# and the host that the processors share make each copy slower, and that
# slowdown bounds the speed-up of any program that does the same work:
# about T divided by the mean slowdown. Prints the times and that bound.
# The machine's own speed drifts from minute to minute, and the bound with
# it: a run measured in another minute can land a little above it.
#
# With -r K the lone run and the round of T copies are made K times, in
# turn; the fastest lone run and the round with the lowest mean count.
#
# usage: scripts/plafond.sh [-r K] T model-file program [argument...]
#        the program runs in each copy's directory with the arguments, an
#        argument {} replaced by the model's file name (which is added at
#        the end when no argument is {}); a run must end with exit code 0.
#        Examples (one thread, one worker):
#        scripts/plafond.sh 16 site.inp env OMP_NUM_THREADS=1 build/industrial/engine/GalmkernRiredudir
#        scripts/plafond.sh 16 town.inv build-release/traffic/calc/GalmkernKt1 {} /s
set -euo pipefail
# shellcheck source=scripts/klok.sh
. "$(dirname "$0")/klok.sh"
K=1
while getopts "r:" optie; do
  case "$optie" in
    r) K="$OPTARG" ;;
    *) sed -n '2,/^[^#]/s/^#//p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] || { sed -n '2,/^[^#]/s/^#//p' "$0" >&2; exit 2; }
T="$1" model="$2"
shift 2
naam="$(basename "$model")"
map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
export GALMKERN_GEEN_PAUZE=1

# One run in directory $1 of the command that follows; writes its wall time
# in ms to $1/ms.
draai() {
  local d="$1"
  shift
  rm -rf "$d"
  mkdir -p "$d"
  cp "$model" "$d/$naam"
  local start eind
  klok start
  (cd "$d" && exec "$@" >uitvoer.txt 2>&1) || { echo "a run in $d did not end with exit code 0" >&2; return 1; }
  klok eind
  echo $(((eind - start) / 1000)) >"$d/ms"
}

opdracht=()
for a in "$@"; do
  if [ "$a" = "{}" ]; then opdracht+=("$naam"); else opdracht+=("$a"); fi
done
[[ " $* " == *" {} "* ]] || opdracht+=("$naam")

alleen="" gemiddeld="" hoogst=""
for ((k = 1; k <= K; k++)); do
  draai "$map/alleen" "${opdracht[@]}"
  t=$(cat "$map/alleen/ms")
  if [ -z "$alleen" ] || [ "$t" -lt "$alleen" ]; then alleen=$t; fi
  pids=()
  for ((i = 1; i <= T; i++)); do
    draai "$map/kopie$i" "${opdracht[@]}" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p"; done
  ronde=$(cat "$map"/kopie*/ms | awk '{ s += $1; if ($1 > m) m = $1 } END { printf "%.0f %d", s / NR, m }')
  g=${ronde% *} h=${ronde#* }
  if [ -z "$gemiddeld" ] || [ "$g" -lt "$gemiddeld" ]; then gemiddeld=$g hoogst=$h; fi
done
awk -v t="$T" -v a="$alleen" -v g="$gemiddeld" -v h="$hoogst" -v k="$K" \
    -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  printf "one run alone: %d ms; %d side by side: %d ms on average, %d ms the slowest (best of %d; load %s)\n", a, t, g, h, k, load
  printf "slowdown side by side: %.2f on average, %.2f the slowest; bound on the speed-up on %d processors: %.1f\n",
         g / a, h / a, t, t * a / g
}'
