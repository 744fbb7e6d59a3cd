#include "industrial/model/storage/dynar_groei.h"
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// Half as many entries again.
bool reallocate_beb(Tabel<Bebouwing>& tabel, std::int32_t& capaciteit) {
  return groei::Groei(tabel, 3 * tabel.Aantal() / 2, capaciteit);
}

}  // namespace dynar_mod
