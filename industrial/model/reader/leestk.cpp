/*
 * Reads one record into one tank entry: a centre node and a diameter. The checks run before the
 * count goes up, so a refused record takes no place in the table.
 */
#include <cmath>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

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
  // The sign is dropped both here and when storing: -12.5 is tested and kept as 12.5.
  if (!industrie::AfdrukbaarOfMeld(std::fabs(diameter), industrie::kVeldEchoDiameter)) return;
  if (!industrie::EnkeleKnoop(knoop, 2251, 2252)) return;
  if (industrie::Vol(ntalt, nttnk, kBlokcode)) return;
  industrie::MeldKenmerkMist(kenmerk);
  ++ntalt;
  Tanks& t = tank[ntalt];
  t = Tanks{};
  t.knp = knoop;
  t.diam = std::fabs(diameter);
  ltnk[ntalt] = actief;
  t.kenmerk = kenmerk;
}
