#include "industrial/model/storage/dynar_groei.h"
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// The upper index of a table 0..c grows by half; new entries are 0.
bool reallocate_integer(Tabel<std::int32_t>& tabel, std::int32_t& capaciteit) {
  return groei::Groei(tabel, 3 * (tabel.Aantal() - 1) / 2, capaciteit);
}

}  // namespace dynar_mod
