#pragma once
// Module indus_mod: the obstacle chains, the reflection losses in dB and the
// calculation's per-thread record of the current point with its level sums.
// Conventions as in gkn_wri_mod.h.
#include <cstdint>

#include "industrial/model/tabellen.h"

namespace indus_mod {

using namespace industrie;

// The point being computed and the source and path in hand.
struct Wp_bron {
  std::int32_t nr = 0;
  std::int32_t knp = 0;
  std::int32_t itype = 0;
  std::int32_t iobj = 0;
  std::int32_t isoort = 0;
  std::int32_t izijde = 0;
  std::int32_t irefl = 0;
  std::int32_t ihgt = 0;
  double x = 0.0;
  double y = 0.0;
  float z = 0.0f;
  float hgt = 0.0f;
  float mv = 0.0f;
  float wykw = 0.0f;
  Reeks<std::int32_t, 1, 6> lobj;
  std::int32_t ibron = 0;
  std::int32_t knpb = 0;
  std::int32_t idlb = 0;
  double xb = 0.0;
  double yb = 0.0;
  float zb = 0.0f;
  float hb = 0.0f;
  float wykb = 0.0f;
  float dhor = 0.0f;
  float dwerk = 0.0f;
};

// Level sums: row 3·(group − 1) + period, values the nine bands and the
// A-weighted total.
using Niveausom = Reeks<Reeks<float, 1, 10>, 1, 12>;

// Reflection loss in dB per band 1..9 and, as value 10, the sum of the nine
// percentages, per spectrum number 0..2000. Read-only in the parallel loops.
extern Reeks<Reeks<float, 1, 10>, 0, 2000> ctrc;

// Contact links of the obstacle elements (1..n, 0..ns_elt) and the chains
// (1..max(1, nofglobketens), 0..max_metalen).
extern Tabel2<std::int32_t> polygon_elt0;
extern std::int32_t ns_elt;
extern Tabel2<std::int32_t> globketens;
extern std::int32_t nofglobketens;
extern std::int32_t max_metalen;

// ---- per-thread data of the calculation ----
inline thread_local Wp_bron wpi{};
inline thread_local Niveausom ssniv{};
inline thread_local Niveausom qsniv{};
inline thread_local std::int32_t nhz{};
inline thread_local std::int32_t nps{};
inline thread_local std::int32_t npt{};
inline thread_local std::int32_t ntpss{};
inline thread_local std::int32_t nofmetaketens{};

}  // namespace indus_mod
