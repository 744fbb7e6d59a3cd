#include <cstdint>

#include "industrial/model/messages/process_err.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

namespace {

constexpr int kMeldBuitenKolommen = 2848;

// Both ends of the grid along one axis print in the grid result file; the
// origin in whole centimetres.
bool RasterAfdrukbaar(std::int32_t van_cm, std::int32_t stappen, float stap) {
  const double van = van_cm * 0.01;
  const double tot = van + static_cast<double>(stappen) * static_cast<double>(stap);
  return industrie::Afdrukbaar(van, industrie::kVeldXY) && industrie::Afdrukbaar(tot, industrie::kVeldXY);
}

}  // namespace

// RASTERS: a grid of points from its origin node.
void leesrs() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 22;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const std::int32_t knoop = v.I(1, 6);
  const float dx = v.F(11, 6);
  const float dy = v.F(17, 6);
  const std::int32_t nx = v.I(23, 4);
  const std::int32_t ny = v.I(27, 4);
  const float hoogte = v.F(31, 6);
  const std::int32_t rnr = v.I(37, 8);
  std::int32_t istart = v.I(45, 6);
  std::int32_t istop = v.I(51, 6);
  if (industrie::Leesfout(v)) return;
  // A height of 0 or less is the run's grid height.
  if (!industrie::AfdrukbaarOfMeld(dx, industrie::kVeldEchoRasterstap) ||
      !industrie::AfdrukbaarOfMeld(dy, industrie::kVeldEchoRasterstap) ||
      (hoogte > 0.0f && !industrie::AfdrukbaarOfMeld(hoogte, industrie::kVeldEchoRasterhoogte)))
    return;
  if (istart < 1 || istop < 1) {
    // All points; nx and ny have four columns, so the count fits.
    istart = 1;
    istop = (nx + 1) * (ny + 1);
  }
  if (!industrie::EnkeleKnoop(knoop, 2881, 2882)) return;
  if (!RasterAfdrukbaar(cord[knoop].ix, nx, dx) || !RasterAfdrukbaar(cord[knoop].iy, ny, dy)) {
    process_err(1, kMeldBuitenKolommen, icc);
    return;
  }
  if (industrie::Vol(ntalrs, ntras, kBlokcode)) return;
  industrie::MeldKenmerkMist(kenmerk);
  ++ntalrs;
  Rasters& r = raster[ntalrs];
  r = Rasters{};
  r.knp = knoop;
  r.nx = nx;
  r.ny = ny;
  r.istart = istart;
  r.istop = istop;
  r.dx = dx;
  r.dy = dy;
  r.rnr = static_cast<float>(rnr);
  r.hgt = hoogte > 0.0f ? hoogte : var.hrst;
  lras[ntalrs] = actief;
  r.kenmerk = kenmerk;
}
