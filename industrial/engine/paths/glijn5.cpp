#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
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
  // Every active building, screen and built-up-area facade segment of chain c.
  void Keten(int c) {
    using namespace gkn_wri_mod;
    if (c <= 0) return;
    for (int i = 1; i <= ntalg; ++i)
      if (lgeb[i] && geb[i].glket == c) Gebouw(i);
    for (int i = 1; i <= ntals_b; ++i)
      if (lsch[i] && sch[i].glket == c) Segment(sch[i]);
    for (int i = 1; i <= ntalbb; ++i)
      if (dynar_mod::lbeb[i] && dynar_mod::beb[i].glket == c) Segment(dynar_mod::beb[i]);
  }
  // Every active segment of the same district or built-up area.
  template <class Seg>
  void Omtrek(const industrie::Tabel<Seg>& seg, const industrie::Tabel<bool>& actief, int aantal, int nrket) {
    for (int i = 1; i <= aantal; ++i)
      if (actief[i] && seg[i].nrket == nrket) Segment(seg[i]);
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
      b.Omtrek(dynar_mod::wyk, dynar_mod::lwyk, ntalwk, dynar_mod::wyk[iobj].nrket);
      break;
    case kRflBebouwing:
      b.Omtrek(dynar_mod::beb, dynar_mod::lbeb, ntalbb, dynar_mod::beb[iobj].nrket);
      b.Keten(dynar_mod::beb[iobj].glket);
      break;
    default:
      return 0.0f;
  }
  return b.wneg + b.wpos;
}
