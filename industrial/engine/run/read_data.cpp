/*
 * Runs the input phase in a fixed order: the opening console lines, the start of the listing, the
 * reading of the model, the storage for receiver levels and the checksum.
 */
#include "industrial/engine/run/read_data.h"

#include <cstdio>
#include <string>

#include "industrial/model/messages/vrije_regel.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/storage/setkey.h"
#include "industrial/prep/echo/echo.h"

namespace {

// The console shows only the start of the input's name.
constexpr std::size_t kBreedteNaam = 32;

}  // namespace

void read_data() {
  using namespace gkn_wri_mod;
  setkey();
  VrijeRegel(stdout, "Inlezen rekenbestand");
  VrijeRegel(stdout, "  Rekenbestand:");
  VrijeRegel(stdout, "    " + std::string(fname[1].sv().substr(0, kBreedteNaam)));
  echo_0();
  leesin();
  allocate_wnp_niveaus();
  // Hoogte in gnwpnt.cpp returns before prbron1 and prmac under this same switch, so the listing
  // states why their output is absent.
  if (swits.lmulticore) {
    lu_uit.SchrijfRegel("");
    lu_uit.SchrijfRegel(" In geval van multicore berekening wordt geen printeruitvoer geschreven.");
  }
  inv_chk_sum();
}
