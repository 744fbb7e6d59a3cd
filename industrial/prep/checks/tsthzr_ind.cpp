/*
 * Reports active ground lines that run along a building side, a screen, a district border, a
 * facade or a terrain border. Bodemlijn takes one ground line past those tables in a fixed order,
 * which is also the order of its messages. Each comparison ends in ValtSamen; the facades are
 * first narrowed down to the blocks that the ground line passes.
 */
#include <algorithm>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/prep/prepare/blok.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;
using namespace industrie;

namespace {

constexpr int kLijst = 1;

bool OpLijn(int k, const Lijnvg& m) {
  return Trekenhulp::IVGLG(Trekenhulp::DLL(knoop_x(k), knoop_y(k), m.a, m.b, m.c, ind_eps), 0.0, ind_eps) == 0;
}

bool InDoos(int k, int p, int q) {
  return Trekenhulp::KNOTSS(knoop_x(k), knoop_y(k), knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps);
}

// Ground line g lies on the segment P1-P2 with line M and overlaps it.
bool ValtSamen(const Bdlijnen& g, int p1, int p2, const Lijnvg& m) {
  int q1 = g.knp[1], q2 = g.knp[2];
  // Three box tests are enough: when neither end of g lies within P1-P2, g can only overlap by
  // covering it, and then P1 lies within g. With P1-P2 from 4 to 6 and g from 2 to 8, only the
  // first test holds.
  return OpLijn(q1, m) && OpLijn(q2, m) && (InDoos(p1, q1, q2) || InDoos(q1, p1, p2) || InDoos(q2, p1, p2));
}

template <class Seg>
void Segment(int nr, const Seg& s, int melding) {
  if (ValtSamen(bod[nr], s.knp[1], s.knp[2], s)) MeldObject(6, melding, bod[nr].kenmerk, nr);
}

template <class Seg>
void Alle(int nr, const Tabel<Seg>& tabel, const Tabel<bool>& actief, int n, int melding) {
  for (int i = 1; i <= n; ++i) {
    if (actief[i]) Segment(nr, tabel[i], melding);
  }
}

// The built-up-area facades in the blocks the ground line crosses, each
// once, in segment order.
void Bebouwing(int nr) {
  const Bdlijnen& g = bod[nr];
  int p = g.knp[1], q = g.knp[2], nblk = 0, nobj = 0;
  blokken_op_lijn(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), g.a, g.b, g.c, kLijst, nblk);
  maak_obj_in_blokken_loc(kLijst, nblk, kSoortBebouwing, nobj);
  std::vector<int> gevels;
  for (const ObjInBlok& o : cool[kLijst]) gevels.push_back(o.nr);
  // The same facade may be listed for several blocks. Sorting puts equal numbers side by side,
  // which unique needs: 7, 3, 7 becomes 3, 7.
  std::sort(gevels.begin(), gevels.end());
  gevels.erase(std::unique(gevels.begin(), gevels.end()), gevels.end());
  for (int s : gevels) {
    if (dynar_mod::lbeb[s]) Segment(nr, dynar_mod::beb[s], 2378);
  }
}

void Bodemlijn(int nr) {
  for (int i = 1; i <= ntalg; ++i) {
    if (!lgeb[i]) continue;
    const Gebouwen& b = geb[i];
    for (int k = 1; k <= 4; ++k) {
      // Side k runs from corner k to the next one, with its line in zlvg[k]. Each matching side
      // gives its own message.
      if (ValtSamen(bod[nr], b.knp[k], b.knp[VolgendeHoek(k)], b.zlvg[k])) MeldObject(6, 2374, bod[nr].kenmerk, nr);
    }
  }
  Alle(nr, sch, lsch, ntals, 2375);
  Alle(nr, dynar_mod::wyk, dynar_mod::lwyk, ntalwk, 2377);
  Bebouwing(nr);
  Alle(nr, fter, lter, ntaltr, 2379);
}

}  // namespace

void tsthzr_ind() {
  for (int g = 1; g <= ntalb; ++g) {
    if (lbod[g]) Bodemlijn(g);
  }
}
