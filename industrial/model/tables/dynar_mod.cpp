/*
 * Defines the shared growing tables and their capacity counts. herstel resets these for the whole
 * process, while herstel_draad reaches only the calling thread's dstn and ntphz.
 */
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

std::int32_t ntwyk = 0, ntagb = 0, ntbeb = 0, ntmbseg = 0;

Tabel<Wykgrens> wyk;
Tabel<bool> lwyk;
Tabel<Absorptiegebied> agb;
Tabel<bool> lagb;
Tabel<Bebouwing> beb;
Tabel<bool> lbeb;
Tabel<bool> lbrr;
Tabel<T_mobbr_segmenten> mobbr_segmenten;
Tabel<Mobielbr> mobbr;

void herstel() {
  Beginwaarde(ntwyk, ntagb, ntbeb, ntmbseg, wyk, lwyk, agb, lagb, beb, lbeb, lbrr, mobbr_segmenten, mobbr);
}

void herstel_draad() { Beginwaarde(dstn, ntphz); }

}  // namespace dynar_mod
