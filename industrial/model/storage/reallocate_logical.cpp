#include "industrial/model/storage/dynar_groei.h"
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// Half as many flags again plus the room asked for.
bool reallocate_logical(Tabel<bool>& tabel, std::int32_t ruimte) {
  std::int32_t capaciteit = 0;
  return groei::Groei(tabel, 3 * tabel.Aantal() / 2 + ruimte, capaciteit);
}

}  // namespace dynar_mod
