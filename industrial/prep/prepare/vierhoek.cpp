/*
 * Checks the corner nodes of a quadrilateral by their x and y: whether two of them coincide, and
 * which line a side lies on.
 */
#include "industrial/prep/prepare/vierhoek.h"

#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

bool VierhoekSamenvallend(int k1, int k2, int k3, int k4) {
  const int k[4] = {k1, k2, k3, k4};
  for (int i = 0; i < 4; ++i) {
    // Starting past i tests each of the six pairs once, diagonals included.
    for (int j = i + 1; j < 4; ++j) {
      if (Trekenhulp::VGLKP(knoop_x(k[i]), knoop_y(k[i]), knoop_x(k[j]), knoop_y(k[j]), ind_eps)) return true;
    }
  }
  return false;
}

bool VierhoekZijde(const industrie::Reeks<int, 1, 4>& hoeken, int k, industrie::Lijnvg& L) {
  int p = hoeken[k], q = hoeken[industrie::VolgendeHoek(k)];
  // L is overwritten even when the result is false.
  lvg_idif_r(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), L.a, L.b, L.c, L.dif);
  return L.dif != 0;
}
