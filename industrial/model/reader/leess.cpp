#include <algorithm>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

namespace {

constexpr std::int32_t kBlokcode = 7;
constexpr int kEersteHoogte = 48;
constexpr int kHoogteVeld = 5;
// A screen of this type gets the factors fvar of 1.
constexpr std::int32_t kTypeMetFactor = 3;

// The screen height per screen-height variant; a blank field means that the
// screen is absent in that variant.
bool LeesHoogten(industrie::Veldlezer& v, industrie::Reeks<float, 1, 5>& hvar) {
  for (int k = 1; k <= 5; ++k) {
    const int kolom = kEersteHoogte + kHoogteVeld * (k - 1);
    hvar[k] = v.Leeg(kolom, kHoogteVeld) ? industrie::kGeenWaarde : v.F(kolom, kHoogteVeld);
    if (industrie::Leesfout(v)) return false;
    // The echo shows a height at or below kGeenWaarde as an absent screen.
    if (hvar[k] > industrie::kGeenWaarde && !industrie::AfdrukbaarOfMeld(hvar[k], industrie::kVeldEchoSchermhoogte))
      return false;
  }
  return true;
}

}  // namespace

// SCHERMEN: a polyline of up to six nodes, one entry per segment.
void leess() {
  using namespace gkn_wri_mod;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  const std::int32_t irfl1 = v.I(37, 4);
  const std::int32_t irfl2 = v.I(41, 4);
  const std::int32_t type = v.I(46, 1);
  v.F(73, 6);
  v.F(79, 6);
  if (industrie::Leesfout(v)) return;
  if (!industrie::LijnKnopen(lijst, 2301, 2302)) return;
  industrie::MeldKenmerkMist(kenmerk);
  industrie::VoorElkSegment(lijst, ntals, ntsch, kBlokcode, [&](std::int32_t i, std::int32_t k1, std::int32_t k2) {
    Schermen& s = sch[i];
    s = Schermen{};
    s.knp[1] = k1;
    s.knp[2] = k2;
    s.itype = std::max(type, 0);
    if (!industrie::MerkReflectie(irfl1, 2304, i)) return false;
    s.irfl[1] = irfl1;
    if (!industrie::MerkReflectie(irfl2, 2304, i)) return false;
    s.irfl[2] = irfl2;
    industrie::Veldlezer hoogten(record.sv());
    if (!LeesHoogten(hoogten, s.hvar)) return false;
    const float factor = s.itype == kTypeMetFactor ? 1.0f : 0.0f;
    s.fvar[1] = factor;
    s.fvar[2] = factor;
    lsch[i] = actief;
    s.kenmerk = kenmerk;
    return true;
  });
}
