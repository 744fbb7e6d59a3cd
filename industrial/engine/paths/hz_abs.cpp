#include <new>
#include <utility>
#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/engine/paths/padeinde.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/prep/checks/gebied_waarde.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

enum class Merk { geen, in, uit };

// One entry of the boundary list as the pairing of areas sees it.
struct Item {
  std::int32_t gebied = 0;
  std::int32_t soort = 0;
  Merk merk = Merk::geen;
  bool klaar = false;
};

using Items = std::vector<Item>;

// An area entered at one point (the source, or a crossing), with the item
// where the path leaves it (0 when it does not).
struct Ingang {
  std::int32_t gebied = 0;
  int uit = 0;
};

using Ingangen = std::vector<Ingang>;

float Afst(int k) { return dynar_mod::dstn[k].afst; }

// The working list: every crossing of an absorption area in that area. False
// when there is no memory for it.
bool MaakItems(Items& items) {
  const int n = indus_mod::nhz;
  try {
    items.assign(static_cast<std::size_t>(n) + 1, Item{});
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    return false;
  }
  for (int k = 1; k <= n; ++k) {
    const auto& g = dynar_mod::dstn[k];
    items[static_cast<std::size_t>(k)].soort = g.tiepe;
    if (g.tiepe == kGrensAbsorptie) items[static_cast<std::size_t>(k)].gebied = dynar_mod::agb[g.nr_bd].nrket;
  }
  return true;
}

// The first item after j of the area marked `merk` and not yet done; 0 none.
int Volgende(Items& items, int j, std::int32_t gebied, Merk merk) {
  for (int m = j + 1; m <= indus_mod::nhz; ++m) {
    const auto& it = items[static_cast<std::size_t>(m)];
    if (!it.klaar && it.gebied == gebied && (merk == Merk::geen || it.merk == merk)) return m;
  }
  return 0;
}

// The areas the path starts in, in number order: the area the model check
// found for the source (the first that holds it) when the source lies clear
// of every outline and no later area holds it; else, and wherever the source
// lies near an outline whether or not the check found an area there, the
// areas that hold the path just beyond the source. False when there is no
// memory for them.
bool BronGebieden(int ipad, float d, Ingangen& bron) {
  const auto& w = indus_mod::wpi;
  const int iagb = gkn_wri_mod::bronn[w.ibron].iagb;
  const bool beslist = PadBeslist(Gebiedsoort::absorptie, true);
  bron.clear();
  if (iagb <= 0 && !beslist) return true;
  try {
    const bool eenGebied = !beslist && !NogEenGebied(Gebiedsoort::absorptie, iagb, true);
    const std::vector<int> gebieden =
        eenGebied ? std::vector<int>{iagb} : GebiedenOpPad(Gebiedsoort::absorptie, ipad, true, Eindstuk(true, d));
    for (int g : gebieden) bron.push_back({g, 0});
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    return false;
  }
  return true;
}

// Pass 1: from the source, each area the path starts in and each crossing
// into an area is paired with the next crossing of the same area's outline,
// which leaves it.
void Koppel(Items& items, Ingangen& bron) {
  for (auto& b : bron) {
    b.uit = Volgende(items, 0, b.gebied, Merk::geen);
    if (b.uit > 0) {
      items[static_cast<std::size_t>(b.uit)].merk = Merk::uit;
      items[static_cast<std::size_t>(b.uit)].klaar = true;
    }
  }
  for (int j = 1; j < indus_mod::nhz; ++j) {
    auto& it = items[static_cast<std::size_t>(j)];
    if (it.gebied == 0 || it.klaar) continue;
    it.merk = Merk::in;
    it.klaar = true;
    if (int m = Volgende(items, j, it.gebied, Merk::geen); m > 0) {
      items[static_cast<std::size_t>(m)].merk = Merk::uit;
      items[static_cast<std::size_t>(m)].klaar = true;
    }
  }
}

// The out crossing of the area entered at item j, marked done; 0 none.
int NeemUit(Items& items, int j) {
  const int m = Volgende(items, j, items[static_cast<std::size_t>(j)].gebied, Merk::uit);
  if (m > 0) items[static_cast<std::size_t>(m)].klaar = true;
  return m;
}

// Whether every node of area a's outline lies in area b, on its outline or
// inside.
bool LigtBinnen(int a, int b) {
  std::vector<Lijnstukken> omtrekA, omtrekB;
  LijstUitPolygon(gkn_wri_mod::polygon_agb, a, dynar_mod::agb, dynar_mod::lagb, omtrekA);
  LijstUitPolygon(gkn_wri_mod::polygon_agb, b, dynar_mod::agb, dynar_mod::lagb, omtrekB);
  for (const auto& l : omtrekA) {
    for (int k : {l.k1, l.k2}) {
      int ires = 0, knp = 0, iobj = 0;
      tst_pt(knoop_x(k), knoop_y(k), omtrekB, static_cast<int>(omtrekB.size()), ires, knp, iobj, ind_eps);
      if (ires < 1) return false;
    }
  }
  return true;
}

// Where the path leaves an area it has entered; beyond the point when never.
float AfstUit(const Ingang& b) { return b.uit > 0 ? Afst(b.uit) : -1.0f; }

// Whether area b overrides area a, both entered at one point (the source or
// a crossing): b when the path leaves it first; where it leaves neither, or
// both at one point, the area whose outline lies inside the other's; else the
// area listed later.
bool Overheerst(const Ingang& b, const Ingang& a) {
  if (const int v = Trekenhulp::IVGLG(AfstUit(b), AfstUit(a), ind_eps); v != 0) return v > 0;
  const bool bBinnenA = LigtBinnen(b.gebied, a.gebied);
  if (bBinnenA != LigtBinnen(a.gebied, b.gebied)) return bBinnenA;
  return b.gebied > a.gebied;
}

// The areas the path starts in ordered as areas entered at one point: each
// overrides those before it.
void OrdenBronGebieden(Ingangen& bron) {
  for (std::size_t i = 1; i < bron.size(); ++i)
    for (std::size_t j = i; j > 0 && Overheerst(bron[j - 1], bron[j]); --j) std::swap(bron[j - 1], bron[j]);
}

// Pass 2: of two areas entered at one point, the one that overrides the other
// (Overheerst) is entered last. Entry 0 stays the source's end.
void OrdenGelijkeIngangen(Items& items) {
  for (auto& it : items) it.klaar = false;
  auto& dstn = dynar_mod::dstn;
  for (int j = 1; j <= indus_mod::nhz; ++j) {
    auto& ij = items[static_cast<std::size_t>(j)];
    if (ij.soort != kGrensAbsorptie || ij.merk != Merk::in || ij.klaar) continue;
    ij.klaar = true;
    for (int m = j + 1; m <= indus_mod::nhz; ++m) {
      auto& im = items[static_cast<std::size_t>(m)];
      if (im.soort != kGrensAbsorptie || im.klaar) continue;
      if (im.merk == Merk::uit) break;
      if (im.merk != Merk::in || Trekenhulp::IVGLG(Afst(m), Afst(j), ind_eps) != 0) continue;
      im.klaar = true;
      const int p = NeemUit(items, j);
      const int q = NeemUit(items, m);
      if (Overheerst({ij.gebied, p}, {im.gebied, q})) {
        std::swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(m)]);
        std::swap(dstn[j], dstn[m]);
      }
    }
  }
}

// Pass 3: each area's fraction from its in crossing, or from the source, up to
// its out crossing; an area entered later holds within its own stretch.
void FractiesLangsPad(const Items& items, const Ingangen& bron) {
  auto& dstn = dynar_mod::dstn;
  for (const auto& b : bron) {
    dstn[0].abs = AgbFractie(b.gebied);
    for (int m = 1; m <= indus_mod::nhz && m != b.uit; ++m) dstn[m].abs = dstn[0].abs;
  }
  for (int k = 1; k < indus_mod::nhz; ++k) {
    const auto& it = items[static_cast<std::size_t>(k)];
    if (it.soort != kGrensAbsorptie || it.merk != Merk::in) continue;
    dstn[k].abs = Fractie(dynar_mod::agb[dstn[k].nr_bd]);
    for (int m = k + 1; m <= indus_mod::nhz; ++m) {
      const auto& im = items[static_cast<std::size_t>(m)];
      if (im.soort == kGrensAbsorptie && im.gebied == it.gebied && im.merk == Merk::uit) break;
      dstn[m].abs = dstn[k].abs;
    }
  }
}

}  // namespace

void hz_abs(int ipad, float d) {
  const auto& w = indus_mod::wpi;
  auto& dstn = dynar_mod::dstn;
  industrie::Afst_hz bron;
  bron.afst = d;
  bron.hgt = w.zb - w.hb;
  bron.abs = gkn_wri_mod::bronn[w.ibron].bodabs;
  bron.tiepe = kGrensPadeinde;
  dstn[0] = bron;
  for (int k = 1; k < indus_mod::nhz; ++k) dstn[k].abs = gkn_wri_mod::var.bodabs;
  if (gkn_wri_mod::ntalag <= 0) return;
  thread_local Items items;
  thread_local Ingangen bij;
  if (!MaakItems(items) || !BronGebieden(ipad, d, bij)) return;
  // A source whose path starts in no area has the ground of the model.
  if (bij.empty()) dstn[0].abs = gkn_wri_mod::var.bodabs;
  Koppel(items, bij);
  OrdenBronGebieden(bij);
  OrdenGelijkeIngangen(items);
  FractiesLangsPad(items, bij);
}
