#pragma once
// Module indus_mod: the obstacle chains, the reflection losses in dB and the
// calculation's per-thread record of the current point with its level sums.
// Conventions as in gkn_wri_mod.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "industrial/model/tables/objectrecords.h"
#include "industrial/model/tables/tabellen.h"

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

// One sound path between the source and the point: the line of each leg
// (a·x + b·y + c = 0), their plan lengths, the reflection point with its
// heights, the reflector and the side flags of the legs. The direct path has
// only leg 1 and no reflector.
struct Rflpad {
  double a1 = 0.0;
  double c1 = 0.0;
  std::int32_t b1 = 0;
  double a2 = 0.0;
  double c2 = 0.0;
  std::int32_t b2 = 0;
  float d1 = 0.0f;
  float d2 = 0.0f;
  double xr = 0.0;
  double yr = 0.0;
  float zstr = 0.0f;
  float ztop = 0.0f;
  float zmv = 0.0f;
  float breed = 0.0f;
  std::int32_t iobj = 0;
  std::int32_t izijde = 0;
  std::int32_t isoort = 0;  // 1 building, 2 screen, 3 tank, 5 district, 6 built-up area
  std::int32_t ispec = 0;
  std::int32_t idif1 = 0;
  std::int32_t idif2 = 0;
};
inline constexpr int kMaxPaden = 500;

// The transfer terms of one path, attenuations in dB per band 1..9 (positive
// values lower the level), and the effective heights the ground term uses.
struct Overdr_bp {
  float dgeo = 0.0f;
  float cmeteo = 0.0f;
  Spectrum9 drefl;
  Spectrum9 dlucht;
  Spectrum9 dsch;
  Spectrum9 dbod;
  float ri_ind = 0.0f;
  Reeks<float, 1, 3> bduur;
  Spectrum9 dwyk;
  Spectrum9 dveg;
  Spectrum9 dter;
  Spectrum9 lband;
  float ltot = 0.0f;
  float hw_bod = 0.0f;
  float hb_bod = 0.0f;
};

// One crossing of a path with an obstacle edge: where it lies along the
// unfolded path (from the source), its heights, and the diffraction figures
// worked out from them.
struct Schermdata {
  std::int32_t nr = 0;
  float xafst = 0.0f;
  float zknp = 0.0f;
  float ztop = 0.0f;
  float zlijn = 0.0f;
  float zmv = 0.0f;
  float dhtop = 0.0f;
  float dz = 0.0f;
  float dzl = 0.0f;
  float dzr = 0.0f;
  float lzl = 0.0f;
  float lzr = 0.0f;
  std::int32_t ipoot = 0;  // 1 the leg at the point, 2 the leg at the source
  std::int32_t kant = 0;   // building side 1..4, 5 the ridge; else 0
  std::int32_t isrt = 0;   // 1 building, 2 screen, 3 tank, 5 district, 6 built-up area
  std::int32_t dcorr = 0;
};
// Crossings one path may have, and the list's room: two working records
// follow the crossings.
inline constexpr int kMaxSnijpunten = 500;
using Schermlijst = Reeks<Schermdata, 1, kMaxSnijpunten + 2>;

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

// What one source gives at the current point: its band levels and total at
// the source side of the meteo and operating-time terms, and the meteo term
// as the difference to the first computed period; -999 for none.
struct Bron_uit {
  Spectrum9 liband;
  float li = 0.0f;
  float cmgem = 0.0f;
};
// The same for a mobile source (its loudest generated source), with its
// level per period over all its generated sources.
struct Mobbr_uit {
  Reeks<float, 1, 3> lper;
  Spectrum9 liband;
  float li = 0.0f;
  float cmgem = 0.0f;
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
// The large tables of a thread live on the heap, made when the thread first
// uses them: its static block is cleared by the thread that starts it, so
// large tables there make starting the threads of a loop slow.
// The paths of the current source and point, with their active flags.
inline thread_local std::unique_ptr<Reeks<Rflpad, 1, kMaxPaden>> padi_opslag =
    std::make_unique<Reeks<Rflpad, 1, kMaxPaden>>();
inline thread_local Reeks<Rflpad, 1, kMaxPaden>& padi = *padi_opslag;
inline thread_local Reeks<std::int32_t, 1, kMaxPaden> lrfl{};
// The transfer terms and the screen crossings of the current path.
inline thread_local Overdr_bp ovd{};
inline thread_local std::unique_ptr<Schermlijst> snp_opslag = std::make_unique<Schermlijst>();
inline thread_local Schermlijst& snp = *snp_opslag;
// The per-source results of the current point (1..ianbr) and per mobile
// source (1..nt_mobbr); entry 0 unused.
inline thread_local std::vector<Bron_uit> br{};
inline thread_local std::vector<Reeks<float, 1, 3>> rbniv{};
inline thread_local std::vector<Reeks<std::int32_t, 1, 3>> lprb{};
inline thread_local std::vector<Mobbr_uit> mobbr_uit{};
// Some path of the current point was abandoned by its transfer terms.
inline thread_local bool lpad_afgebroken{};
// Screens whose missing ground lines this thread has reported (by screen
// number; made when first needed).
inline thread_local Tabel<bool> lmvmeld{};
// The ground regions and the vegetation and terrain crossings of the
// current path.
inline thread_local Bodem_abs bodem{};
inline thread_local Reeks<Snijpunten, 1, kMaxVegetatieSnijpunten> vgtsch{};

// Everything of this module back at its state before the first run of the
// process: the chains freed. Main thread, outside the parallel regions.
void herstel();
// The calling thread's data of the calculation back at its start: the next
// run finds no point, path or message flag of this one.
void herstel_draad();

}  // namespace indus_mod
