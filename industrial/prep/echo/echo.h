#pragma once
// The input echo into the listing file.
#include "industrial/model/tables/objectrecords.h"

// The opening block of the listing: page header, program name, version, and
// the date and time of the run. Written once, before the input is read.
void echo_0();

// The general data of the run and one table per kind of model data, after
// the checks and preparations; only on a model without errors, in a
// single-threaded run. It reads the model and changes nothing but the
// listing file and its page counters.
void echo();

// The tables of sources with their sub-source powers, macro sources,
// operating states and receivers, called by echo.
void echo_br();
void echo_13();
void echo_bt();
void echo_wp();

// The total power of a sub-source: the energy sum of its bands above -99 dB
// in single precision, 0 when no band counts.
float Totaalvermogen(const industrie::Spectrum9& lw);
