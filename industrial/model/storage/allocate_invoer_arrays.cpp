#include <omp.h>

#include <algorithm>
#include <cstdint>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"

namespace gkn_wri_mod {

namespace {

// A table numbered from `onder` up to `boven`, with at least one entry.
// Sizes are worked out in 64 bits, so large counts cannot wrap.
template <class T>
bool MaakMinstens1(Tabel<T>& tabel, std::int64_t onder, std::int64_t boven) {
  return tabel.Maak(onder, std::max(boven, onder));
}

}  // namespace

void allocate_invoer_arrays() {
  const std::int64_t t = std::max(1, omp_get_max_threads());
  // The node table and the building table keep spare entries per thread.
  bool knopen_gelukt = true;
  if (ntknp <= 0) {
    process_err(1, 1001);
  } else {
    knopen_gelukt = cord.Maak(0, std::int64_t{ntknp} + 4 * t);
  }
  const std::int64_t ngeb = std::int64_t{ntgeb} + t;
  // Room for the screens along ground lines. A ground-line record without a
  // node counts -1 in the pre-scan, which must not take room from the
  // screens read: their capacity test goes by ntsch alone.
  const std::int64_t nsch = std::int64_t{ntsch} + std::max(ntbod, 0);
  // Braced lists are evaluated left to right: the tables are created, and
  // their failures reported, in this order.
  const bool gelukt[] = {
      knopen_gelukt,
      MaakMinstens1(geb, 1, ngeb),     MaakMinstens1(lgeb, 1, ngeb),
      MaakMinstens1(tank, 1, nttnk),   MaakMinstens1(ltnk, 1, nttnk),
      MaakMinstens1(sch, 1, nsch),     MaakMinstens1(lsch, 1, nsch),
      MaakMinstens1(bod, 1, ntbod),    MaakMinstens1(lbod, 1, ntbod),
      MaakMinstens1(veg, 1, ntveg),    MaakMinstens1(lveg, 1, ntveg),
      MaakMinstens1(fter, 1, ntftr),   MaakMinstens1(lter, 1, ntftr),
      MaakMinstens1(kad, 1, ntkad),    MaakMinstens1(lkad, 1, ntkad),
      MaakMinstens1(bronn, 1, ntbrn_i),
      MaakMinstens1(btst, 0, std::max(ntbt, 1)), MaakMinstens1(lbt, 0, std::max(ntbt, 1)),
      MaakMinstens1(mac, 1, ntmac),    MaakMinstens1(lmac, 1, ntmac),
      MaakMinstens1(raster, 1, ntras), MaakMinstens1(lras, 1, ntras),
      MaakMinstens1(wnp, 1, ntwnp),    MaakMinstens1(lwnp, 1, ntwnp),
      MaakMinstens1(dlbron, 1, ntdb),
  };
  for (bool g : gelukt)
    if (!g) process_err(5, 5010);
}

}  // namespace gkn_wri_mod
