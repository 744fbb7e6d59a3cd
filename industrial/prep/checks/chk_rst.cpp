#include "industrial/prep/checks/chk_rst.h"

#include <algorithm>
#include <cstdint>

#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/common/knoopcontrole.h"

namespace {

using namespace gkn_wri_mod;

bool GeenStappen(const industrie::Rasters& r) { return r.nx < 1 || r.ny < 1; }
bool OngeldigBereik(const industrie::Rasters& r) {
  return r.istart < 1 || r.istop < r.istart || r.istop > RasterPunten(r);
}
bool GeenStapgrootte(const industrie::Rasters& r) { return !(r.dx > 0.0f) || !(r.dy > 0.0f); }

// A grid point's ground height is its origin node's or lies between the
// heights of the active ground lines' nodes; its height above the datum,
// the grid's height on that ground, prints in ".rst" at both ends of that
// range.
bool HoogteNietAfdrukbaar(const industrie::Rasters& r) {
  if (!Gedefinieerd(r.knp)) return false;
  float laagste = cord[r.knp].zmv, hoogste = laagste;
  for (std::int32_t g = 1; g <= ntalb; ++g) {
    if (!lbod[g]) continue;
    for (const std::int32_t k : {bod[g].knp[1], bod[g].knp[2]}) {
      if (!Gedefinieerd(k)) continue;
      laagste = std::min(laagste, cord[k].z);
      hoogste = std::max(hoogste, cord[k].z);
    }
  }
  auto afdrukbaar = [](float z) { return industrie::Afdrukbaar(z, industrie::kVeldHoogteRasterpunt); };
  return !afdrukbaar(r.hgt + laagste) || !afdrukbaar(r.hgt + hoogste);
}

struct Toets {
  bool (*faalt)(const industrie::Rasters&);
  int melding;
};
constexpr Toets kToetsen[] = {
    {GeenStappen, 2885}, {OngeldigBereik, 2888}, {GeenStapgrootte, 2886}, {HoogteNietAfdrukbaar, 2852}};

}  // namespace

std::int64_t RasterPunten(const industrie::Rasters& r) {
  return (static_cast<std::int64_t>(r.nx) + 1) * (static_cast<std::int64_t>(r.ny) + 1);
}

void chk_rst() {
  for (std::int32_t b = 1; b <= ntalrs; ++b) {
    if (!lras[b]) continue;
    industrie::Rasters& r = raster[b];
    for (const Toets& t : kToetsen) {
      if (!t.faalt(r)) continue;
      MeldObject(2, t.melding, r.kenmerk, b);
      lras[b] = false;
    }
    if (Gedefinieerd(r.knp)) r.mv0 = cord[r.knp].zmv;
  }
}
