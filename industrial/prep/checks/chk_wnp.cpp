#include "industrial/prep/checks/chk_wnp.h"

#include <algorithm>
#include <cstdint>

#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/common/knoopcontrole.h"

namespace {

using namespace gkn_wri_mod;

constexpr std::int32_t kRaaipunt = 2;
constexpr int kMeldHoogteNietAfdrukbaar = 2850;

// The heights above 0 to the front, in their order; the rest 0. A NaN is
// not above 0. Returns how many there are.
std::int32_t Comprimeer(industrie::Reeks<float, 1, 10>& hgt) {
  std::int32_t n = 0;
  for (int k = 1; k <= 10; ++k)
    if (hgt[k] > 0.0f) hgt[++n] = hgt[k];
  for (int k = n + 1; k <= 10; ++k) hgt[k] = 0.0f;
  return n;
}

// Receiver i without heights of its own takes its node's height above the
// ground, which must print in ".WNH" as a given height does.
void Waarneempunt(std::int32_t i, industrie::Waarnp& w) {
  w.nhgt_act = Comprimeer(w.hgt);
  if (w.nhgt_act == 0) {
    w.hgt[1] = HoogteBovenMaaiveld(w.knp);
    if (!(w.hgt[1] > 0.0f)) {
      MeldObject(2, 2903, w.kenmerk, w.knp);
    } else if (!industrie::Afdrukbaar(w.hgt[1], industrie::kVeldWaarneemhoogte)) {
      MeldObject(2, kMeldHoogteNietAfdrukbaar, w.kenmerk, i);
    }
    w.nhgt_act = 1;
    w.nhgt = 1;
    w.ipos[1] = 1;
  }
  ntwh_act = std::max(ntwh_act, w.nhgt_act);
  if (w.isoort == kRaaipunt) {
    var.lrai = true;
    ntwh_actr = std::max(ntwh_actr, w.nhgt_act);
  }
  if (w.irfl_w < 0) w.irfl_w = var.irefl;
}

}  // namespace

void chk_wnp() {
  ntwh_act = 1;
  ntwh_actr = 1;
  var.lrai = false;
  for (std::int32_t i = 1; i <= ntalw; ++i)
    if (lwnp[i]) Waarneempunt(i, wnp[i]);
}
