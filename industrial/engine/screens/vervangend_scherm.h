#pragma once
// One equivalent screen for several crossings spread along the path: its top
// where the steepest line seen from the source meets the steepest line seen
// from the point, each over the effective tops of the crossings that stand at
// or above the bent ray. Each band is at least the largest single-crossing
// value and 4.8 dB, and at most 20 dB unless a single crossing gives more.
// When no crossing reaches the bent ray, mislukt is set, dsc holds the
// largest single-crossing values and nothing is reported here.
#include <span>

#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/tables/indus_mod.h"

struct Vervangend {
  int i = 0;          // crossing (1..n) of the steepest slope seen from the source
  int j = 0;          // and of the one seen from the point
  float xm = 0.0f;    // the replacement top's distance from the source
  float n = 0.0f;     // 0.118 times its path difference
  bool mislukt = false;
  industrie::Spectrum9 dsc;
};

Vervangend vervangend_scherm(std::span<const indus_mod::Schermdata> kruisingen, const Schermpad& p);
