#include "industrial/engine/paths/padeinde.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "industrial/engine/paths/padbeen.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"

namespace {

// A point lies in an area only when it lies inside: it is on an outline only
// when it coincides with it.
constexpr double kStrikt = 1e-9;
constexpr int kBinnen = 1;

// The plan distance of P from the segment between nodes k1 and k2.
double AfstandTotLijnstuk(double x, double y, int k1, int k2) {
  const double x1 = knoop_x(k1), y1 = knoop_y(k1);
  const double dx = knoop_x(k2) - x1, dy = knoop_y(k2) - y1;
  const double l2 = dx * dx + dy * dy;
  const double t = l2 > 0.0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

template <class Segment>
bool BijEenSegment(double x, double y, int n, const industrie::Tabel<Segment>& seg, const industrie::Tabel<bool>& actief) {
  for (int i = 1; i <= n; ++i)
    if (actief[i] && AfstandTotLijnstuk(x, y, seg[i].knp[1], seg[i].knp[2]) <= kRandbereik) return true;
  return false;
}

// The number of areas of the kind and the edge list of area i.
int AantalGebieden(Gebiedsoort soort) {
  using namespace gkn_wri_mod;
  switch (soort) {
    case Gebiedsoort::absorptie: return ntalag > 0 && ns_agb > 0 ? nt_agb : 0;
    case Gebiedsoort::terrein: return ntaltr > 0 && ns_ter > 0 ? nt_ter : 0;
    case Gebiedsoort::woonwijk: return ntalwk > 0 && ns_wyk > 0 ? nt_wyk : 0;
  }
  return 0;
}

void Omtrek(Gebiedsoort soort, int i, std::vector<Lijnstukken>& lijst) {
  using namespace gkn_wri_mod;
  switch (soort) {
    case Gebiedsoort::absorptie: return LijstUitPolygon(polygon_agb, i, dynar_mod::agb, dynar_mod::lagb, lijst);
    case Gebiedsoort::terrein: return LijstUitKetens(i, ntaltr, fter, lter, lijst);
    case Gebiedsoort::woonwijk: return LijstUitKetens(i, ntalwk, dynar_mod::wyk, dynar_mod::lwyk, lijst);
  }
}

std::vector<int> GebiedenRond(Gebiedsoort soort, double x, double y) {
  std::vector<int> gebieden;
  try {
    std::vector<Lijnstukken> lijst;
    for (int i = 1; i <= AantalGebieden(soort); ++i) {
      Omtrek(soort, i, lijst);
      int ires = 0, knp = 0, iobj = 0;
      tst_pt(x, y, lijst, static_cast<int>(lijst.size()), ires, knp, iobj, kStrikt);
      if (ires == kBinnen) gebieden.push_back(i);
    }
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    gebieden.clear();
  }
  return gebieden;
}

}  // namespace

bool BijRand(Gebiedsoort soort, double x, double y) {
  using namespace gkn_wri_mod;
  switch (soort) {
    case Gebiedsoort::absorptie: return BijEenSegment(x, y, ntalag, dynar_mod::agb, dynar_mod::lagb);
    case Gebiedsoort::terrein: return BijEenSegment(x, y, ntaltr, fter, lter);
    case Gebiedsoort::woonwijk: return BijEenSegment(x, y, ntalwk, dynar_mod::wyk, dynar_mod::lwyk);
  }
  return false;
}

std::vector<int> GebiedenOpPad(Gebiedsoort soort, int ipad, bool vanafBron, float s) {
  double x = 0.0, y = 0.0;
  PuntOpPad(ipad, vanafBron, s, x, y);
  return GebiedenRond(soort, x, y);
}

bool PadBeslist(Gebiedsoort soort, bool vanafBron) {
  const auto& w = indus_mod::wpi;
  return BijRand(soort, vanafBron ? w.xb : w.x, vanafBron ? w.yb : w.y);
}

int GebiedAanEinde(Gebiedsoort soort, int ipad, bool vanafBron, float s, int getoetst) {
  if (getoetst <= 0 || !PadBeslist(soort, vanafBron)) return getoetst;
  const std::vector<int> gebieden = GebiedenOpPad(soort, ipad, vanafBron, s);
  return gebieden.empty() ? 0 : gebieden.front();
}
