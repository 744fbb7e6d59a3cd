/*
 * Gives both lists their item 0 at construction; the source placeholder has doetmee off, so it
 * contributes nothing.
 */
#include "traffic/calc/un_c_geluidpaden.h"

#include <memory>

Tgeluidpaden::Tgeluidpaden() {
  fpad.Leeglijst(std::make_unique<Tgeluidpad>());
  auto geenBron = std::make_unique<Tsectorbron>();
  geenBron->doetmee = false;
  fbrn.Leeglijst(std::move(geenBron));
}
