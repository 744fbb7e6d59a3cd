#include "industrial/engine/paths/padeinde.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <numeric>

#include "industrial/engine/paths/padbeen.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"

namespace {

// The number of outline segments of the kind, active or not.
int AantalSegmenten(Gebiedsoort soort) {
  using namespace gkn_wri_mod;
  switch (soort) {
    case Gebiedsoort::absorptie: return ntalag;
    case Gebiedsoort::terrein: return ntaltr;
    case Gebiedsoort::woonwijk: return ntalwk;
  }
  return 0;
}

// Whether f holds for one of the active outline segments of the kind, asked
// in table order until it does.
template <class F>
bool EenSegment(Gebiedsoort soort, F f) {
  const int n = AantalSegmenten(soort);
  auto zoek = [&f, n](const auto& segmenten, const industrie::Tabel<bool>& actief) {
    for (int i = 1; i <= n; ++i)
      if (actief[i] && f(static_cast<const industrie::Lijnstuk&>(segmenten[i]))) return true;
    return false;
  };
  switch (soort) {
    case Gebiedsoort::absorptie: return zoek(dynar_mod::agb, dynar_mod::lagb);
    case Gebiedsoort::terrein: return zoek(gkn_wri_mod::fter, gkn_wri_mod::lter);
    case Gebiedsoort::woonwijk: return zoek(dynar_mod::wyk, dynar_mod::lwyk);
  }
  return false;
}

// The leg of path ipad that starts at the end.
PadBeen EersteBeen(int ipad, bool vanafBron) {
  return (vanafBron ? BenenVanafBron(ipad) : BenenVanafWaarnemer(ipad)).been[0];
}

// The farthest crossing, along the leg from the end, of a segment of the kind
// that passes within the tolerance of the end; 0 none.
float VerstRandgrens(Gebiedsoort soort, const PadBeen& been) {
  float t = 0.0f;
  EenSegment(soort, [&](const industrie::Lijnstuk& seg) {
    double x = 0.0, y = 0.0;
    if (NabijLijnstuk(been.xa, been.ya, seg.knp[1], seg.knp[2], ind_eps) &&
        SnijdtBeen(been, seg, seg.knp[1], seg.knp[2], x, y))
      t = std::max(t, AfstandOpBeen(been, x, y));
    return false;
  });
  return t;
}

// The distance from the end of the point that decides: 0.05 m beyond the
// boundaries at the end, or halfway to the first boundary of the path when
// that is nearer.
float Beslisafstand(Gebiedsoort soort, int ipad, bool vanafBron, float eersteStuk) {
  const float t = VerstRandgrens(soort, EersteBeen(ipad, vanafBron));
  return std::min(t + kProefafstand, 0.5f * (t + eersteStuk));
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

// Whether the edge between nodes k1 and k2 crosses the ray from P toward +x;
// a node on the ray's line counts as lying above it.
bool KruistStraal(double x, double y, int k1, int k2) {
  const double x1 = knoop_x(k1), y1 = knoop_y(k1), x2 = knoop_x(k2), y2 = knoop_y(k2);
  return (y1 > y) != (y2 > y) && x < x1 + (y - y1) * (x2 - x1) / (y2 - y1);
}

// Whether P lies inside the closed outline of the edges (in any order): an
// odd number of them crosses the ray from P toward +x. Exact, without the
// tolerance of the model's point-in-area test, which near an outline or a
// corner cannot tell the sides apart.
bool StriktBinnen(double x, double y, const std::vector<Lijnstukken>& lijst) {
  bool binnen = false;
  for (const auto& l : lijst) binnen = binnen != KruistStraal(x, y, l.k1, l.k2);
  return binnen;
}

// StriktBinnen for area i of the kind. An absorption area's edges are read
// from its row of the polygon table as they stand, without a list: the test
// runs for every area at the deciding point of every path.
bool StriktBinnenGebied(Gebiedsoort soort, int i, double x, double y, std::vector<Lijnstukken>& lijst) {
  if (soort != Gebiedsoort::absorptie) {
    Omtrek(soort, i, lijst);
    return StriktBinnen(x, y, lijst);
  }
  const auto& polygon = gkn_wri_mod::polygon_agb;
  const std::int64_t n = std::min<std::int64_t>(polygon(i, 0), polygon.Boven2());
  bool binnen = false;
  for (std::int64_t j = 1; j <= n; ++j) {
    const int s = polygon(i, j);
    if (dynar_mod::lagb[s]) binnen = binnen != KruistStraal(x, y, dynar_mod::agb[s].knp[1], dynar_mod::agb[s].knp[2]);
  }
  return binnen;
}

// The areas from number `vanaf` on that hold P strictly inside, the first
// `genoeg` of them.
std::vector<int> GebiedenRond(Gebiedsoort soort, double x, double y, int vanaf = 1, std::size_t genoeg = SIZE_MAX) {
  std::vector<int> gebieden;
  try {
    thread_local std::vector<Lijnstukken> lijst;
    for (int i = vanaf; i <= AantalGebieden(soort) && gebieden.size() < genoeg; ++i) {
      if (StriktBinnenGebied(soort, i, x, y, lijst)) gebieden.push_back(i);
    }
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    gebieden.clear();
  }
  return gebieden;
}

// Whether P lies within reach of an active outline segment of the kind.
bool BinnenRandbereik(Gebiedsoort soort, double x, double y) {
  return EenSegment(soort, [x, y](const industrie::Lijnstuk& seg) {
    return NabijLijnstuk(x, y, seg.knp[1], seg.knp[2], kRandbereik);
  });
}

constexpr std::int8_t kNietGevraagd = -1;

// The answers of BinnenRandbereik kept for one end: its place and per kind
// (in the order of Gebiedsoort) the answer, 0 or 1, or kNietGevraagd.
struct Eindantwoorden {
  double x = std::nan(""), y = std::nan("");
  std::array<std::int8_t, 3> nabij{kNietGevraagd, kNietGevraagd, kNietGevraagd};
};

// The answers kept on this thread while an EindenOnthouden lives: per source
// of model `model` (the `nmodel` of the checked model) and for one point.
struct Eindgeheugen {
  int houders = 0;
  std::int32_t model = -1;
  std::vector<Eindantwoorden> bronnen;
  Eindantwoorden punt;

  // The kept answers for the end at P: those of the source of the path or
  // of the point, begun anew where the end stands elsewhere.
  Eindantwoorden& Van(bool vanafBron, double x, double y) {
    if (model != gkn_wri_mod::nmodel) {
      // Without room for the sources their answers take the point's place,
      // each kept while its end stays.
      try {
        bronnen.assign(static_cast<std::size_t>(std::max(gkn_wri_mod::ianbr, 0)) + 1, {});
      } catch (const std::bad_alloc&) {
        bronnen.clear();
      }
      punt = {};
      model = gkn_wri_mod::nmodel;
    }
    const auto ibron = static_cast<std::size_t>(indus_mod::wpi.ibron);
    Eindantwoorden& a = vanafBron && ibron < bronnen.size() ? bronnen[ibron] : punt;
    if (a.x != x || a.y != y) a = Eindantwoorden{x, y};
    return a;
  }
};
thread_local Eindgeheugen eindgeheugen;

}  // namespace

EindenOnthouden::EindenOnthouden() { ++eindgeheugen.houders; }
EindenOnthouden::~EindenOnthouden() { --eindgeheugen.houders; }

bool PadBeslist(Gebiedsoort soort, bool vanafBron) {
  const auto& w = indus_mod::wpi;
  const double x = vanafBron ? w.xb : w.x, y = vanafBron ? w.yb : w.y;
  if (AantalSegmenten(soort) <= 0) return false;
  auto& geheugen = eindgeheugen;
  if (geheugen.houders == 0) return BinnenRandbereik(soort, x, y);
  std::int8_t& nabij = geheugen.Van(vanafBron, x, y).nabij[static_cast<std::size_t>(soort)];
  if (nabij == kNietGevraagd) nabij = BinnenRandbereik(soort, x, y) ? 1 : 0;
  return nabij == 1;
}

std::vector<int> GebiedenOpPad(Gebiedsoort soort, int ipad, bool vanafBron, float eersteStuk) {
  double x = 0.0, y = 0.0;
  PuntOpPad(ipad, vanafBron, Beslisafstand(soort, ipad, vanafBron, eersteStuk), x, y);
  return GebiedenRond(soort, x, y);
}

bool NogEenGebied(Gebiedsoort soort, int na, bool vanafBron) {
  const auto& w = indus_mod::wpi;
  return !GebiedenRond(soort, vanafBron ? w.xb : w.x, vanafBron ? w.yb : w.y, na + 1, 1).empty();
}

std::optional<int> GebiedDoorPad(Gebiedsoort soort, int ipad, bool vanafBron, float eersteStuk) {
  if (!PadBeslist(soort, vanafBron)) return std::nullopt;
  const std::vector<int> gebieden = GebiedenOpPad(soort, ipad, vanafBron, eersteStuk);
  return gebieden.empty() ? 0 : gebieden.front();
}

int GebiedAanEinde(Gebiedsoort soort, int ipad, bool vanafBron, float eersteStuk, int getoetst) {
  return GebiedDoorPad(soort, ipad, vanafBron, eersteStuk).value_or(getoetst);
}

void EchteKruisingen(Gebiedsoort soort, int gebied, int ipad, bool vanafBron, std::span<const float> afst,
                     std::vector<char>& echt) {
  thread_local std::vector<Lijnstukken> lijst;
  thread_local std::vector<std::size_t> volgorde;
  const std::size_t n = afst.size();
  echt.assign(n, 0);
  volgorde.resize(n);
  std::iota(volgorde.begin(), volgorde.end(), std::size_t{0});
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) { return afst[a] < afst[b]; });
  Omtrek(soort, gebied, lijst);
  const auto& pad = indus_mod::padi[ipad];
  const float lengte = pad.d1 + pad.d2;
  auto binnen = [&](float van, float tot) {
    double x = 0.0, y = 0.0;
    PuntOpPad(ipad, vanafBron, 0.5f * (van + tot), x, y);
    return StriktBinnen(x, y, lijst);
  };
  bool kant = n > 0 && binnen(0.0f, afst[volgorde[0]]);
  for (std::size_t i = 0; i < n; ++i) {
    const float hier = afst[volgorde[i]];
    const bool na = binnen(hier, i + 1 < n ? afst[volgorde[i + 1]] : lengte);
    echt[volgorde[i]] = na != kant;
    kant = na;
  }
}
