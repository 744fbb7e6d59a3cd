#include "industrial/model/tables/indus_mod.h"

namespace indus_mod {

Reeks<Reeks<float, 1, 10>, 0, 2000> ctrc;

Tabel2<std::int32_t> polygon_elt0;
std::int32_t ns_elt = 0;
Tabel2<std::int32_t> globketens;
std::int32_t nofglobketens = 0;
std::int32_t max_metalen = 0;

void herstel() { Beginwaarde(ctrc, polygon_elt0, ns_elt, globketens, nofglobketens, max_metalen); }

// The path and crossing lists stay where they are: the references to them
// are bound for the thread's life.
void herstel_draad() {
  Beginwaarde(wpi, ssniv, qsniv, nhz, nps, npt, ntpss, nofmetaketens, padi, lrfl, ovd, snp, br, rbniv, lprb, mobbr_uit,
              lpad_afgebroken, lmvmeld, bodem, vgtsch);
}

}  // namespace indus_mod
