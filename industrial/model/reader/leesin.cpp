#include <cstdint>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"

namespace {

using namespace gkn_wri_mod;

// The reader of each block by its index; VERSIE and COORDINATEN records are
// passed over by the block pass.
using Lezer = void (*)();
constexpr Lezer kLezers[kEnd] = {
    nullptr, nullptr, leesg,  leestk, leess,  leesb,  leesvg,    leestr, leeswk, leesag, leesbb,
    leesf,   leesld,  leesk,  leesbr, leesbt, leesmc, leesmobbr, leesrs, leesw,  leesv_ind};

void ZetStartwaarden() {
  if (ntdb > 0) btst[0] = B_toestand{};
  for (std::int32_t i = 0; i <= ntknp; ++i) cord[i].ldef = false;
  cord[0] = Coordn{};
}

// Every node record, before any object that refers to a node is read.
bool Knooppass() {
  return industrie::LeesPass(false, [](std::int32_t blok) {
    if (blok != kCoordinaten) return true;
    leesx();
    return !swits.lfout;
  });
}

void Blokpass() {
  industrie::LeesPass(true, [](std::int32_t blok) {
    if (kLezers[blok] == nullptr) return true;
    kLezers[blok]();
    return !swits.lfout;
  });
}

}  // namespace

void leesin() {
  invoerscan();
  allocate_invoer_arrays();
  dynar_mod::allocate_dyn_arrays();
  if (swits.lfout) {
    ltext();
    return;
  }
  ZetStartwaarden();
  if (Knooppass()) Blokpass();
}
