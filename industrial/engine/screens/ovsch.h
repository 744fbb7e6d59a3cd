#pragma once
// The screen attenuation of path ipad in dB per band into indus_mod::ovd.dsch,
// from the crossings that schsnp lists into snp. One crossing counts as it is;
// several spread over a fifth of the path or more are replaced by one
// equivalent screen, others give the largest single value; both within
// 20 dB. A screen near the source and one near the point then combine up to
// 40 dB. A replacement screen that cannot be formed reports 3020 and sets
// swits_wnp_err.
#include "industrial/model/tables/indus_mod.h"

void ovsch(int ipad, indus_mod::Schermlijst& snp);

// The same from the n crossings of the list whose diffraction figures are
// worked out.
void ovsch_kruisingen(int ipad, indus_mod::Schermlijst& snp, int n);
