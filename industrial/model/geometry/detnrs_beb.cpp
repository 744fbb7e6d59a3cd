#include "industrial/model/geometry/detnrs_beb.h"

#include <algorithm>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"

namespace {

// Point j (0-based) is the first node of the (j + 1)-th segment of the area.
void Hoekpunt(int IBEB, int j, std::vector<double>& X, std::vector<double>& Y,
              std::vector<float>& Z) {
  int knoop = dynar_mod::beb[gkn_wri_mod::polygon_beb(IBEB, j + 1)].knp[1];
  X[j] = knoop_x(knoop);
  Y[j] = knoop_y(knoop);
  Z[j] = knoop_z(knoop);
}

}  // namespace

void detnrs_beb(int IBEB, int N, std::vector<double>& X, std::vector<double>& Y,
                std::vector<float>& Z, int& IOK) {
  IOK = 1;
  std::size_t ruimte = static_cast<std::size_t>(std::max(N, 4));
  X.assign(ruimte, 0.0);
  Y.assign(ruimte, 0.0);
  Z.assign(ruimte, 0.0f);
  if (N < 3) {
    // Too few segments to form a roof: reported, and no face to give.
    process_err(2, 2613, IBEB);
    IOK = 0;
    return;
  }
  for (int j = 0; j < N; ++j) Hoekpunt(IBEB, j, X, Y, Z);
  if (N > 3) return;
  X[3] = (X[0] + X[2]) * 0.5;
  Y[3] = (Y[0] + Y[2]) * 0.5;
  Z[3] = (Z[0] + Z[2]) * 0.5f;
}
