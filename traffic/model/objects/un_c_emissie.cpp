/*
 * Gives a new emission record its starting levels, period by period.
 */
#include "traffic/model/objects/un_c_emissie.h"

Temissie::Temissie() {
  for (auto& periode : L) periode.Vul(-9999);
}
