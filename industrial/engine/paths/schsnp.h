#pragma once
// The crossing list of path ipad: every edge of a screen, building (facades
// and ridge), tank, residential-area facade or built-up-area facade that the
// path crosses in plan view, with its heights, sorted by the distance from
// the source along the unfolded path; n and indus_mod::nps the number found.
// More than indus_mod::ntpss crossings: message 2526 and swits_wnp_err set.
#include "industrial/model/tables/indus_mod.h"

void schsnp(int ipad, int& n, indus_mod::Schermlijst& snp);

// The mean ground height over 5 m on the lower side of screen `scherm`,
// crossed at (x, y). Mode 's' for a screen read from the input, 'b' for one
// generated from a ground line, whose height at the crossing is hdef.
void mv_hgt1(char mode, double x, double y, int scherm, float hdef, float& hgem);
