#!/usr/bin/env bash
# Times the check stage of the industrial core on generated models of N
# buildings (scripts/industriemodel.py), one thread, no calculation, and
# prints the time per model and the ratio of the largest to the smallest.
# The run must end without a message and with exit code 0.
#
# usage: scripts/bench-controle.sh [build-dir] [N ...]   (default 5000 20000)
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$hier/../build}" && pwd)"
shift || true
aantallen=("$@")
[ ${#aantallen[@]} -eq 0 ] && aantallen=(5000 20000)
programma="$build/industrial/engine/GalmkernRiredudir"
map="$(mktemp -d)"
trap 'rm -rf "$map"' EXIT
export GALMKERN_GEEN_PAUZE=1

declare -a tijden
for n in "${aantallen[@]}"; do
  python3 "$hier/industriemodel.py" "$n" "$map/model$n.inp"
  start=$(date +%s.%N)
  (cd "$map" && "$programma" "model$n.inp" --calc=no > "uit$n.txt" 2>&1) || {
    echo "N=$n: exit code $?" >&2
    exit 1
  }
  eind=$(date +%s.%N)
  if grep -q "Foutmelding\|Waarschuwing" "$map/uit$n.txt"; then
    echo "N=$n: the run reported a message" >&2
    grep -A1 "Foutmelding\|Waarschuwing" "$map/uit$n.txt" | head -20 >&2
    exit 1
  fi
  t=$(echo "$eind - $start" | bc -l)
  tijden+=("$t")
  printf "N = %6d: %8.3f s\n" "$n" "$t"
done
if [ "${#tijden[@]}" -ge 2 ]; then
  printf "ratio %d / %d: %.2f\n" "${aantallen[-1]}" "${aantallen[0]}" "$(echo "${tijden[-1]} / ${tijden[0]}" | bc -l)"
fi
