/*
 * Takes each active source through a chain of steps in Bron, where a failed test reports and
 * returns, so the later steps see only sources with a known type and a usable height. Perioden
 * comes before the ground type test, so a source refused with 2814 still counts for var.isw, which
 * chk_br judges after the loop.
 */
#include "industrial/prep/checks/chk_br.h"

#include <cstdint>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/common/knoopcontrole.h"

namespace {

using namespace gkn_wri_mod;
using industrie::Bron_gg1;

constexpr std::int32_t kDak = 3;

bool TypeBekend(std::int32_t t) { return t == 0 || t == 1 || t == 2 || t == 3 || t == 5 || t == 6; }

// A radiating roof keeps its height; every other source needs one above
// the ground.
bool Hoogte(Bron_gg1& b) {
  if (b.itype == kDak || b.hbron > 0.0f) return true;
  b.hbron = HoogteBovenMaaiveld(b.knp);
  return b.hbron > 0.0f;
}

void Perioden(const Bron_gg1& b) {
  for (int p = 1; p <= 3; ++p)
    if (b.fper[p] > 0.0f) var.isw[p] = true;
}

void Macro(Bron_gg1& b) {
  if (ntalm <= 0 || b.kmac.IsBlanko()) return;
  for (std::int32_t m = 1; m <= ntalm; ++m)
    if (lmac[m] && mac[m].code.sv() == b.kmac.sv()) return;
  b.kmac = "";
}

void Bedrijfstoestand(Bron_gg1& b) {
  // An empty table or a blank code returns here and leaves ibt as it was; only a code without an
  // active match resets it to 0.
  if (ntalbt <= 0 || b.kbt.IsBlanko()) return;
  for (std::int32_t t = 1; t <= ntalbt; ++t) {
    if (lbt[t] && btst[t].code.sv() == b.kbt.sv()) {
      b.ibt = t;
      return;
    }
  }
  b.ibt = 0;
  b.kbt = "";
}

void Bron(std::int32_t i) {
  Bron_gg1& b = bronn[i];
  if (!TypeBekend(b.itype)) return MeldObject(2, 2812, b.kenmerk, i, b.itype);
  if (!Hoogte(b)) return MeldObject(2, 2813, b.kenmerk, i);
  Perioden(b);
  if (b.ibodem != 0 && b.ibodem != 1) return MeldObject(2, 2814, b.kenmerk, i, b.ibodem);
  Macro(b);
  Bedrijfstoestand(b);
}

}  // namespace

void chk_br() {
  for (std::int32_t i = 1; i <= ianbr; ++i)
    if (dynar_mod::lbrr[i]) Bron(i);
  if (!var.isw[1] && !var.isw[2] && !var.isw[3]) MeldAlgemeen(2, 2815);
}
