#include "traffic/calc/un_c_kt1rekenfase.h"

#include "traffic/model/un_c_gkmodel.h"

void TKt1Rekenfase::BerekenEmissie(Tgkmodel&) {}

std::unique_ptr<TRekenWerker> TKt1Rekenfase::StartWerker(Tgkmodel&, Tblokken&, int, std::function<void()>) {
  return nullptr;
}
