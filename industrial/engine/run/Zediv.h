#pragma once
// The run of the industrial core from its command line to its end: start-up,
// command line and files, title lines and version check, the receiver result
// file's header, reading, checking and calculation, and the closing stage with
// the message section. Returns the process exit code: 0 for a run without an
// error, 1 when an error stopped the run, 2 for a fault on the command line or
// an input file that is missing or cannot be opened.
#include <span>
#include <string>

int Zediv(std::span<const std::string> argumenten);
