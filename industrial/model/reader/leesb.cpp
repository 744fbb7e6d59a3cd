/*
 * Reads one ground-line record and stores each stretch between neighbouring nodes as its own entry
 * in `bod`, with the same line type and mark.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

// BODEMLIJNEN: a polyline of ground-line segments with their line type.
void leesb() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 8;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  const std::int32_t type = v.I(37, 4);
  if (industrie::Leesfout(v)) return;
  if (!industrie::LijnKnopen(lijst, 2351, 2352)) return;
  industrie::VoorElkSegment(lijst, ntalb, ntbod, kBlokcode, [&](std::int32_t i, std::int32_t k1, std::int32_t k2) {
    Bdlijnen& b = bod[i];
    b = Bdlijnen{};
    b.knp[1] = k1;
    b.knp[2] = k2;
    b.itype = type;
    // This runs per segment, so a blank mark on a line of three nodes can be reported twice.
    industrie::MeldKenmerkMist(kenmerk);
    lbod[i] = actief;
    b.kenmerk = kenmerk;
    return true;
  });
}
