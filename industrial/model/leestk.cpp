/*
 * Turns one tank record into the next entry of the tank table and sets its active flag at the same
 * index in ltnk. The checks that can reject a record come before the count rises, so a rejected
 * one adds no entry.
 */
#include <cmath>

#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/invoer.h"
#include "industrial/model/leeshulp.h"
#include "industrial/model/process_err.h"

// TANKS: the centre node and the diameter of a tank or silo.
void leestk() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 6;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const std::int32_t knoop = v.I(1, 6);
  const float diameter = v.F(13, 6);
  if (industrie::Leesfout(v)) return;
  if (knoop <= 0) {
    process_err(2, 2251, std::nullopt, icc);
    return;
  }
  if (knoop > ntknp) {
    process_err(2, 2252, std::nullopt, knoop);
    return;
  }
  if (industrie::Vol(ntalt, nttnk, kBlokcode)) return;
  industrie::MeldKenmerkMist(kenmerk);
  ++ntalt;
  Tanks& t = tank[ntalt];
  t = Tanks{};
  t.knp = knoop;
  // The sign is dropped: a diameter of -12.5 is stored as 12.5.
  t.diam = std::fabs(diameter);
  ltnk[ntalt] = actief;
  t.kenmerk = kenmerk;
}
