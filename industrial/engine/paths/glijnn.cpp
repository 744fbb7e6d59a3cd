#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using indus_mod::lrfl;
using indus_mod::padi;

constexpr int kSomKolom = 10;

// The ray passes over its reflector, or the reflection point is closed off.
bool Onbruikbaar(int i) {
  const auto& p = padi[i];
  const float t = p.isoort == kRflScherm ? gkn_wri_mod::sch[p.iobj].hvar[gkn_wri_mod::isvr] : 0.0f;
  if (p.zstr > p.ztop + t) return true;
  return glijnn_r(i, p.xr, p.yr, p.zstr) < 0;
}

// Of the first pair of paths with one reflection point, the one whose
// spectrum reflects less in total goes (the outer one on a tie); false when
// no pair is left.
bool SchrapDubbel(int n) {
  for (int i = 2; i <= n; ++i) {
    if (lrfl[i] == 0) continue;
    for (int j = 2; j <= n; ++j) {
      if (j == i || lrfl[j] == 0) continue;
      if (!Trekenhulp::VGLKP(padi[i].xr, padi[i].yr, padi[j].xr, padi[j].yr, ind_eps)) continue;
      const auto& ctrc = indus_mod::ctrc;
      if (ctrc[padi[i].ispec][kSomKolom] > ctrc[padi[j].ispec][kSomKolom])
        lrfl[j] = 0;
      else
        lrfl[i] = 0;
      return true;
    }
  }
  return false;
}

}  // namespace

void glijnn(int n) {
  for (int i = 2; i <= n; ++i)
    if (lrfl[i] != 0 && Onbruikbaar(i)) lrfl[i] = 0;
  while (SchrapDubbel(n)) {
  }
}
