#include "industrial/model/run/chk_rst_exist.h"

#include <cstdint>
#include <string>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/run/rasterbestand.h"
#include "industrial/model/reader/veldlezer.h"
#include "platform/proces.h"

namespace {

using namespace gkn_wri_mod;
using industrie::rasterbestand;

// Columns 73-92 of the header line hold the input checksum.
constexpr int kKolomChecksum = 73;
constexpr int kBreedteChecksum = 20;

void WisResultaten() {
  var.nras_gev = 0;
  var.npnt_gev = 0;
  var.lrst_kop = false;
}

// The (variant, active grid) pair of section c (from 0), in the order in
// which the grid loop writes them; false when there is none.
bool Paar(std::int32_t c, std::int32_t& variant, std::int32_t& rasternr) {
  std::int32_t actief = 0;
  for (std::int32_t i = 1; i <= ntalrs; ++i) actief += lras[i] ? 1 : 0;
  if (actief == 0 || c / actief >= var.nvar) return false;
  variant = c / actief + 1;
  std::int32_t rest = c % actief;
  for (rasternr = 1; rasternr <= ntalrs; ++rasternr)
    if (lras[rasternr] && rest-- == 0) return true;
  return false;
}

bool IsKop(const std::string& regel) {
  const std::string record = industrie::Opgevuld(regel, 160);
  industrie::Veldlezer v(record);
  const std::int32_t som = v.I(kKolomChecksum, kBreedteChecksum);
  return v.Goed() && som == var.ichksum;
}

// Section line c against its (variant, grid) pair: nx + 1, ny + 1, the
// variant, the origin node and the steps (in single precision, exactly). A
// section of another grid is passed over and does not differ.
bool SectieWijktAf(const std::string& regel, std::int32_t c) {
  std::int32_t variant = 0, nr = 0;
  if (!Paar(c, variant, nr)) return true;
  isvr = variant;
  const std::string record = industrie::Opgevuld(regel, 160);
  industrie::Veldlezer v(record);
  const Rasters& r = raster[nr];
  if (v.Tekst(11, 10) != r.kenmerk.sv()) return false;
  const std::int32_t nx1 = v.I(21, 10), ny1 = v.I(31, 10), vnr = v.I(55, 10), knoop = v.I(65, 10);
  const float dx = v.F(75, 10, 2), dy = v.F(85, 10, 2);
  v.I(95, 10);
  v.I(105, 10);
  const bool gelijk = nx1 == r.nx + 1 && ny1 == r.ny + 1 && vnr == variant && knoop == r.knp && dx == r.dx && dy == r.dy;
  return !v.Goed() || !gelijk;
}

// Walks through the file as far as it agrees with the input and its grids,
// and leaves it positioned accordingly: at its start when it differs, on the
// "@END" line or after the last point line otherwise.
void Vergelijk() {
  std::string regel;
  if (!rasterbestand.LeesRegel(regel) || !IsKop(regel)) return rasterbestand.Terug();
  std::int32_t punten = 0;
  for (std::int32_t c = 0;;) {
    if (!rasterbestand.LeesRegel(regel)) return punten == 0 ? rasterbestand.Terug() : rasterbestand.StapTerug();
    if (regel.starts_with("@END")) return rasterbestand.StapTerug();
    if (!regel.starts_with("@RASTER")) {
      ++punten;
    } else if (SectieWijktAf(regel, c++)) {
      return rasterbestand.Terug();
    }
  }
}

}  // namespace

void chk_rst_exist() {
  WisResultaten();
  if (!swits.lraster) return;
  const std::string naam(fname[4].Bijgesneden());
  if (!platform::BestandBestaat(naam) || !rasterbestand.Open(naam)) return;
  Vergelijk();
}
