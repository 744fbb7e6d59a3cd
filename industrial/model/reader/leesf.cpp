/*
 * Reads one reflection record into row s of `ktrc`, addressed by the spectrum number in the record
 * instead of by a running counter.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

// REFLEKTIE: the reflection of spectrum s in percent per octave band.
void leesf() {
  using namespace gkn_wri_mod;
  industrie::GeenKenmerk();
  industrie::Veldlezer v(record.sv());
  const std::int32_t s = v.I(1, 4);
  std::int32_t p[9];
  std::int32_t som = 0;
  for (int k = 0; k < 9; ++k) {
    p[k] = v.I(13 + 4 * k, 4);
    som += p[k];
  }
  if (industrie::Leesfout(v)) return;
  if (s <= 0) return;
  if (s > 2000) {
    process_err(2, 2701, s);
    return;
  }
  // Bands are stored as they are checked: if band 5 is refused, bands 1 to 4 are already in
  // `ktrc`.
  for (int k = 1; k <= 9; ++k) {
    if (p[k - 1] < 0 || p[k - 1] > 100) {
      process_err(2, 2702, s, p[k - 1]);
      return;
    }
    ktrc[s][k] = p[k - 1];
  }
  ltrc[s] = true;
  // No band is below 0 here, so a sum above 0 means that at least one band reflects.
  if (som > 0) ltr2[s] = true;
}
