#include "industrial/model/storage/dynar_groei.h"
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// A third more entries plus the room asked for; new sources start at their
// defaults.
bool reallocate_bronn(Tabel<Bron_gg1>& tabel, std::int32_t ruimte, std::int32_t& capaciteit) {
  return groei::Groei(tabel, 4 * tabel.Aantal() / 3 + ruimte, capaciteit);
}

}  // namespace dynar_mod
