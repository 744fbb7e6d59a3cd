#include <omp.h>

#include <cstdio>

#include "industrial/model/tables/gkn_wri_mod.h"

namespace gkn_wri_mod {

namespace {

constexpr const char* kBloknamen[22] = {
    "VERSIE",           "COORDINATEN",    "GEBOUWEN",       "TANKS",
    "SCHERMEN",         "BODEMLIJNEN",    "VEGETATIESTROKEN", "FABRIEKSTERREIN",
    "WIJKEN",           "BODEMABSORPTIE", "BEBOUWING",      "REFLEKTIE",
    "LUCHTDEMPING",     "KADER",          "BRONNEN",        "BEDRIJFSTOESTAND",
    "MACROBRONNEN",     "MOBIELEBRONNEN", "RASTERS",        "WAARNEEMPUNTEN",
    "STUURVARIABELEN",  "END"};

// The options as a run without control variables uses them; switch 13 has
// no reader but starts on.
Variabelen StartOpties() {
  Variabelen v;
  v.irefl = 1;
  v.nvar = 1;
  v.kol_id1 = 121;
  v.kol_id2 = 130;
  v.kol_uit = 111;
  v.bodabs = -1.0f;
  v.dmaxrfl = 99999.0f;
  v.dmaxbr = 99999.0f;
  v.hrst = 5.0f;
  v.lwinter = true;
  v.isw[0] = true;
  v.isw[13] = true;
  return v;
}

}  // namespace

void init01_ind() {
  // Each thread keeps its working data from one parallel loop to the next
  // only when the runtime never changes the team.
  omp_set_dynamic(0);
  nprmx = 30;
  for (int k = 0; k <= 21; ++k) bloknaam[k] = kBloknamen[k];
  var = StartOpties();
  swits.lfout = false;
  swits.lmeld = false;
  swits.lwnh_open = false;
  swits_wnp_err = 0;
  for (int k = 1; k <= 12; ++k) fname[k] = "";
  if (lu_scratch == nullptr) lu_scratch = std::tmpfile();
  bl_wnh = "";
  id_wnh = bl_wnh;
}

}  // namespace gkn_wri_mod
