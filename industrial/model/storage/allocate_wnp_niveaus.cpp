#include <algorithm>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"

namespace gkn_wri_mod {

namespace {

// The compact heights of a receiver: the heights above 0 it was given.
int Hoogteposities(const Waarnp& w) {
  int n = 0;
  for (float h : w.hgt)
    if (h > 0.0f) ++n;
  return n;
}

}  // namespace

// A receiver's slots follow what the model uses, not the largest model a
// receiver could be part of: 80,000 receivers with two heights and one
// variant take 77 MB instead of 1.9 GB.
void allocate_wnp_niveaus() {
  if (!wnp.Bestaat()) return;
  int hoogten = 1;
  for (std::int32_t i = 1; i <= ntalw; ++i) hoogten = std::max(hoogten, Hoogteposities(wnp[i]));
  const int varianten = std::clamp<int>(var.nvar, 1, WnpNiveaus::kVarianten);
  for (std::int32_t i = 1; i <= ntalw; ++i) {
    if (!wnp[i].niv.Maak(varianten, hoogten)) {
      process_err(5, 5010);
      return;
    }
  }
}

}  // namespace gkn_wri_mod
