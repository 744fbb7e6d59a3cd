#pragma once
// The end of every run of the industrial core: every module's tables, files
// and values back at their state before the first run of the process, on the
// main thread and on every thread of the parallel loops, so that the next run
// in the same process is a whole run with the files of a first run.
void herstel_run();
