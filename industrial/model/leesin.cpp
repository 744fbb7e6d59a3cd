/*
 * Loads the model input in stages: a counting scan sizes the tables, one pass then stores the
 * nodes, and a last pass hands the other records to the reader of their block. Each stage leaves
 * its outcome in the shared error flag, which is tested before the next pass starts.
 */
#include <cstdint>

#include "industrial/model/dynar_mod.h"
#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/invoer.h"
#include "industrial/model/invoerbestand.h"
#include "industrial/model/process_err.h"

namespace {

using namespace gkn_wri_mod;

// The reader of each block by its index; VERSIE and COORDINATEN records are
// passed over by the block pass.
using Lezer = void (*)();
// Indexed by block number, so the order must follow the block constants; a null entry makes
// Blokpass skip the record.
constexpr Lezer kLezers[kEnd] = {
    nullptr, nullptr, leesg,  leestk, leess,  leesb,  leesvg,    leestr, leeswk, leesag, leesbb,
    leesf,   leesld,  leesk,  leesbr, leesbt, leesmc, leesmobbr, leesrs, leesw,  leesv_ind};

void Meld(std::int32_t nummer) { process_err(1, nummer, std::nullopt, icc); }

void ZetStartwaarden() {
  if (ntdb > 0) btst[0] = B_toestand{};
  // Node numbers may have gaps: records 1 and 5 give ntknp 5, and 2 to 4 must read as undefined.
  for (std::int32_t i = 0; i <= ntknp; ++i) cord[i].ldef = false;
  cord[0] = Coordn{};
}

// Every node record, before any object that refers to a node is read.
bool Knooppass() {
  ltext();
  if (swits.lfout) return false;
  std::int32_t blok = kCoordinaten;
  bool sleutel = false;
  while (industrie::VolgendRecord(blok, sleutel)) {
    if (sleutel) continue;
    if (blok == kOnleesbaar) {
      Meld(1003);
      return false;
    }
    if (blok != kCoordinaten) continue;
    leesx();
    if (swits.lfout) return false;
  }
  return true;
}

void Blokpass() {
  ltext();
  if (swits.lfout) return;
  std::int32_t blok = kCoordinaten;
  bool sleutel = false;
  while (industrie::VolgendRecord(blok, sleutel)) {
    if (sleutel) continue;
    if (blok == kBlanko || blok == kOnleesbaar) {
      Meld(blok == kBlanko ? 1005 : 1003);
      return;
    }
    if (kLezers[blok] == nullptr) continue;
    kLezers[blok]();
    if (swits.lfout) return;
  }
}

}  // namespace

void leesin() {
  invoerscan();
  allocate_invoer_arrays();
  dynar_mod::allocate_dyn_arrays();
  // Tested before ZetStartwaarden, which writes into the tables just allocated.
  if (swits.lfout) {
    ltext();
    return;
  }
  ZetStartwaarden();
  if (Knooppass()) Blokpass();
}
