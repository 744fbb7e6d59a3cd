#pragma once
// A stop asked from outside (SIGINT, SIGTERM): the signal only sets a flag;
// the loops and the stages look at it as they look at the error flag, and
// the run ends through its orderly close with a message that it was stopped.
#include <string>

// Catches SIGINT and SIGTERM for the rest of the process.
void vang_stopsignalen();

// A stop signal has come. Safe on any thread.
bool stop_gevraagd();

// Reports, once per run, that the run was stopped (message 5020 in the
// message section, a line on the console); its error flag ends the run with
// exit code 1. Called on the main thread, outside the parallel regions.
void meld_stop();

// The stop of the run that ended is forgotten, with its report: the next
// run in the process starts without one.
void vergeet_stop();

// Message number of a run stopped by a signal.
inline constexpr int kMeldGestopt = 5020;
