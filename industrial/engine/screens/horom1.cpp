#include "industrial/engine/screens/horom.h"

#include <algorithm>
#include <cmath>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

float Vlak(double x1, double y1, double x2, double y2) { return afst(x1, y1, 0.0f, x2, y2, 0.0f); }

// The detour l past a point h from the leg's line, on one side.
void Boek(float& lz, float& bz, float l, float h) {
  lz = std::max(lz, l);
  bz = std::max(bz, std::fabs(h));
}

}  // namespace

void horom1(double px, double py, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
            const Schermpad& ends, Omweg& o) {
  const bool been1 = s.ipoot == 1;
  const Beenlijn been = LijnVanBeen(pad, s.ipoot);
  if (Trekenhulp::VGLKP(px, py, ends.xs, ends.ys, ind_eps) ||
      Trekenhulp::VGLKP(px, py, ends.xw, ends.yw, ind_eps))
    return;
  double al = 0.0, cl = 0.0, xf = px, yf = py;
  int bl = 0;
  Trekenhulp::LOODL(been.a, been.b, been.c, px, py, al, bl, cl, xf, yf, ind_eps);
  const float h = static_cast<float>(Trekenhulp::DLL(px, py, been.a, been.b, been.c, ind_eps));
  const bool direct = pad.isoort == 0;
  float t = 0.0f, u = 0.0f;
  if (direct) {
    t = Vlak(ends.xw, ends.yw, xf, yf);
    u = Vlak(ends.xs, ends.ys, xf, yf);
  } else if (been1) {
    t = Vlak(ends.xw, ends.yw, xf, yf);
    u = Vlak(xf, yf, pad.xr, pad.yr) + pad.d2;
  } else {
    t = Vlak(pad.xr, pad.yr, xf, yf) + pad.d1;
    u = Vlak(xf, yf, ends.xs, ends.ys);
  }
  const float l = std::sqrt(u * u + h * h) + std::sqrt(t * t + h * h);
  // A point within the tolerance of the line counts for both sides: an end a
  // centimetre beside the path opens the detour on its own side, and the way
  // round it on the other side is as short, whichever side the path passes it.
  const int kant = Trekenhulp::IVGLG(h, 0.0, ind_eps);
  if (kant == 0 || kant == been.dif) Boek(o.l2, o.b2, l, h);
  if (kant == 0 || kant != been.dif) Boek(o.l1, o.b1, l, h);
}
