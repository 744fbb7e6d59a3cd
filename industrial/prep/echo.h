#pragma once
// The input echo into the listing file.

// The opening block of the listing: page header, program name, version, and
// the date and time of the run. Written once, before the input is read.
void echo_0();
