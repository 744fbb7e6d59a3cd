#pragma once
// The common steps of the growth routines of dynar_mod.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "industrial/model/messages/process_err.h"
#include "industrial/model/tables/tabellen.h"

namespace dynar_mod::groei {

// The new upper index: the routine's rule, but at least one entry more than
// the old table; 0 when it does not fit a 32-bit count.
inline std::int64_t NieuweBoven(std::int64_t regel, std::int64_t oudeBoven) {
  const std::int64_t boven = std::max(regel, oudeBoven + 1);
  return boven > std::numeric_limits<std::int32_t>::max() ? 0 : boven;
}

inline bool Mislukt() {
  process_err(5, kMeldGeenGeheugen);
  return false;
}

// Grows `tabel` to its lower index .. the upper index of `regel`; sets the
// capacity count to the new upper index.
template <class T>
bool Groei(industrie::Tabel<T>& tabel, std::int64_t regel, std::int32_t& capaciteit) {
  if (!tabel.Bestaat()) return false;
  const std::int64_t boven = NieuweBoven(regel, tabel.Boven());
  if (boven == 0 || !tabel.Herdimensioneer(tabel.Onder(), boven)) return Mislukt();
  capaciteit = static_cast<std::int32_t>(boven);
  return true;
}

}  // namespace dynar_mod::groei
