#include "industrial/model/storage/dynar_groei.h"
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// The upper index grows by half.
bool reallocate_afst_hz(Tabel<Afst_hz>& tabel, std::int32_t& capaciteit) {
  return groei::Groei(tabel, 3 * tabel.Boven() / 2, capaciteit);
}

}  // namespace dynar_mod
