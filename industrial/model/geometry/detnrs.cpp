#include "industrial/model/geometry/detnrs.h"

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using industrie::Gebouwen;
using industrie::VolgendeHoek;

// The two gable sides s1 and s2, the first two sides that the ridge meets.
bool GevelZijden(const Gebouwen& g, int& s1, int& s2) {
  s1 = s2 = 0;
  for (int k = 1; k <= 4; ++k) {
    if (!g.lgevel[k]) continue;
    if (s1 == 0) {
      s1 = k;
    } else if (s2 == 0) {
      s2 = k;
    }
  }
  auto nokEinde = [&](int s) { return g.nokp[s] == 5 || g.nokp[s] == 6; };
  return s2 != 0 && nokEinde(s1) && nokEinde(s2);
}

struct Vlak {
  std::vector<double> x, y;
  std::vector<float> z;
  int zijdeA = 0;  // the gable side of point 2
  int zijdeB = 0;  // the gable side of point 3
};

// Corner sa, the ridge ends of sa and sb, and the corner after sb.
Vlak MaakVlak(const Gebouwen& g, int sa, int sb) {
  Vlak v;
  v.zijdeA = sa;
  v.zijdeB = sb;
  for (int knoop : {g.knp[sa], g.knp[g.nokp[sa]], g.knp[g.nokp[sb]], g.knp[VolgendeHoek(sb)]}) {
    v.x.push_back(knoop_x(knoop));
    v.y.push_back(knoop_y(knoop));
    v.z.push_back(knoop_z(knoop));
  }
  return v;
}

struct Nok {
  double a = 0.0, c = 0.0;
  int b = 0, dif = 0;
};

Nok NokLijn(const Vlak& v) {
  Nok n;
  lvg_idif_r(v.x[1], v.y[1], v.x[2], v.y[2], n.a, n.b, n.c, n.dif);
  return n;
}

// 2 on the ridge line, 1 on the face's side of it, 0 on the other side.
int KantVanNok(const Nok& n, double XP, double YP) {
  int r = Trekenhulp::IVGLG(Trekenhulp::DLL(XP, YP, n.a, n.b, n.c, ind_eps), 0, ind_eps);
  if (r == 0) return 2;
  return (r < 0) == (n.dif < 0) ? 1 : 0;
}

// Ridge point j (1 or 2) moved onto the line of the gable side, with the
// height along the ridge at that place.
void NaarGevel(const Gebouwen& g, const Nok& n, int zijde, int j, Vlak& v) {
  const industrie::Lijnvg& l = g.zlvg[zijde];
  double xs = 0, ys = 0;
  if (!Trekenhulp::ISNPNT(l.a, l.b, l.c, n.a, n.b, n.c, xs, ys, ind_eps)) return;
  float zs = 0;
  hgtsnp(v.x[1], v.y[1], v.z[1], v.x[2], v.y[2], v.z[2], xs, ys, zs, ind_eps);
  v.x[j] = xs;
  v.y[j] = ys;
  v.z[j] = zs;
}

bool OpPunt(const Vlak& v, double XP, double YP) {
  for (int j = 0; j < 4; ++j) {
    if (Trekenhulp::VGLKP(XP, YP, v.x[j], v.y[j], ind_eps)) return true;
  }
  return false;
}

void Geef(const Vlak& v, std::vector<double>& X, std::vector<double>& Y, std::vector<float>& Z) {
  X = v.x;
  Y = v.y;
  Z = v.z;
}

}  // namespace

void detnrs(int IGEB, double XP, double YP, std::vector<double>& X, std::vector<double>& Y,
            std::vector<float>& Z, int& IOK) {
  IOK = 0;
  const Gebouwen& g = gkn_wri_mod::geb[IGEB];
  int s1 = 0, s2 = 0;
  if (!GevelZijden(g, s1, s2)) return;
  Vlak v = MaakVlak(g, s1, s2);
  Nok n = NokLijn(v);
  IOK = KantVanNok(n, XP, YP);
  if (IOK == 0) {
    v = MaakVlak(g, s2, s1);
    n = NokLijn(v);
    IOK = KantVanNok(n, XP, YP);
    if (IOK == 0) {
      Geef(v, X, Y, Z);
      return;
    }
  }
  NaarGevel(g, n, v.zijdeA, 1, v);
  NaarGevel(g, n, v.zijdeB, 2, v);
  if (OpPunt(v, XP, YP)) IOK = 3;
  Geef(v, X, Y, Z);
}
