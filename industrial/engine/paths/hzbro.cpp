#include <algorithm>
#include <cmath>
#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/engine/paths/padeinde.h"
#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"

namespace {

using gkn_wri_mod::cord;
using industrie::Afst_hz;

// Appends an entry; false when the list is full and cannot grow.
bool Voegtoe(const Afst_hz& grens) {
  auto& nhz = indus_mod::nhz;
  if (nhz >= dynar_mod::ntphz && !dynar_mod::reallocate_afst_hz(dynar_mod::dstn, dynar_mod::ntphz)) return false;
  dynar_mod::dstn[++nhz] = grens;
  return true;
}

// The absorption areas of the path whose crossings the sides of the path
// decide (LangsHoekpunt), each once.
thread_local std::vector<int> hoekgebieden;

// How a crossing of a ground line or a district facade counts: by the node
// rule and TeltAlsGrens.
Gebiedsgrens GrensVanLijn(int ipad, const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2, double x,
                          double y, std::int32_t& knp1, std::int32_t& knp2) {
  return TeltBijKnoop(been, k1, k2, x, y, knp1, knp2) && TeltAlsGrens(ipad, been, lijn, k1, k2, x, y)
             ? Gebiedsgrens::telt
             : Gebiedsgrens::geen;
}

// A crossing of the leg with a segment, or nothing. A crossing of an
// absorption area's outline that the sides of the path decide (GrensVanGebied)
// is kept and its area noted.
bool Grens(int ipad, const PadBeen& been, const industrie::Lijnstuk& seg, int nr, int soort, Afst_hz& grens) {
  double x = 0.0, y = 0.0;
  const int k1 = seg.knp[1], k2 = seg.knp[2];
  if (!SnijdtBeen(been, seg, k1, k2, x, y)) return false;
  grens = Afst_hz{};
  const Gebiedsgrens g = soort == kGrensAbsorptie
                             ? GrensVanGebied(ipad, been, seg, k1, k2, x, y, grens.lknp1, grens.lknp2)
                             : GrensVanLijn(ipad, been, seg, k1, k2, x, y, grens.lknp1, grens.lknp2);
  if (g == Gebiedsgrens::geen) return false;
  grens.afst = AfstandOpBeen(been, x, y);
  hgtsnp(knoop_x(k1), knoop_y(k1), cord[k1].z, knoop_x(k2), knoop_y(k2), cord[k2].z, x, y, grens.hgt, ind_eps);
  hgtsnp(knoop_x(k1), knoop_y(k1), cord[k1].zmv, knoop_x(k2), knoop_y(k2), cord[k2].zmv, x, y, grens.hgm, ind_eps);
  grens.nr_bd = nr;
  grens.poot = been.poot;
  grens.tiepe = soort;
  if (g == Gebiedsgrens::zijdenBeslissen) NoteerEenmaal(hoekgebieden, dynar_mod::agb[nr].nrket);
  return true;
}

// The crossings of one leg in the order of the tables: ground lines, the
// absorption areas by area number, the residential-area facades except the
// one that reflects the path. False when the list could not grow.
bool GrenzenVanBeen(int ipad, const PadBeen& been, int reflectorWyk) {
  using namespace gkn_wri_mod;
  Afst_hz g;
  for (int i = 1; i <= ntalb; ++i)
    if (lbod[i] && Grens(ipad, been, bod[i], i, kGrensBodemlijn, g) && !Voegtoe(g)) return false;
  // Within one area in segment order: the crossings of all segments, then
  // stably ordered by area.
  const int eerste = indus_mod::nhz + 1;
  for (int i = 1; i <= ntalag; ++i) {
    const auto& s = dynar_mod::agb[i];
    if (dynar_mod::lagb[i] && s.nrket >= 1 && s.nrket <= nt_agb && Grens(ipad, been, s, i, kGrensAbsorptie, g) &&
        !Voegtoe(g))
      return false;
  }
  std::stable_sort(&dynar_mod::dstn[0] + eerste, &dynar_mod::dstn[0] + indus_mod::nhz + 1,
                   [](const Afst_hz& a, const Afst_hz& b) {
                     return dynar_mod::agb[a.nr_bd].nrket < dynar_mod::agb[b.nr_bd].nrket;
                   });
  for (int i = 1; i <= ntalwk; ++i)
    if (dynar_mod::lwyk[i] && i != reflectorWyk && Grens(ipad, been, dynar_mod::wyk[i], i, kGrensWoonwijk, g) &&
        !Voegtoe(g))
      return false;
  return true;
}

// The outline a boundary belongs to.
int Keten(const Afst_hz& g) {
  switch (g.tiepe) {
    case kGrensBodemlijn: return gkn_wri_mod::bod[g.nr_bd].nrket;
    case kGrensAbsorptie: return dynar_mod::agb[g.nr_bd].nrket;
    case kGrensWoonwijk: return dynar_mod::wyk[g.nr_bd].nrket;
    default: return 0;
  }
}

bool OpKnoop(const Afst_hz& g) { return g.lknp1 != 0 || g.lknp2 != 0; }

// A touch of one outline at a vertex recorded twice: two entries of one
// outline at one place, each through a node, cancel each other.
void HefAanrakingenOp() {
  auto& dstn = dynar_mod::dstn;
  for (int j = 1; j <= indus_mod::nhz; ++j) {
    for (int k = j + 1; k <= indus_mod::nhz && dstn[j].afst - dstn[k].afst <= 0.02f; ++k) {
      auto& a = dstn[j];
      auto& b = dstn[k];
      if (a.tiepe == kGrensOpgeheven || a.tiepe != b.tiepe || !OpKnoop(a) || !OpKnoop(b) || Keten(a) != Keten(b))
        continue;
      a.tiepe = b.tiepe = kGrensOpgeheven;
    }
  }
}

// The area of an entry, 0 when it is no absorption-area boundary.
int Absorptiegebied(const Afst_hz& g) { return g.tiepe == kGrensAbsorptie ? dynar_mod::agb[g.nr_bd].nrket : 0; }

}  // namespace

void hzbro(int ipad) {
  const auto& w = indus_mod::wpi;
  KenmerkVanPunt();
  indus_mod::nhz = 0;
  hoekgebieden.clear();
  const auto& pad = indus_mod::padi[ipad];
  const int reflectorWyk = pad.isoort == kObstWijk ? pad.iobj : 0;
  for (const auto& been : BenenVanafWaarnemer(ipad)) {
    if (!GrenzenVanBeen(ipad, been, reflectorWyk)) {
      // The list could not grow: the path goes on without boundaries.
      indus_mod::nhz = 0;
      break;
    }
  }
  HoudEchteKruisingen(Gebiedsoort::absorptie, ipad, false, hoekgebieden, dynar_mod::dstn, indus_mod::nhz,
                      Absorptiegebied, [](const Afst_hz& g) { return g.afst; });
  Afst_hz eind;
  eind.hgt = w.z - w.hgt;
  eind.tiepe = kGrensPadeinde;
  if (!Voegtoe(eind)) {
    indus_mod::nhz = 0;
    Voegtoe(eind);
  }
  auto& dstn = dynar_mod::dstn;
  std::stable_sort(&dstn[1], &dstn[1] + indus_mod::nhz,
                   [](const Afst_hz& a, const Afst_hz& b) { return a.afst > b.afst; });
  HefAanrakingenOp();
}
