#include <algorithm>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

constexpr int kDakbron = 3;

// The absorbing fraction of a region from its absorbing length; a region
// without length (a source or point at height 0) takes the fraction at its
// end of the path. A path without boundaries has the fraction it starts with.
float Fractie(float a, float lengte, float randfractie) {
  return lengte > 0.0f ? percz2(a, a - lengte) / lengte : randfractie;
}

// The absorbing fractions of the three regions of a path of length d.
void RegioFracties(float d, indus_mod::Bodem_abs& regio) {
  const auto& dstn = dynar_mod::dstn;
  const int nhz = indus_mod::nhz;
  if (nhz <= 1) {
    const float bodabs = dstn[0].abs;
    regio.abr = regio.awp = bodabs;
    regio.amd = regio.lmd > 0.0f ? bodabs : 0.0f;
    return;
  }
  regio.abr = Fractie(d, regio.lbr, dstn[0].abs);
  regio.amd = regio.lmd > 0.0f ? percz2(d - regio.lbr, d - regio.lbr - regio.lmd) / regio.lmd : 0.0f;
  regio.awp = Fractie(regio.lwp, regio.lwp, dstn[nhz - 1].abs);
}

}  // namespace

float Eindstuk(bool vanafBron, float d) {
  const auto& dstn = dynar_mod::dstn;
  const int n = indus_mod::nhz;
  if (n <= 1) return d;
  return vanafBron ? d - dstn[1].afst : dstn[n - 1].afst;
}

void Gebiedslengten(float lbr, float hr, float d, indus_mod::Bodem_abs& regio) {
  regio.lbr = lbr;
  regio.lwp = std::min(30.0f * hr, d);
  regio.lmd = std::max(d - regio.lwp - regio.lbr, 0.0f);
}

void percz(int ipad) {
  gkn_wri_mod::swits_wnp_err = 0;
  const float d = indus_mod::padi[ipad].d1 + indus_mod::padi[ipad].d2;
  const float hs = indus_mod::wpi.hb;
  auto& regio = indus_mod::bodem;
  const bool dakKortPad = gkn_wri_mod::bronn[indus_mod::wpi.ibron].itype == kDakbron && 10.0f * hs > d;
  Gebiedslengten(dakKortPad ? f_rbron(ipad) : std::min(30.0f * hs, d), indus_mod::wpi.hgt, d, regio);
  hzbro(ipad);
  hz_abs(ipad, d);
  RegioFracties(d, regio);
}
