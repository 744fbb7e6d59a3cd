#!/usr/bin/env bash
# Runs the industrial core of two builds on every model of
# tests/fixtures/industrie (sub-folders included), on examples/industrie.inp
# and on a few generated sites (scripts/rekenmodel.py, square and slightly
# turned buildings), each with a thread limit of 1 and of 16 (the limit in
# the model's control record), and compares every file the runs leave: the
# result files, the listing, FOUTEN.txt, the exit code and (with one thread;
# the progress lines of many come in any order) the console output, with
# times of day and dates masked. Prints each file that differs and fails when one
# does. A model whose reference runs of 16 threads differ between themselves
# (a run that stops at an error may stop at a point that depends on the
# timing) is named on standard error and not compared.
#
# usage: scripts/vergelijk-industrial.sh [-a reference-build] [-b build] [-j jobs]
#        defaults: /work/baseline, build, 6
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
wortel="$(cd "$hier/.." && pwd)"
ref=/work/baseline build="$wortel/build" jobs=6
while getopts "a:b:j:" optie; do
  case "$optie" in
    a) ref="$OPTARG" ;;
    b) build="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    *) sed -n '2,15p' "$0" >&2; exit 2 ;;
  esac
done
export PROG_A="$(cd "$ref" && pwd)/industrial/engine/GalmkernRiredudir"
export PROG_B="$(cd "$build" && pwd)/industrial/engine/GalmkernRiredudir"
export MAP="$(mktemp -d)" WORTEL="$wortel"
trap 'rm -rf "$MAP"' EXIT
export GALMKERN_GEEN_PAUZE=1

# Generated sites: sources, buildings, receivers, grid side, turn in degrees.
sites=("20 30 40 6 0" "20 30 40 6 3" "15 60 30 5 0.5" "10 100 20 4 1")
n=0
for s in "${sites[@]}"; do
  read -r S B R N D <<< "$s"
  n=$((n + 1))
  python3 "$hier/rekenmodel.py" --draai "$D" "$S" "$B" "$R" "$N" 1 "$MAP/site$n.inp"
done

# Writes model $1 with thread limit $2 (columns 73-76 of the control record
# that follows STUURVARIABELEN) to $3.
zet_draden() {
  python3 - "$1" "$2" "$3" <<'EOF'
import sys
bron, draden, doel = sys.argv[1], int(sys.argv[2]), sys.argv[3]
regels = open(bron, "rb").read().split(b"\n")
for i, r in enumerate(regels[:-1]):
    if r.rstrip(b"\r ").upper() == b"STUURVARIABELEN":
        v = regels[i + 1]
        eind = b"\r" if v.endswith(b"\r") else b""
        v = v.rstrip(b"\r").ljust(76)
        regels[i + 1] = v[:72] + b"%4d" % draden + v[76:] + eind
        break
open(doel, "wb").write(b"\n".join(regels))
EOF
}
export -f zet_draden

# One model ($1) with one thread limit ($2); prints the differing files.
vergelijk_model() {
  local model="$1" draden="$2" naam
  naam="$(echo "${model#"$MAP"/}" | sed "s|^$WORTEL/||" | tr '/' '_')_$draden"
  for kant in a b; do
    mkdir -p "$MAP/run/$naam/$kant"
    zet_draden "$model" "$draden" "$MAP/run/$naam/$kant/model.inp"
  done
  (cd "$MAP/run/$naam/a" && "$PROG_A" model.inp > console.txt 2>&1 < /dev/null; echo $? > exit.txt)
  (cd "$MAP/run/$naam/b" && "$PROG_B" model.inp > console.txt 2>&1 < /dev/null; echo $? > exit.txt)
  local d
  d=$(verschillend "$MAP/run/$naam/a" "$MAP/run/$naam/b" "$draden")
  if [ -n "$d" ] && [ "$draden" != 1 ]; then
    # A run of many threads that stops at an error may vary with the
    # timing; a second reference run tells.
    mkdir -p "$MAP/run/$naam/a2"
    cp "$MAP/run/$naam/a/model.inp" "$MAP/run/$naam/a2/"
    (cd "$MAP/run/$naam/a2" && "$PROG_A" model.inp > console.txt 2>&1 < /dev/null; echo $? > exit.txt)
    if [ -n "$(verschillend "$MAP/run/$naam/a" "$MAP/run/$naam/a2" "$draden")" ]; then
      echo "$naam: not compared, two runs of the reference build differ (" $d ")" >&2
      d=""
    fi
  fi
  for f in $d; do echo "$naam: $f differs"; done
  rm -rf "${MAP:?}/run/$naam"
}

# The files of run directories $1 and $2 that differ (or are in one only);
# with thread limit $3 above 1 the console output is left out.
verschillend() {
  masker() { sed -E 's/[0-9]{2}:[0-9]{2}:[0-9]{2}/HH:MM:SS/g; s/[0-9]{2}-[0-9]{2}-[0-9]{4}/DD-MM-JJJJ/g' "$1"; }
  local f
  for f in $( (cd "$1" && ls; cd "$2" && ls) | sort -u); do
    [ "$f" = console.txt ] && [ "$3" != 1 ] && continue
    if [ ! -f "$1/$f" ] || [ ! -f "$2/$f" ] || ! cmp -s <(masker "$1/$f") <(masker "$2/$f"); then echo "$f"; fi
  done
}
export -f verschillend
export -f vergelijk_model

modellen=$(find "$wortel/tests/fixtures/industrie" -name '*.inp' | sort)
modellen="$modellen $wortel/examples/industrie.inp $(ls "$MAP"/site*.inp)"
aantal=$(echo $modellen | wc -w)
verschillen=$(for m in $modellen; do for t in 1 16; do echo "$m $t"; done; done |
  xargs -P "$jobs" -n 2 bash -c 'vergelijk_model "$0" "$1"')
if [ -n "$verschillen" ]; then
  echo "$verschillen"
  exit 1
fi
echo "$aantal models, thread limits 1 and 16: every file identical"
