#pragma once
// What the checks of the model share: whether a node number names a node
// that the input defined, and reports about one object, which carry its
// identifier.
#include <cstdint>
#include <optional>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"

// Node use codes (`cord.itype`): the kind of object that refers to a node;
// a node that no active object uses keeps 0.
enum Knoopcode : std::int32_t {
  kCodeGebouw = 5,
  kCodeTank = 6,
  kCodeScherm = 7,
  kCodeBodemlijn = 8,
  kCodeVegetatie = 9,
  kCodeTerrein = 10,
  kCodeWijk = 11,
  kCodeAbsorptie = 12,
  kCodeBebouwing = 13,
  kCodeKader = 18,
  kCodeBron = 19,
  kCodeRaster = 22,
  kCodeWaarneempunt = 23,
};

// 1 <= k <= ntknp and a COORDINATEN record gave the node. Any other number
// is never used as an index.
inline bool Gedefinieerd(std::int32_t k) {
  using namespace gkn_wri_mod;
  return k >= 1 && k <= ntknp && k <= cord.Boven() && cord[k].ldef;
}

// Message `nr` about the object with this identifier: process_err blanks
// the identifier after each report, so it is set before each one.
inline void MeldObject(int type, int nr, const industrie::Tekst<10>& kenmerk, std::optional<int> i1 = std::nullopt,
                       std::optional<int> i2 = std::nullopt) {
  gkn_wri_mod::id_wnh = kenmerk;
  process_err(type, nr, i1, i2);
}

// A message about no single object: a blank identifier.
inline void MeldAlgemeen(int type, int nr) { MeldObject(type, nr, gkn_wri_mod::bl_wnh); }

// The node's height above its ground level; 0 for a node that was not
// defined.
inline float HoogteBovenMaaiveld(std::int32_t k) {
  if (!Gedefinieerd(k)) return 0.0f;
  return gkn_wri_mod::cord[k].z - gkn_wri_mod::cord[k].zmv;
}
