#include "industrial/model/storage/dynar_groei.h"
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// Half as much room again as the capacity count gives.
bool reallocate_agb(Tabel<Absorptiegebied>& tabel, std::int32_t& capaciteit) {
  return groei::Groei(tabel, 3 * std::int64_t{capaciteit} / 2, capaciteit);
}

}  // namespace dynar_mod
