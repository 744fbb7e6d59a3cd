#pragma once
// A real in the free (list-directed) form of the industrial core's text
// lines, in its default width: a single in 15 characters with 7 significant
// digits (exponent of two digits), a double in 24 with 15 (exponent of three).
// Values from 0.1 up to 10^digits are written without exponent, followed by
// the blanks an exponent would take; all others, zero included, with one.
#include <string>

std::string vrij_reeel(float waarde);
std::string vrij_reeel(double waarde);
