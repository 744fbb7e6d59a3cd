/*
 * Derives the ground height at a receiver from the active ground lines around it. A line is laid
 * through the receiver and a nearby point on a ground line; the nearest crossings on either side
 * of the receiver then give the height by linear interpolation.
 */
#include <cmath>
#include <optional>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;

namespace {

constexpr int kGeenBodem = 2905;

struct Punt {
  double x = 0.0, y = 0.0;
  int lijn = 0;
  float d = 0.0f;
};

bool OpLijn(int g, double x, double y) {
  int p = bod[g].knp[1], q = bod[g].knp[2];
  // A box test is enough here, since the callers pass points that already lie on the ground line's
  // own line.
  return Trekenhulp::KNOTSS(x, y, knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps);
}

float Hoogte(int g, double x, double y) {
  int p = bod[g].knp[1], q = bod[g].knp[2];
  float h = 0.0f;
  hgtsnp(knoop_x(p), knoop_y(p), knoop_z(p), knoop_x(q), knoop_y(q), knoop_z(q), x, y, h, ind_eps);
  return h;
}

// Keeps p when it is nearer than the best so far (ties keep the first).
void Neem(std::optional<Punt>& best, const Punt& p) {
  if (!best || p.d < best->d) best = p;
}

// The direction point: the nearest foot within its ground line, else the
// nearest midpoint.
std::optional<Punt> Richtpunt(double x, double y) {
  std::optional<Punt> voet, midden;
  for (int g = 1; g <= ntalb; ++g) {
    if (!lbod[g]) continue;
    const auto& l = bod[g];
    double al = 0.0, cl = 0.0, xf = x, yf = y;
    int bl = 0;
    if (Trekenhulp::LOODL(l.a, l.b, l.c, x, y, al, bl, cl, xf, yf, ind_eps) && OpLijn(g, xf, yf)) {
      Neem(voet, {xf, yf, g, afst(x, y, 0.0f, xf, yf, 0.0f)});
    }
    double xm = 0.5 * (knoop_x(l.knp[1]) + knoop_x(l.knp[2])), ym = 0.5 * (knoop_y(l.knp[1]) + knoop_y(l.knp[2]));
    Neem(midden, {xm, ym, g, afst(x, y, 0.0f, xm, ym, 0.0f)});
  }
  // A foot wins over any midpoint, even a nearer one; midpoints serve only when no foot falls
  // within its ground line.
  return voet ? voet : midden;
}

}  // namespace

// ZMV is not written when a message is given, so the caller has to set it beforehand.
void wnp_hmv(int I, float& ZMV) {
  const auto& w = wnp[I];
  const double x = knoop_x(w.knp), y = knoop_y(w.knp);
  std::optional<Punt> p0 = ntalb > 0 ? Richtpunt(x, y) : std::nullopt;
  if (!p0) return MeldObject(2, kGeenBodem, w.kenmerk, I);
  // On a ground line the direction point coincides with the receiver and fixes no direction, so
  // the height is read off that line directly.
  if (p0->d <= static_cast<float>(ind_eps)) {
    ZMV = Hoogte(p0->lijn, x, y);
    return;
  }
  double a = 0.0, c = 0.0, al = 0.0, cl = 0.0, xf = x, yf = y;
  int b = 0, bl = 0;
  Trekenhulp::lijnvg(p0->x, p0->y, x, y, a, b, c, ind_eps);
  // The perpendicular through the receiver separates the crossings into the two sides that `kant`
  // holds.
  Trekenhulp::LOODL(a, b, c, x, y, al, bl, cl, xf, yf, ind_eps);
  std::optional<Punt> kant[2];
  for (int g = 1; g <= ntalb; ++g) {
    if (!lbod[g]) continue;
    Punt s{0.0, 0.0, g};
    if (!Trekenhulp::ISNPNT(bod[g].a, bod[g].b, bod[g].c, a, b, c, s.x, s.y, ind_eps) || !OpLijn(g, s.x, s.y)) continue;
    s.d = afst(s.x, s.y, 0.0f, x, y, 0.0f);
    int z = Trekenhulp::IVGLG(Trekenhulp::DLL(s.x, s.y, al, bl, cl, ind_eps), 0.0, ind_eps);
    // A crossing on the perpendicular itself, thus at the receiver, is offered to both sides.
    if (z <= 0) Neem(kant[0], s);
    if (z >= 0) Neem(kant[1], s);
  }
  if (!kant[0] && !kant[1]) return MeldObject(2, kGeenBodem, w.kenmerk, I);
  // With crossings on one side only there is nothing to interpolate; the nearest one's height is
  // used unchanged.
  if (!kant[0] || !kant[1]) {
    const Punt& s = kant[0] ? *kant[0] : *kant[1];
    ZMV = Hoogte(s.lijn, s.x, s.y);
    return;
  }
  const float ha = Hoogte(kant[0]->lijn, kant[0]->x, kant[0]->y), hb = Hoogte(kant[1]->lijn, kant[1]->x, kant[1]->y);
  const float da = kant[0]->d, db = kant[1]->d, eps = static_cast<float>(ind_eps);
  // Heights 2 and 6 at distances 1 and 3 give 2 + 4 * 1 / 4 = 3. The mean is taken when the
  // distances add up to almost nothing, which also avoids dividing by zero.
  ZMV = da + db <= eps || std::fabs(hb - ha) <= eps ? 0.5f * (ha + hb) : ha + (hb - ha) * da / (da + db);
}
