#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/engine/paths/gevellijn.h"
#include "industrial/model/tables/indus_mod.h"

namespace {

constexpr int kGevelWaarneempunt = 0;
constexpr int kBronNaarGevels = 0;    // free point source drawn onto a near facade
constexpr int kBronVrij = 5;           // free point source on a facade only when on it

// The point's own facade: a path from behind it counts only when the input
// admits it.
int VanafGevelPunt(double xp, double yp) {
  const auto& w = indus_mod::wpi;
  if (w.itype != kGevelWaarneempunt || !IsGevelsoort(w.isoort)) return 1;
  const auto& l = GevelVan(w.isoort, w.iobj, w.izijde).lijn;
  const int s = KantVan(xp, yp, l);
  if (s == 0) return 0;
  if (s == l.dif) return gkn_wri_mod::var.lregels ? 1 : 0;
  return 1;
}

// The source's own facade: the path must leave it at its front.
int VanafGevelBron(double xq, double yq) {
  const auto& b = gkn_wri_mod::bronn[indus_mod::wpi.ibron];
  if ((b.itype != kBronNaarGevels && b.itype != kBronVrij) || !IsGevelsoort(b.isoort)) return 1;
  const auto& l = GevelVan(b.isoort, b.igeb, b.izijde).lijn;
  const int s = KantVan(xq, yq, l);
  return s != 0 && s != l.dif ? 1 : 0;
}

}  // namespace

int rlv_ov(int mode, double x, double y) {
  const auto& w = indus_mod::wpi;
  const bool direct = mode == 1;
  const int punt = VanafGevelPunt(direct ? w.xb : x, direct ? w.yb : y);
  const int bron = VanafGevelBron(direct ? w.x : x, direct ? w.y : y);
  return punt == 1 && bron == 1 ? 1 : 0;
}
