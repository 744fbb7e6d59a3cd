#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"

namespace {

// The widest reach of a reflector's nodes on either side of the line.
struct Breedte {
  const Padlijn& lijn;
  float wneg = 0.0f;
  float wpos = 0.0f;
  void Knoop(int k) { glin55(knoop_x(k), knoop_y(k), lijn, wneg, wpos); }
  template <class Seg>
  void Segment(const Seg& s) {
    Knoop(s.knp[1]);
    Knoop(s.knp[2]);
  }
  void Gebouw(int i) {
    for (int k = 1; k <= 4; ++k) Knoop(gkn_wri_mod::geb[i].knp[k]);
  }
  // Every active building, screen and built-up-area facade segment of chain
  // c: they belong to the chain's members. The widths are maxima, so the
  // order of the points does not matter.
  void Keten(int c) {
    using namespace gkn_wri_mod;
    if (c <= 0) return;
    for (int j = 1; j <= indus_mod::globketens(c, 0); ++j) {
      const auto [soort, i] = OntleedElement(indus_mod::globketens(c, j));
      if (soort == kObstGebouw && lgeb[i] && geb[i].glket == c) Gebouw(i);
      if (soort == kObstScherm && lsch[i] && sch[i].glket == c) Segment(sch[i]);
      if (soort == kObstBebouwing) Bebouwing(i, c);
    }
  }
  // Every active segment of built-up area a, of chain c when c > 0: its
  // segment list holds every segment whose area it is.
  void Bebouwing(int a, int c) {
    using dynar_mod::beb;
    for (int j = 1; j <= gkn_wri_mod::polygon_beb(a, 0); ++j) {
      const int i = gkn_wri_mod::polygon_beb(a, j);
      if (dynar_mod::lbeb[i] && (c == 0 || beb[i].glket == c)) Segment(beb[i]);
    }
  }
  // Every active segment of the same district.
  void Wijk(int nrket) {
    for (int i = 1; i <= gkn_wri_mod::ntalwk; ++i)
      if (dynar_mod::lwyk[i] && dynar_mod::wyk[i].nrket == nrket) Segment(dynar_mod::wyk[i]);
  }
};

}  // namespace

float glijn5(int isoort, int iobj, const Padlijn& lijn) {
  using namespace gkn_wri_mod;
  Breedte b{lijn};
  switch (isoort) {
    case kRflGebouw:
      b.Gebouw(iobj);
      b.Keten(geb[iobj].glket);
      break;
    case kRflScherm:
      b.Segment(sch[iobj]);
      b.Keten(sch[iobj].glket);
      break;
    case kRflWijk:
      b.Wijk(dynar_mod::wyk[iobj].nrket);
      break;
    case kRflBebouwing:
      b.Bebouwing(dynar_mod::beb[iobj].nrket, 0);
      b.Keten(dynar_mod::beb[iobj].glket);
      break;
    default:
      return 0.0f;
  }
  return b.wneg + b.wpos;
}
