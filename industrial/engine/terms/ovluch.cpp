/*
 * Multiplies each band's coefficient by the path length in space and rounds once, to single
 * precision; 0.005 dB per metre over 200 m gives 1 dB.
 */
#include "industrial/engine/terms/ovluch.h"

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"

industrie::Spectrum9 luchtdemping_pad(const industrie::Reeks<double, 1, 9>& alu, float r) {
  industrie::Spectrum9 d;
  for (int k = 1; k <= 9; ++k) d[k] = static_cast<float>(alu[k] * static_cast<double>(r));
  return d;
}

void ovluch() { indus_mod::ovd.dlucht = luchtdemping_pad(gkn_wri_mod::alu, indus_mod::wpi.dwerk); }
