#include "industrial/model/geometry/lvg_idif_r.h"

#include "industrial/model/geometry/idif_r.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/rhoek.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

// A tenth of pi as held in single precision, and two pi less that.
constexpr double tiendePi = 0.3141592700403172;
constexpr double rondMinTiendePi = 5.969026037139269;

}  // namespace

void lvg_idif_r(double X1, double Y1, double X2, double Y2, double& A, int& B, double& C,
                int& DIF) {
  Trekenhulp::lijnvg(X1, Y1, X2, Y2, A, B, C, ind_eps);
  double beta = 0;
  rhoek(1, X1, Y1, X2, Y2, beta, ind_pi, ind_eps);
  beta = beta < tiendePi ? beta + rondMinTiendePi : beta - tiendePi;
  DIF = idif_voet(beta, X1, Y1, X2, Y2, A, B, C, ind_pi, 0, ind_eps);
}
