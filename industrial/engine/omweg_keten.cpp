#include "industrial/engine/omweg_keten.h"

void omweg_keten(int v, const indus_mod::Schermdata& /*s*/, const indus_mod::Rflpad& /*pad*/,
                 const Schermpad& /*ends*/, Omweg& /*o*/) {
  if (v <= 0) return;
}
