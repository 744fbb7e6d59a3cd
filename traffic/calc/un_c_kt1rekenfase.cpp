/*
 * Supplies a calculation phase that leaves the model's emissions as they stand and runs each
 * worker as a TRekenThread, which receives the completion callback.
 */
#include "traffic/calc/un_c_kt1rekenfase.h"

#include "traffic/calc/un_c_rekenthread.h"
#include "traffic/model/un_c_gkmodel.h"

void TKt1Rekenfase::BerekenEmissie(Tgkmodel&) {}

std::unique_ptr<TRekenWerker> TKt1Rekenfase::StartWerker(Tgkmodel& model, Tblokken& blokken, int nummer,
                                                         std::function<void()> klaar) {
  return std::make_unique<TRekenThread>(model, blokken, nummer, std::move(klaar));
}
