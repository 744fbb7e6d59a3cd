#!/usr/bin/env bash
# Times the calculation of the industrial core on a synthetic site
# (scripts/rekenmodel.py: S point sources, B reflecting buildings, R
# receivers with two heights, one grid of N x N points) and prints the wall
# time, the microseconds per source-point pair and the ratios.
#
# Like with like: every run reads the same model, with a thread limit of T
# (all processors, or -t T); the single-threaded run holds the calculation to
# one thread through OMP_NUM_THREADS=1, so it does the same work as the run
# of T threads (a model with a thread limit of 1 would also write the
# listing's tables per source, which many threads leave out). The speed-up
# is the time of one thread over that of T.
#
# With -a the reference build (another build directory, e.g. one of an older
# commit) runs the same site side by side, and the script prints how many
# times faster this build is, per thread count. With -V B2 both builds also
# run a site of B2 buildings on one thread, and the script prints the cost
# per pair there over that at B buildings.
#
# With -c the script also runs scripts/plafond.sh on the site: one
# single-threaded run alone against T of them side by side, which gives the
# speed-up this machine allows any program doing that work on T processors.
#
# With -r K each run is made K times, all runs in turn, and the fastest of
# each counts: on a shared machine a run may lose time to other work, never
# gain it. A machine whose speed drifts from minute to minute (a virtual
# machine on a busy host) can also make the fastest one-thread run and the
# fastest run on T threads come from different minutes, so the script also
# prints the median of each round's own speed-up: its one-thread run over
# the run on T threads that followed it. Fails when a run does not end with
# exit code 0, or when the receiver result file (but its second line, the
# date and time), the grid result file (but the input checksum) or the
# receiver-row file of a run differs from that of the first run of the same
# site.
#
# usage: scripts/bench-industrial.sh [-b build-dir] [-a reference-build-dir]
#                                    [-S sources] [-B buildings] [-V buildings2]
#                                    [-R receivers] [-N grid side] [-t threads]
#                                    [-r runs] [-c]
#        defaults: build, none, 100, 200, none, 1000, 40, all processors, 1
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
build="$hier/../build"
ref="" S=100 B=200 B2="" R=1000 N=40 T="$(nproc)" K=1 plafond=""
while getopts "b:a:S:B:V:R:N:t:r:c" optie; do
  case "$optie" in
    b) build="$OPTARG" ;;
    a) ref="$OPTARG" ;;
    S) S="$OPTARG" ;;
    B) B="$OPTARG" ;;
    V) B2="$OPTARG" ;;
    R) R="$OPTARG" ;;
    N) N="$OPTARG" ;;
    t) T="$OPTARG" ;;
    r) K="$OPTARG" ;;
    c) plafond=1 ;;
    *) sed -n '2,/^[^#]/s/^#//p' "$0" >&2; exit 2 ;;
  esac
done
programma() { echo "$(cd "$1" && pwd)/industrial/engine/GalmkernRiredudir"; }
declare -A prog=([nieuw]="$(programma "$build")")
[ -n "$ref" ] && prog[oud]="$(programma "$ref")"
map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
export GALMKERN_GEEN_PAUZE=1

# The value of an arithmetic expression, in awk: bc is not on every machine,
# and the test suite runs this script.
reken() { awk "BEGIN { printf \"%.9g\", $1 }"; }

python3 "$hier/rekenmodel.py" "$S" "$B" "$R" "$N" "$T" "$map/site$B.inp"
[ -n "$B2" ] && python3 "$hier/rekenmodel.py" "$S" "$B2" "$R" "$N" "$T" "$map/site$B2.inp"

# Compares the result files of run directories $1 and $2; prints what
# differs.
vergelijk() {
  cmp -s <(sed 2d "$1/site.WNH") <(sed 2d "$2/site.WNH") || echo "site.WNH"
  cmp -s <(sed '1s/.\{20\}$//' "$1/site.rst") <(sed '1s/.\{20\}$//' "$2/site.rst") || echo "site.rst"
  cmp -s "$1/site.rai" "$2/site.rai" || echo "site.rai"
}

# One run: build $1 (nieuw or oud), threads $2, buildings $3. Keeps the
# fastest wall time in tijd[$1,$2,$3] and checks the result files against
# the first run of the site.
declare -A tijd laatst
verschil=0
draai() {
  local d="$map/run" sleutel="$1,$2,$3"
  rm -rf "$d"
  mkdir -p "$d"
  cp "$map/site$3.inp" "$d/site.inp"
  local draden=""
  [ "$2" = 1 ] && draden="OMP_NUM_THREADS=1"
  local start eind
  start=$(date +%s%N)
  if ! (cd "$d" && env $draden "${prog[$1]}" site.inp > console.txt 2>&1); then
    echo "$1 build, $2 threads, $3 buildings: exit code not 0" >&2
    tail -20 "$d/console.txt" >&2
    exit 1
  fi
  eind=$(date +%s%N)
  local t
  t=$(reken "$((eind - start)) / 1e9")
  laatst[$sleutel]=$t
  if [ -z "${tijd[$sleutel]:-}" ] || [ "$(reken "$t < ${tijd[$sleutel]}")" = 1 ]; then tijd[$sleutel]=$t; fi
  if [ ! -d "$map/eerste$3" ]; then
    mv "$d" "$map/eerste$3"
    return
  fi
  for f in $(vergelijk "$map/eerste$3" "$d"); do
    echo "$f of $1 build, $2 threads, $3 buildings differs from the first run" >&2
    verschil=1
  done
}

builds=(nieuw)
[ -n "$ref" ] && builds+=(oud)
declare -A rondes
for ((k = 1; k <= K; k++)); do
  for b in "${builds[@]}"; do
    draai "$b" 1 "$B"
    draai "$b" "$T" "$B"
    rondes[$b]+=" $(reken "${laatst[$b,1,$B]} / ${laatst[$b,$T,$B]}")"
    [ -n "$B2" ] && draai "$b" 1 "$B2"
  done
done

# The computed grid points of the site of $1 buildings: the records of its
# grid result file but the first.
rasterpunten() {
  local records
  records=$(grep -vc '^@RASTER' "$map/eerste$1/site.rst" || true)
  echo $((records - 1))
}
# Source-point pairs: every source with every receiver height and every
# computed grid point.
paren() { echo $((S * (2 * R + $(rasterpunten "$1")))); }
us() { reken "${tijd[$1,$2,$3]} * 1000000 / $(paren "$3")"; }
deel() { reken "$1 / $2"; }
declare -A naam=([nieuw]="this build" [oud]="reference")

printf "site: %d sources, %d buildings, %d receivers x 2 heights, %d grid points computed; load %s\n" \
  "$S" "$B" "$R" "$(rasterpunten "$B")" "$(cut -d' ' -f1-3 /proc/loadavg)"
for b in "${builds[@]}"; do
  for t in 1 "$T"; do
    printf "%-10s threads %3d: %9.3f s  %9.3f us per source-point pair\n" "${naam[$b]}" "$t" "${tijd[$b,$t,$B]}" "$(us "$b" "$t" "$B")"
  done
  printf "%-10s speed-up on %d threads: %.2f\n" "${naam[$b]}" "$T" "$(deel "${tijd[$b,1,$B]}" "${tijd[$b,$T,$B]}")"
  # shellcheck disable=SC2086
  printf "%-10s speed-up of each round: median %s\n" "${naam[$b]}" \
    "$(printf '%s\n' ${rondes[$b]} | sort -g | awk -f "$hier/mediaan.awk")"
done
if [ -n "$ref" ]; then
  for t in 1 "$T"; do
    printf "this build against the reference, %3d threads: %.2f times faster\n" "$t" \
      "$(deel "${tijd[oud,$t,$B]}" "${tijd[nieuw,$t,$B]}")"
  done
fi
if [ -n "$B2" ]; then
  for b in "${builds[@]}"; do
    printf "%-10s 1 thread, %d buildings: %9.3f us per pair; %d buildings: %9.3f us per pair; ratio %.2f\n" "${naam[$b]}" \
      "$B" "$(us "$b" 1 "$B")" "$B2" "$(us "$b" 1 "$B2")" "$(deel "$(us "$b" 1 "$B2")" "$(us "$b" 1 "$B")")"
  done
fi
if [ -n "$plafond" ]; then
  "$hier/plafond.sh" -r "$K" "$T" "$map/site$B.inp" env OMP_NUM_THREADS=1 "${prog[nieuw]}"
fi
exit "$verschil"
