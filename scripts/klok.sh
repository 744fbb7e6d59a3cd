# Sourced by the benchmark scripts. `klok NAME` sets NAME to the shell's own
# clock in microseconds. Taken around a run, it times the run alone: a
# `date` started before and after it adds the start of two processes, a few
# milliseconds that a short run on many threads counts as its own. (The
# separator of EPOCHREALTIME follows the locale.)
klok() { printf -v "$1" '%s' "${EPOCHREALTIME/[.,]/}"; }
