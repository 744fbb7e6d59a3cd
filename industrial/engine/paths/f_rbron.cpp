#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

// The last side of the source's roof that the leg crosses: its distance
// along the path from the source. False when the leg crosses none.
bool LaatsteZijde(const PadBeen& been, float& l) {
  using namespace gkn_wri_mod;
  const auto& bron = bronn[indus_mod::wpi.ibron];
  bool gevonden = false;
  auto zijde = [&](const industrie::Lijnvg& lijn, int k1, int k2) {
    double x = 0.0, y = 0.0;
    if (!SnijdtBeen(been, lijn, k1, k2, x, y)) return;
    l = AfstandOpBeen(been, x, y);
    gevonden = true;
  };
  if (bron.isoort == 2) {
    if (bron.igeb < 1 || bron.igeb > polygon_beb.Boven1()) return false;
    for (int j = 1; j <= polygon_beb(bron.igeb, 0); ++j) {
      const auto& s = dynar_mod::beb[polygon_beb(bron.igeb, j)];
      zijde(s, s.knp[1], s.knp[2]);
    }
  } else {
    if (bron.igeb < 1 || bron.igeb > geb.Boven()) return false;
    const auto& g = geb[bron.igeb];
    for (int k = 1; k <= 4; ++k) zijde(g.zlvg[k], g.knp[k], g.knp[industrie::VolgendeHoek(k)]);
  }
  return gevonden;
}

}  // namespace

float f_rbron(int ipad) {
  float l = 0.0f;
  for (const auto& been : BenenVanafBron(ipad))
    if (LaatsteZijde(been, l)) return l;
  return indus_mod::padi[ipad].d1 + indus_mod::padi[ipad].d2;
}
