/*
 * Fills in the run's calculation stage for traffic: emission is computed on the whole model, and
 * each worker is a TRekenThread.
 */
#include "traffic/calc/run/un_c_kt1rekenfase.h"

#include "traffic/calc/emission/un_c_berekenemissierail.h"
#include "traffic/calc/emission/un_c_berekenemissieweg.h"
#include "traffic/calc/output/un_c_printuitvoer.h"
#include "traffic/calc/run/un_c_rekenthread.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/core/un_globaal.h"

void TKt1Rekenfase::BerekenEmissie(Tgkmodel& model) {
  if (Rekensoort == Wegverkeer) BerekenEmissieWeg(model);
  if (Rekensoort == Railverkeer) BerekenEmissieRail(model);
  // Tested apart from Rekensoort, so the table is also written when neither emission routine ran.
  if (Stuurvariabelen.UitvoerEmissie) SchrijfEmissies(model);
}

std::unique_ptr<TRekenWerker> TKt1Rekenfase::StartWerker(Tgkmodel& model, Tblokken& blokken, int nummer,
                                                         std::function<void()> klaar) {
  // The thread already runs when the pointer is returned, so klaar may come before the caller has
  // stored it.
  return std::make_unique<TRekenThread>(model, blokken, nummer, std::move(klaar));
}
