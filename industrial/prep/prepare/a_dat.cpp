/*
 * Gives each active segment its line equation and then turns the boundary segments of closed areas
 * to one direction. The lines come first, because the turning takes them as input and renews them
 * for each segment it swaps. Segments and their active flags are the shared model tables, changed
 * in place. Areas are handled one by one, with all their active segments gathered into a chain for
 * the inside test.
 */
#include "industrial/prep/prepare/a_dat.h"

#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "industrial/prep/prepare/omtrek.h"
#include "industrial/prep/common/prep_hulp.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace industrie;

namespace {

// How far the test point of a facade lies from it, m.
constexpr float kProefAfstand = 0.2f;

void LijnVan(Lijnstuk& s) {
  int p = s.knp[1], q = s.knp[2];
  lvg_idif_r(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), s.a, s.b, s.c, s.dif);
}

// Ends that agree within ind_eps fix no direction, so Lijnen reports such a segment and leaves its
// line unset.
bool EindenSamen(const Lijnstuk& s) {
  int p = s.knp[1], q = s.knp[2];
  return Trekenhulp::VGLKP(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps);
}

// Segments van..tot of the table; `melding` gives the message of segment i.
template <class Seg, class Melding>
void Lijnen(Tabel<Seg>& tabel, const Tabel<bool>& actief, int van, int tot, Melding melding) {
  for (int i = van; i <= tot; ++i) {
    if (!actief[i]) continue;
    if (EindenSamen(tabel[i])) {
      MeldObject(2, melding(i), tabel[i].kenmerk, i);
    } else {
      LijnVan(tabel[i]);
    }
  }
}

template <class Seg>
void Lijnen(Tabel<Seg>& tabel, const Tabel<bool>& actief, int n, int nr) {
  Lijnen(tabel, actief, 1, n, [nr](int) { return nr; });
}

// Per area 1..nt its active segments in table order.
template <class Seg>
std::vector<std::vector<int>> Leden(const Tabel<Seg>& tabel, const Tabel<bool>& actief, int n, int nt) {
  // Areas count from 1, so entry 0 stays empty and the loops over it do nothing.
  std::vector<std::vector<int>> leden(static_cast<std::size_t>(nt) + 1);
  for (int s = 1; s <= n; ++s) {
    int g = tabel[s].nrket;
    // A segment whose nrket lies outside 1..nt joins no area and is therefore never turned.
    if (actief[s] && g >= 1 && g <= nt) leden[static_cast<std::size_t>(g)].push_back(s);
  }
  return leden;
}

// Turns segment s when its test point, right of it, is not inside the area.
template <class Seg>
void Orienteer(Seg& s, const std::vector<Lijnstukken>& keten) {
  int p = s.knp[1], q = s.knp[2];
  double xp = 0.0, yp = 0.0;
  ProefPunt(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), s, kProefAfstand, xp, yp);
  int ires = 0, knoop = 0, iobj = 0;
  tst_pt(xp, yp, keten, static_cast<int>(keten.size()), ires, knoop, iobj, ind_eps);
  // Result 1 keeps the direction; any other result swaps the ends.
  if (ires == 1) return;
  std::swap(s.knp[1], s.knp[2]);
  // The line was computed from the old order of the ends, so it must be computed again after the
  // swap.
  LijnVan(s);
}

template <class Seg, class Na>
void Orienteer(Tabel<Seg>& tabel, const Tabel<bool>& actief, int n, int nt, int ns, Na na) {
  if (ns <= 0 || n <= 0 || nt <= 0) return;
  auto leden = Leden(tabel, actief, n, nt);
  std::vector<Lijnstukken> keten;
  for (const auto& lijst : leden) {
    keten.clear();
    // The chain must hold the whole area before the first test, as each test point is judged
    // against all its segments.
    for (int s : lijst) keten.push_back(AlsLijnstuk(tabel[s], s));
    for (int s : lijst) {
      Orienteer(tabel[s], keten);
      // Runs after the turning, also for segments that kept their direction, because side 1
      // depends on the final order of the ends.
      na(tabel[s]);
    }
  }
}

// A facade reflects on its outer side only.
template <class Seg>
void AlleenBuiten(Seg& s) { s.irfl[1] = 0; }

}  // namespace

void abc_ind() {
  using namespace gkn_wri_mod;
  // One table holds two kinds: with ntals 10 and ntals_b 14, segments 1 to 10 report 2315 and 11
  // to 14 report 2365.
  Lijnen(sch, lsch, 1, ntals_b, [](int i) { return i <= ntals ? 2315 : 2365; });
  Lijnen(bod, lbod, ntalb, 2365);
  Lijnen(veg, lveg, ntalvg, 2415);
  Lijnen(fter, lter, ntaltr, 2465);
  Lijnen(dynar_mod::wyk, dynar_mod::lwyk, ntalwk, 2515);
  Lijnen(dynar_mod::agb, dynar_mod::lagb, ntalag, 2565);
  Lijnen(dynar_mod::beb, dynar_mod::lbeb, ntalbb, 2615);
}

void ext_wws() {
  using namespace gkn_wri_mod;
  Orienteer(dynar_mod::wyk, dynar_mod::lwyk, ntalwk, nt_wyk, ns_wyk, AlleenBuiten<Wykgrens>);
}

void ext_beb() {
  using namespace gkn_wri_mod;
  Orienteer(dynar_mod::beb, dynar_mod::lbeb, ntalbb, nt_beb, ns_beb, AlleenBuiten<Bebouwing>);
}

void ext_ter() {
  using namespace gkn_wri_mod;
  Orienteer(fter, lter, ntaltr, nt_ter, ns_ter, [](Terrein&) {});
}

void a_dat() {
  using namespace gkn_wri_mod;
  abc_ind();
  // Without this stop the turning would go on with segments that got no line.
  if (swits.lfout) return;
  if (ntalg > 0) dif_gb();
  if (ntkad > 0) dif_kk();
  dif_kd();
  if (ntalwk > 0) ext_wws();
  if (ntalbb > 0) ext_beb();
  if (ntaltr > 0) ext_ter();
}
