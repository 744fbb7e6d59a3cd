/*
 * Resets four global settings, then has a local reader fill the caller's model.
 */
#include "traffic/model/reader/un_c_inlezenmodel.h"

#include "traffic/model/core/un_globaal.h"

void TinlezenModel::Start(const std::string& bestandnaam, Tgkmodel& model, const TVoortgangMelder& lbl) {
  fmodel = &model;
  // Must come before Lezen: resetting afterwards would overwrite settings taken from the file.
  ZetStandaarden();
  TimporteerNieuwFormat lezer;
  lezer.Lezen(bestandnaam, *fmodel, lbl);
}

// A file without control variables runs on one worker.
void TinlezenModel::ZetStandaarden() {
  MinReflectiehoek = 2;
  Stuurvariabelen.AantalVarianten = 1;
  AantalThreads = 1;
  EenThread = true;
}
