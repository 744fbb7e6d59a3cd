#include "industrial/model/geometry/tst_rwnp_geb.h"

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/hptgeb.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tstgbx.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;

namespace {

constexpr double dmin = static_cast<double>(0.1f);
constexpr int gebouw = 1;

// Height of the building at the foot of the perpendicular from P on side k:
// the roof on a gable side, else the facade top along the side.
void HoogteOpZijde(int i, int k, double XP, double YP, float& H, int& IFLAG) {
  const industrie::Gebouwen& g = geb[i];
  const industrie::Lijnvg& l = g.zlvg[k];
  double al = 0, cl = 0, xf = XP, yf = YP;
  int bl = 0;
  Trekenhulp::LOODL(l.a, l.b, l.c, XP, YP, al, bl, cl, xf, yf, ind_eps);
  if (g.lgevel[k]) {
    hptgeb(i, xf, yf, H, IFLAG, gebouw);
    return;
  }
  int h1 = g.knp[k], h2 = g.knp[industrie::VolgendeHoek(k)];
  hgtsnp(knoop_x(h1), knoop_y(h1), knoop_z(h1), knoop_x(h2), knoop_y(h2), knoop_z(h2), xf, yf, H,
         ind_eps);
}

// Whether building i contains P at height ZP.
bool BevatPunt(int i, double XP, double YP, float ZP) {
  int nll = 0, ipt = 0;
  tstgbx(XP, YP, dmin, i, nll, ipt);
  if (ipt == 0) return false;
  float H = 0.0f;
  int iflag = 0;  // per building: a failed roof height elsewhere says nothing here
  switch (ipt) {
    case 3:
    case 4:
      H = knoop_z(geb[i].knp[nll]);
      break;
    case 2:
      HoogteOpZijde(i, nll, XP, YP, H, iflag);
      break;
    default:
      hptgeb(i, XP, YP, H, iflag, gebouw);
      break;
  }
  return iflag == 1 || H >= ZP;
}

}  // namespace

void tst_rwnp_geb(double XP, double YP, float ZP, RwnpLijst& LIST, int& N) {
  LIST.Vul(0);
  N = 0;
  for (int i = 1; i <= ntalg; ++i) {
    if (lgeb[i] && BevatPunt(i, XP, YP, ZP)) NeemOp(LIST, N, i);
  }
}
