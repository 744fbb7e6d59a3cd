#include "industrial/model/tables/indus_mod.h"

namespace indus_mod {

Reeks<Reeks<float, 1, 10>, 0, 2000> ctrc;

Tabel2<std::int32_t> polygon_elt0;
std::int32_t ns_elt = 0;
Tabel2<std::int32_t> globketens;
std::int32_t nofglobketens = 0;
std::int32_t max_metalen = 0;


}  // namespace indus_mod
