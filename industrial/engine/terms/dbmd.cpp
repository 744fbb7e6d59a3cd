/*
 * The middle region counts only where dp exceeds thirty times the summed heights; heights
 * totalling 5 over 300 m give q = 0.5, so -1.5 dB in bands 1 and 2.
 */
#include "industrial/engine/terms/bodemdemping.h"

void dbmd(float hs, float hr, float dp, float dm, float gm, industrie::Spectrum9& a) {
  a = {};
  const float bereik = 30.0f * (hs + hr);
  if (dm <= 0.0f || bereik >= dp) return;
  const float q = 1.0f - bereik / dp;
  for (int k = 1; k <= 2; ++k) a[k] = -3.0f * q;
  for (int k = 3; k <= 9; ++k) a[k] = -3.0f * q * (1.0f - gm);
}
