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

// The three ground regions of the current path: lengths (m) and the
// absorbing fraction (0 hard .. 1 absorbing) of each.
struct Bodem_abs {
  float lbr = 0.0f;  // source region
  float lmd = 0.0f;  // middle region, 0 when the other two cover the path
  float lwp = 0.0f;  // receiver region
  float abr = 0.0f;
  float amd = 0.0f;
  float awp = 0.0f;
};

// One crossing of the current path with a vegetation strip or a terrain
// boundary.
struct Snijpunten {
  std::int32_t nr = 0;  // the crossed segment
  float xafst = 0.0f;   // distance from the source along the unfolded path
  double x = 0.0;
  double y = 0.0;
  float zknp = 0.0f;   // height of the segment at the crossing
  float dhtop = 0.0f;  // that height above the bent ray
};
inline constexpr int kMaxVegetatieSnijpunten = 100;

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
inline thread_local Bodem_abs bodem{};
inline thread_local Reeks<Snijpunten, 1, kMaxVegetatieSnijpunten> vgtsch{};

}  // namespace indus_mod
