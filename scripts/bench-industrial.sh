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
# With -d the site is dense (rekenmodel.py --dicht: buildings joined in
# pairs, the sources and receivers in the gaps), with defaults of 30 sources,
# 300 receivers and a grid of 10 x 10.
#
# With -g K the scattered site also holds K absorption areas, K terrains and
# K districts (rekenmodel.py --gebieden: rectangles over whole cells, each
# beside another that shares its edge, every third absorption area nested in
# another), their edges away from the sources and receivers: a site of many
# areas, whose outlines every end of a path is tested against.
#
# With -e the script prints the parallel efficiency of this build (and of the
# reference build): per round, T single-threaded runs side by side, each a
# copy of the site in a directory of its own, and right after them the run on
# T threads, so both come from the same minute; the efficiency of the round
# is the mean time of a copy over T times that of the run on T threads, and
# the script prints the median of the rounds (-r). 1 means the threads do as
# well as the machine lets T independent processes do. Each round also
# times a run that only reads and checks the site (--calc=no): the part of a
# run that no thread count shortens, which a copy spends once and the run
# on T threads spends while T - 1 processors wait. With it the script prints
# the bound Amdahl's law sets: mean copy C and that part S give at most
# C / (T S + C - S), whatever the threads do.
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
# site: with -g the first run of the same build, since on a site of many
# areas some path passes within 2 cm of an outline's corner, where a build
# of before the path decided such a crossing by its sides may give another
# result.
#
# usage: scripts/bench-industrial.sh [-b build-dir] [-a reference-build-dir]
#                                    [-d | -g areas] [-S sources] [-B buildings]
#                                    [-V buildings2] [-R receivers]
#                                    [-N grid side] [-t threads] [-r runs]
#                                    [-e] [-c]
#        defaults: build, none, not dense and no areas, 100 (dense 30), 200, none,
#        1000 (dense 300), 40 (dense 10), all processors, 1
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/klok.sh
. "$hier/klok.sh"
build="$hier/../build"
ref="" S="" B=200 B2="" R="" N="" T="$(nproc)" K=1 plafond="" dicht="" gebieden="" efficientie=""
while getopts "b:a:dg:S:B:V:R:N:t:r:ec" optie; do
  case "$optie" in
    b) build="$OPTARG" ;;
    a) ref="$OPTARG" ;;
    d) dicht="--dicht" ;;
    g) gebieden="--gebieden $OPTARG" ;;
    S) S="$OPTARG" ;;
    B) B="$OPTARG" ;;
    V) B2="$OPTARG" ;;
    R) R="$OPTARG" ;;
    N) N="$OPTARG" ;;
    t) T="$OPTARG" ;;
    r) K="$OPTARG" ;;
    e) efficientie=1 ;;
    c) plafond=1 ;;
    *) sed -n '2,/^[^#]/s/^#//p' "$0" >&2; exit 2 ;;
  esac
done
if [ -n "$dicht" ]; then
  S=${S:-30} R=${R:-300} N=${N:-10}
else
  S=${S:-100} R=${R:-1000} N=${N:-40}
fi
programma() { echo "$(cd "$1" && pwd)/industrial/engine/GalmkernRiredudir"; }
declare -A prog=([nieuw]="$(programma "$build")")
[ -n "$ref" ] && prog[oud]="$(programma "$ref")"
map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
export GALMKERN_GEEN_PAUZE=1

# The value of an arithmetic expression, in awk: bc is not on every machine,
# and the test suite runs this script.
reken() { awk "BEGIN { printf \"%.9g\", $1 }"; }

# shellcheck disable=SC2086
python3 "$hier/rekenmodel.py" $dicht $gebieden "$S" "$B" "$R" "$N" "$T" "$map/site$B.inp"
# shellcheck disable=SC2086
[ -n "$B2" ] && python3 "$hier/rekenmodel.py" $dicht $gebieden "$S" "$B2" "$R" "$N" "$T" "$map/site$B2.inp"

# Compares the result files of run directories $1 and $2; prints what
# differs.
vergelijk() {
  cmp -s <(sed 2d "$1/site.WNH") <(sed 2d "$2/site.WNH") || echo "site.WNH"
  cmp -s <(sed '1s/.\{20\}$//' "$1/site.rst") <(sed '1s/.\{20\}$//' "$2/site.rst") || echo "site.rst"
  cmp -s "$1/site.rai" "$2/site.rai" || echo "site.rai"
}

# A run of build $1 (nieuw or oud) on $2 threads on the site of $3 buildings
# in directory $4, with the further arguments $5...; writes its wall time in
# seconds to $4/s.
los() {
  local d="$4" verder=("${@:5}")
  rm -rf "$d"
  mkdir -p "$d"
  cp "$map/site$3.inp" "$d/site.inp"
  local start eind
  klok start
  if ! (cd "$d" && { [ "$2" != 1 ] || export OMP_NUM_THREADS=1; } &&
        exec "${prog[$1]}" site.inp "${verder[@]}" > console.txt 2>&1); then
    echo "$1 build, $2 threads, $3 buildings: exit code not 0" >&2
    tail -20 "$d/console.txt" >&2
    return 1
  fi
  klok eind
  reken "($eind - $start) / 1e6" > "$d/s"
}

# The directory of the first run of build $1 on the site of $2 buildings:
# of either build, but with -g of the build itself (see the header).
eerste() { echo "$map/eerste${gebieden:+$1}$2"; }

# Checks the result files of the run in directory $4 (build $1, $2 threads,
# $3 buildings) against the first run of the site; the first run is kept.
toets() {
  local eerste
  eerste=$(eerste "$1" "$3")
  if [ ! -d "$eerste" ]; then
    mv "$4" "$eerste"
    return
  fi
  for f in $(vergelijk "$eerste" "$4"); do
    echo "$f of $1 build, $2 threads, $3 buildings differs from the first run" >&2
    verschil=1
  done
}

# One run: build $1, threads $2, buildings $3. Keeps the fastest wall time in
# tijd[$1,$2,$3] and the last in laatst[$1,$2,$3].
declare -A tijd laatst
verschil=0
draai() {
  local d="$map/run" sleutel="$1,$2,$3"
  los "$1" "$2" "$3" "$d" || exit 1
  local t
  t=$(cat "$d/s")
  laatst[$sleutel]=$t
  if [ -z "${tijd[$sleutel]:-}" ] || [ "$(reken "$t < ${tijd[$sleutel]}")" = 1 ]; then tijd[$sleutel]=$t; fi
  toets "$1" "$2" "$3" "$d"
}

# One round of the parallel efficiency of build $1: T single-threaded copies
# side by side, then the run on T threads, then a run that only reads and
# checks. Adds the mean time of a copy over T times that of the run on T
# threads to efficienties[$1], the reading and checking time in ms to lezen[$1] and
# the bound it sets to grenzen[$1].
declare -A efficienties lezen grenzen
ronde_efficientie() {
  local pids=() i som=0
  for ((i = 1; i <= T; i++)); do
    los "$1" 1 "$B" "$map/kopie$i" &
    pids+=($!)
  done
  for i in "${pids[@]}"; do wait "$i" || exit 1; done
  for ((i = 1; i <= T; i++)); do
    som=$(reken "$som + $(cat "$map/kopie$i/s")")
    toets "$1" 1 "$B" "$map/kopie$i"
  done
  draai "$1" "$T" "$B"
  efficienties[$1]+=" $(reken "$som / $T / ($T * ${laatst[$1,$T,$B]})")"
  los "$1" 1 "$B" "$map/lezen" --calc=no || exit 1
  local c S
  c=$(reken "$som / $T")
  S=$(cat "$map/lezen/s")
  lezen[$1]+=" $(reken "$S * 1000")"
  grenzen[$1]+=" $(reken "$c / ($T * $S + $c - $S)")"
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

if [ -n "$efficientie" ]; then
  for ((k = 1; k <= K; k++)); do
    for b in "${builds[@]}"; do ronde_efficientie "$b"; done
  done
fi

# The computed grid points of the site of $1 buildings: the records of its
# grid result file but the first.
rasterpunten() {
  local records
  records=$(grep -vc '^@RASTER' "$(eerste nieuw "$1")/site.rst" || true)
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
if [ -n "$efficientie" ]; then
  for b in "${builds[@]}"; do
    # shellcheck disable=SC2086
    printf "%-10s efficiency on %d threads against %d single-threaded copies: median %s\n" "${naam[$b]}" "$T" "$T" \
      "$(printf '%s\n' ${efficienties[$b]} | sort -g | awk -f "$hier/mediaan.awk")"
    # shellcheck disable=SC2086
    printf "%-10s reading and checking alone (--calc=no), ms: median %s\n" "${naam[$b]}" \
      "$(printf '%s\n' ${lezen[$b]} | sort -g | awk -f "$hier/mediaan.awk")"
    # shellcheck disable=SC2086
    printf "%-10s bound on that efficiency from reading and checking: median %s\n" "${naam[$b]}" \
      "$(printf '%s\n' ${grenzen[$b]} | sort -g | awk -f "$hier/mediaan.awk")"
  done
fi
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
  if [ -n "$ref" ]; then
    printf "this build against the reference,   1 thread, %d buildings: %.2f times faster\n" "$B2" \
      "$(deel "${tijd[oud,1,$B2]}" "${tijd[nieuw,1,$B2]}")"
  fi
fi
if [ -n "$plafond" ]; then
  "$hier/plafond.sh" -r "$K" "$T" "$map/site$B.inp" env OMP_NUM_THREADS=1 "${prog[nieuw]}"
fi
exit "$verschil"
