#include "industrial/engine/run/herstel.h"

#include "industrial/engine/run/cal_wnp.h"
#include "industrial/engine/run/uitvoer_sluiten.h"
#include "industrial/model/reader/invoerbestand.h"
#include "industrial/model/run/m_timings.h"
#include "industrial/model/run/onderbreking.h"
#include "industrial/model/run/rasterbestand.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/prep/prepare/blok.h"

namespace {

void HerstelDraad() {
  gkn_wri_mod::herstel_draad();
  dynar_mod::herstel_draad();
  indus_mod::herstel_draad();
  industrie::Beginwaarde(cobjlijst, cool);
}

}  // namespace

void herstel_run() {
  // The loops of the run took this many threads (its options say how many,
  // so it is asked before they go); with dynamic teams off a team of this
  // size holds each of them, and a thread of a larger team of an earlier run
  // was put back at the end of that run.
  const int draden = rekendraden();
  gkn_wri_mod::herstel();
  dynar_mod::herstel();
  indus_mod::herstel();
  industrie::Beginwaarde(blok, m_timings::timer_table, m_timings::klok);
  industrie::rasterbestand.Sluit();
  // The model's lock goes last, as at the end of the run.
  industrie::invoer.Sluit();
  vergeet_stop();
  vergeet_uitvoerfouten();
#pragma omp parallel num_threads(draden)
  HerstelDraad();
}
