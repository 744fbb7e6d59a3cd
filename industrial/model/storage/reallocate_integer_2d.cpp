#include "industrial/model/storage/dynar_groei.h"
#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// The upper bound of the second index grows by half; new entries are 0.
bool reallocate_integer_2d(Tabel2<std::int32_t>& tabel, std::int32_t& capaciteit) {
  if (!tabel.Bestaat()) return false;
  const std::int64_t boven = groei::NieuweBoven(3 * tabel.Boven2() / 2, tabel.Boven2());
  if (boven == 0 || !tabel.Herdimensioneer(tabel.Onder1(), tabel.Boven1(), tabel.Onder2(), boven))
    return groei::Mislukt();
  capaciteit = static_cast<std::int32_t>(boven);
  return true;
}

}  // namespace dynar_mod
