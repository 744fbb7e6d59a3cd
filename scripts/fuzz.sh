#!/bin/sh
# Coverage-guided fuzzing of the two cores with libFuzzer from the
# distribution's clang: the traffic core's reading and preparation, the
# industrial core's whole run with its calculation:
#
#   ./scripts/fuzz.sh [seconds] [workers per core]     (default 3600 and 2)
#
# Both cores run at the same time, seeded from the model files in
# tests/fixtures and examples/ with a dictionary of their block keywords
# (tests/fuzz/*.dict). What they find lands in fuzz-out/<core>/ as crash-*,
# timeout-*, oom-* or leak-*; the log is fuzz-out/<core>/log. A found input
# becomes a fixture: copy it to tests/fixtures/<verkeer|industrie>/fuzz/ with
# the core's extension (.inv, .inp) and fix the fault: the short fuzz test of
# the sanitizer build runs every fixture as a seed, so it keeps it fixed. The
# corpus grows in fuzz-out/<core>/corpus and is used again by the next run.
set -eu
cd "$(dirname "$0")/.."
seconden=${1:-3600}
werkers=${2:-2}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

if ! command -v clang++ >/dev/null 2>&1 ||
   ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1; then
  echo "fuzz.sh: clang with libFuzzer is needed; installing the distribution's clang" >&2
  if [ "$(id -u)" = 0 ]; then apt-get install -y clang; else sudo apt-get install -y clang; fi
fi

CXX=clang++ cmake -S . -B build-fuzz -DGALMKERN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_verkeer fuzz_industrie

fuzz() {
  naam=$1
  extensie=$2
  # Absolute paths: the target works in a folder of its own.
  uit=$(pwd)/fuzz-out/$naam
  mkdir -p "$uit/corpus" "$uit/zaden" "$uit/tmp"
  find tests/fixtures examples -type f -iname "*$extensie" -exec cp {} "$uit/zaden/" \;
  # Large allocations that the readers ask for and handle are no finding.
  TMPDIR=$uit/tmp ASAN_OPTIONS=allocator_may_return_null=1 \
    "build-fuzz/tests/fuzz_$naam" -dict="$(pwd)/tests/fuzz/$naam.dict" -max_total_time="$seconden" \
    -fork="$werkers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=20 -rss_limit_mb=4096 \
    -close_fd_mask=1 -artifact_prefix="$uit/" "$uit/corpus" "$uit/zaden" >"$uit/log" 2>&1 || true
  rm -rf "$uit/tmp"
  echo "$naam: $(grep -o '#[0-9]*' "$uit/log" | tail -n 1 | tr -d '#') inputs," \
    "$(find "$uit" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' -o -maxdepth 1 -name 'leak-*' | wc -l) findings (see $uit/)"
}

fuzz verkeer .inv &
fuzz industrie .inp &
wait
