#include "traffic/calc/levels/un_rastht.h"

#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;
// A crossing computed on a grid's first row or column can lie a rounding
// step below the origin; it still lies on the grid's side.
constexpr double OorsprongMarge = 0.001;
// Stand-in for "no crossing beyond the point yet": this far along both axes.
constexpr double Ver = 100000;

// A crossing on the line from the origin: its distance from the origin, its
// position and its height.
struct Kruising {
  double c = 0;
  double x = 0;
  double y = 0;
  float z = 0;
};

}  // namespace

void rastht(const Tgkmodel& model, const Traster& raster, float& uitkomst, double x, double y) {
  const Tgkcoord& O = raster.crd(0);
  uitkomst = O.m;
  if (Trekenhulp::VGLKP(x, y, O.x, O.y, Tolerantie) || model.Bodemlijnen.Count() == 0) return;
  const double d = Trekenhulp::afst(O.x, O.y, 0, x, y, 0);
  Tgklijnvg lijn;
  Trekenhulp::lijnvg(O.x, O.y, x, y, lijn.a, lijn.b, lijn.c, Tolerantie);

  Kruising voor{0, O.x, O.y, O.m};
  Kruising na{Trekenhulp::afst(0, 0, 0, Ver, Ver, 0), O.x + Ver, O.y + Ver, O.m};
  bool naGevonden = false;
  for (const auto& bodemlijn : model.Bodemlijnen) {
    if (!bodemlijn->doetmee) continue;
    for (int k = 0; k + 1 < bodemlijn->AantalPunten(); ++k) {
      const Tgkcoord& p1 = bodemlijn->crd(k);
      const Tgkcoord& p2 = bodemlijn->crd(k + 1);
      Kruising s;
      if (!Trekenhulp::ISNPNT(lijn, bodemlijn->lvg(k), s.x, s.y, Tolerantie)) continue;
      if (s.x < O.x - OorsprongMarge || s.y < O.y - OorsprongMarge) continue;
      if (!Trekenhulp::KNOTSS(s.x, s.y, p1.x, p1.y, p2.x, p2.y, Tolerantie)) continue;
      s.c = Trekenhulp::afst(O.x, O.y, 0, s.x, s.y, 0);
      Trekenhulp::HGTSNP(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, s.x, s.y, s.z, Tolerantie);
      if (s.c < d) {
        if (s.c > voor.c) voor = s;
      } else if (s.c <= na.c) {
        na = s;
        naGevonden = true;
      }
    }
  }
  if (!naGevonden) {
    uitkomst = voor.z;
    return;
  }
  Trekenhulp::HGTSNP(voor.x, voor.y, voor.z, na.x, na.y, na.z, x, y, uitkomst, Tolerantie);
}
