/*
 * Finds which obstacles touch and groups them into chains. `Schakel` first copies the active flags
 * into the tables, because `Lees` and the searches filter on them, then makes the link table,
 * gathers the outlines and tests the kinds against one another. A hit goes through `Koppel` into
 * `polygon_elt0`, and `schkl_tot` finally walks those links to number the chains. The screen
 * lines, the area outlines and the `nrket` numbers must be filled in before this starts.
 */
#include "industrial/prep/prepare/schakel_keten.h"

#include <algorithm>
#include <new>
#include <vector>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/prep/prepare/buren.h"
#include "industrial/prep/common/voortgang.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace industrie;
using dynar_mod::beb;
using gkn_wri_mod::geb;
using gkn_wri_mod::sch;
using indus_mod::polygon_elt0;

namespace {

// Contact distance in metres, used both for end nodes near an outline or a screen and as the
// margin in the crossing tests.
constexpr double kContact = 0.5;
// Two boxes further apart than twice the contact distance never touch; a
// little more keeps rounding on the safe side.
constexpr double kNabij = 2 * kContact + 0.1;
// Links per element that fit at first; the eleventh link of an element makes `polygon_elt_add`
// enlarge the table.
constexpr int kStartKolommen = 10;

// Thrown by `Koppel` and caught in `Schakel`, so the nested test loops need not pass a failure
// upwards.
struct GroeiMislukt {};

// A straight piece with its line, for the crossing test.
struct Stuk {
  double x1, y1, x2, y2;
  Lijnvg l;
};

Stuk StukVan(int p, int q, const Lijnvg& l) { return {knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), l}; }

// Intersects the two endless lines first, then asks whether the point lies on both pieces, give or
// take the contact distance. Lines without an intersection point give false, so parallel pieces
// that overlap must be found by the end node tests.
bool Kruisen(const Stuk& s, const Stuk& t) {
  double x = 0.0, y = 0.0;
  if (!Trekenhulp::ISNPNT(s.l.a, s.l.b, s.l.c, t.l.a, t.l.b, t.l.c, x, y, ind_eps)) return false;
  return Trekenhulp::KNOTSS(x, y, s.x1, s.y1, s.x2, s.y2, kContact) &&
         Trekenhulp::KNOTSS(x, y, t.x1, t.y1, t.x2, t.y2, kContact);
}

bool InOmtrek(int knoop, const std::vector<Lijnstukken>& omtrek) {
  int ires = 0, k = 0, iobj = 0;
  tst_pt(knoop_x(knoop), knoop_y(knoop), omtrek, static_cast<int>(omtrek.size()), ires, k, iobj, kContact);
  return ires > 0;
}

// Searching the row of a is enough, since a link is stored in the rows of both elements. Column 0
// holds the number of links.
bool Gekoppeld(int a, int b) {
  for (int j = 1; j <= polygon_elt0(a, 0); ++j) {
    if (polygon_elt0(a, j) == b) return true;
  }
  return false;
}

void Koppel(int a, int b, int check) {
  if (!polygon_elt_add(a, b, check)) throw GroeiMislukt{};
}

// The obstacles of the model as the tests see them.
struct Model {
  int ngeb = 0, nsch = 0, nbeb = 0;
  std::vector<int> schermen;                         // screens in screen-line order
  std::vector<std::vector<int>> bebSeg;              // per area its active segments
  std::vector<std::vector<Lijnstukken>> bebOmtrek;  // per area its outline
  std::vector<std::vector<int>> bebLeden;            // per area every active segment with its number

  // With 3 buildings, 2 screens and 1 area, screen 2 is element 3 + 2 = 5 and the area is element
  // 5 + 1 = 6.
  int SchOff() const { return ngeb; }
  int BebOff() const { return ngeb + nsch; }
};

std::vector<Lijnstukken> GebOmtrek(int i) {
  std::vector<Lijnstukken> omtrek;
  const Gebouwen& g = geb[i];
  for (int k = 1; k <= 4; ++k) {
    // The coefficients go in as a, c, b; `Lees` uses the same order for the facade segments.
    omtrek.push_back({g.zlvg[k].a, g.zlvg[k].c, g.zlvg[k].b, g.knp[k], g.knp[VolgendeHoek(k)], k});
  }
  return omtrek;
}

Stuk GebZijde(int i, int k) { return StukVan(geb[i].knp[k], geb[i].knp[VolgendeHoek(k)], geb[i].zlvg[k]); }
Stuk SchStuk(int s) { return StukVan(sch[s].knp[1], sch[s].knp[2], sch[s]); }
Stuk BebStuk(int s) { return StukVan(beb[s].knp[1], beb[s].knp[2], beb[s]); }

// An inactive building still yields a box, a default one, so that positions in the search list
// keep matching building numbers.
Doos GebDoos(int i) { return geb[i].lakt ? GebouwDoos(geb[i]) : Doos{}; }

template <class Seg>
Doos SegDoos(const Seg& s) { return LijnstukDoos(s.knp[1], s.knp[2]); }

Model Lees() {
  using namespace gkn_wri_mod;
  Model m;
  m.ngeb = ntalg;
  m.nsch = ntals_b;
  m.nbeb = nt_beb;
  for (int l = 1; l <= nt_sch && polylijn_sch.Bestaat(); ++l) {
    // The count in column 0 is capped at the last column of the table, so the loop cannot read
    // beyond it.
    for (int j = 1; j <= std::min<std::int64_t>(polylijn_sch(l, 0), polylijn_sch.Boven2()); ++j)
      m.schermen.push_back(polylijn_sch(l, j));
  }
  // Areas count from 1, so entry 0 stays empty.
  m.bebSeg.resize(static_cast<std::size_t>(nt_beb) + 1);
  m.bebOmtrek.resize(static_cast<std::size_t>(nt_beb) + 1);
  m.bebLeden.resize(static_cast<std::size_t>(nt_beb) + 1);
  for (int a = 1; a <= nt_beb && polygon_beb.Bestaat(); ++a) {
    for (int j = 1; j <= std::min<std::int64_t>(polygon_beb(a, 0), polygon_beb.Boven2()); ++j) {
      int s = polygon_beb(a, j);
      // Inactive segments are left out here, which makes the outline of an area without active
      // segments empty.
      if (!beb[s].lakt) continue;
      m.bebSeg[static_cast<std::size_t>(a)].push_back(s);
      m.bebOmtrek[static_cast<std::size_t>(a)].push_back({beb[s].a, beb[s].c, beb[s].b, beb[s].knp[1], beb[s].knp[2], s});
    }
  }
  for (int s = 1; s <= ntalbb; ++s) {
    // Membership goes by `nrket` here, not by the outline table; `schkl_tot` uses it to hand the
    // chain number to the segments.
    int a = beb[s].nrket;
    if (beb[s].lakt && a >= 1 && a <= nt_beb) m.bebLeden[static_cast<std::size_t>(a)].push_back(s);
  }
  return m;
}

// The near-pair searches of the three kinds.
struct Zoekers {
  Buren gebouwen, schermen, gebieden;
};

// The searches answer with positions from 0 in these lists. Position k is therefore building k + 1
// or area k + 1, but for screens it is `m.schermen[k]`, as those are listed in screen-line order.
Zoekers MaakZoekers(const Model& m, bool alle) {
  std::vector<Doos> g, s, b;
  for (int i = 1; i <= m.ngeb; ++i) g.push_back(GebDoos(i));
  for (int t : m.schermen) s.push_back(sch[t].lakt ? SegDoos(sch[t]) : Doos{});
  for (std::size_t a = 1; a < m.bebSeg.size(); ++a) {
    Doos d;
    for (int t : m.bebSeg[a]) {
      Doos e = SegDoos(beb[t]);
      d.Neem(e.xmin, e.ymin);
      d.Neem(e.xmax, e.ymax);
    }
    b.push_back(d);
  }
  return {Buren(g, kNabij, alle), Buren(s, kNabij, alle), Buren(b, kNabij, alle)};
}

// Links element e with every active screen of the line of screen s.
void MetSchermlijn(int e, int s, int offb) {
  using namespace gkn_wri_mod;
  // A screen outside any line has no valid line number, and then only the link made by the caller
  // remains.
  int l = sch[s].nrket;
  if (l < 1 || l > nt_sch) return;
  for (int j = 1; j <= polylijn_sch(l, 0); ++j) {
    int t = polylijn_sch(l, j);
    // The check is on because the caller has just linked e with s itself, which is on this line
    // too.
    if (sch[t].lakt) Koppel(e, offb + t, 1);
  }
}

// Links every active screen of the line of D with every one of the line of G.
void Schermlijnen(int d, int g, int off) {
  using namespace gkn_wri_mod;
  // Lines of 3 and 4 active screens give 12 pairs. If both screens are on one line, t and u can be
  // the same screen, and `polygon_elt_add` passes over such a pair.
  int ld = sch[d].nrket, lg = sch[g].nrket;
  if (ld < 1 || ld > nt_sch || lg < 1 || lg > nt_sch) return;
  for (int j = 1; j <= polylijn_sch(ld, 0); ++j) {
    int t = polylijn_sch(ld, j);
    if (!sch[t].lakt) continue;
    for (int k = 1; k <= polylijn_sch(lg, 0); ++k) {
      int u = polylijn_sch(lg, k);
      if (sch[u].lakt) Koppel(off + t, off + u, 1);
    }
  }
}

bool GebRaaktStuk(int i, const Stuk& s) {
  for (int k = 1; k <= 4; ++k) {
    if (Kruisen(GebZijde(i, k), s)) return true;
  }
  return false;
}

// A screen or facade segment touches building i: an end node in its
// outline, or else a side crossing it.
template <class Seg>
bool SegRaaktGeb(int i, const std::vector<Lijnstukken>& omtrek, const Seg& s, const Stuk& stuk) {
  // The end nodes are needed besides the crossings: a segment wholly inside the building crosses
  // none of its sides.
  return InOmtrek(s.knp[1], omtrek) || InOmtrek(s.knp[2], omtrek) || GebRaaktStuk(i, stuk);
}

void schkl_geb_geb(const Model& m, const Zoekers& z) {
  std::vector<int> kand;
  // The corner pass runs over the buildings completely before the side pass begins, which fixes
  // the order of the links in the rows. The side pass adds pairs such as two long buildings that
  // cross without a corner in each other.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int i = 1; i <= m.ngeb; ++i) {
      if (!geb[i].lakt) continue;
      auto omtrek = GebOmtrek(i);
      z.gebouwen.Zoek(GebDoos(i), kand);
      for (int k : kand) {
        int j = k + 1;
        // Leaving linked pairs out here is what allows `Koppel` to be called without its own check
        // below.
        if (j == i || !geb[j].lakt || Gekoppeld(i, j)) continue;
        bool raak = false;
        for (int h = 1; h <= 4 && !raak; ++h) {
          raak = pass == 1 ? InOmtrek(geb[j].knp[h], omtrek) : GebRaaktStuk(j, GebZijde(i, h));
        }
        if (raak) Koppel(i, j, 0);
      }
    }
  }
}

void schkl_geb_sch(const Model& m, const Zoekers& z) {
  std::vector<int> kand;
  for (int i = 1; i <= m.ngeb; ++i) {
    if (!geb[i].lakt) continue;
    auto omtrek = GebOmtrek(i);
    z.schermen.Zoek(GebDoos(i), kand);
    for (int k : kand) {
      int s = m.schermen[static_cast<std::size_t>(k)];
      if (!sch[s].lakt || Gekoppeld(i, m.SchOff() + s)) continue;
      if (!SegRaaktGeb(i, omtrek, sch[s], SchStuk(s))) continue;
      Koppel(i, m.SchOff() + s, 0);
      // One touching screen ties the building to its entire line; the other screens of that line
      // are then skipped as already linked.
      MetSchermlijn(i, s, m.SchOff());
    }
  }
}

void schkl_geb_beb(const Model& m, const Zoekers& z) {
  std::vector<int> kand;
  for (int i = 1; i <= m.ngeb; ++i) {
    if (!geb[i].lakt) continue;
    auto omtrek = GebOmtrek(i);
    z.gebieden.Zoek(GebDoos(i), kand);
    for (int k : kand) {
      int a = k + 1;
      const auto& gebied = m.bebOmtrek[static_cast<std::size_t>(a)];
      if (gebied.empty() || Gekoppeld(i, m.BebOff() + a)) continue;
      for (int h = 1; h <= 4; ++h) {
        if (!InOmtrek(geb[i].knp[h], gebied)) continue;
        Koppel(i, m.BebOff() + a, 0);
        // One corner is enough; going on would store the link twice, as the check is off.
        break;
      }
    }
    // Second round for areas that hold no corner of the building, for example an area lying wholly
    // within it.
    for (int k : kand) {
      int a = k + 1;
      if (Gekoppeld(i, m.BebOff() + a)) continue;
      for (int s : m.bebSeg[static_cast<std::size_t>(a)]) {
        if (!SegRaaktGeb(i, omtrek, beb[s], BebStuk(s))) continue;
        Koppel(i, m.BebOff() + a, 0);
        break;
      }
    }
  }
}

// Compares ends in plan, with 0 as the third coordinate of both. Ends 0.4 m apart in x alone
// touch; 0.4 m in both x and y is about 0.57 m and does not.
bool EindenNabij(int g, int d) {
  for (auto [p, q] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
    int kg = sch[g].knp[p], kd = sch[d].knp[q];
    if (afst(knoop_x(kg), knoop_y(kg), 0.0f, knoop_x(kd), knoop_y(kd), 0.0f) <= static_cast<float>(kContact))
      return true;
  }
  return false;
}

// An end node of D lies within the contact distance of G, measured to its
// foot on G's line, the foot within G's widened box.
bool LoodNabij(int g, int d) {
  // This looks from D to G only; the reverse is tested when the outer loop of `schkl_sch_sch`
  // reaches D.
  const Schermen& s = sch[g];
  for (int h = 1; h <= 2; ++h) {
    int k = sch[d].knp[h];
    double al = 0.0, cl = 0.0, xf = knoop_x(k), yf = knoop_y(k);
    int bl = 0;
    Trekenhulp::LOODL(s.a, s.b, s.c, knoop_x(k), knoop_y(k), al, bl, cl, xf, yf, ind_eps);
    if (!Trekenhulp::KNOTSS(xf, yf, knoop_x(s.knp[1]), knoop_y(s.knp[1]), knoop_x(s.knp[2]), knoop_y(s.knp[2]),
                            kContact))
      continue;
    if (afst(knoop_x(k), knoop_y(k), 0.0f, xf, yf, 0.0f) <= static_cast<float>(kContact)) return true;
  }
  return false;
}

void schkl_sch_sch(const Model& m, const Zoekers& z) {
  std::vector<int> kand;
  const int off = m.SchOff();
  for (int g : m.schermen) {
    if (!sch[g].lakt) continue;
    z.schermen.Zoek(SegDoos(sch[g]), kand);
    for (int pass = 1; pass <= 2; ++pass) {
      for (int k : kand) {
        int d = m.schermen[static_cast<std::size_t>(k)];
        if (d == g || !sch[d].lakt || Gekoppeld(off + g, off + d)) continue;
        // The foot test finds what the first pass misses: with G from (0, 0) to (10, 0) and D from
        // (3, 0.4) to (7, 0.4) the lines are parallel and the ends far apart, yet D's end has its
        // foot at (3, 0), 0.4 m away.
        bool raak = pass == 1 ? EindenNabij(g, d) || Kruisen(SchStuk(g), SchStuk(d)) : LoodNabij(g, d);
        if (!raak) continue;
        Koppel(off + g, off + d, 0);
        Schermlijnen(d, g, off);
      }
    }
  }
}

void schkl_beb_sch(const Model& m, const Zoekers& z) {
  std::vector<int> kand;
  std::vector<Doos> dozen;
  for (int c = 1; c <= m.nbeb; ++c) {
    const auto& omtrek = m.bebOmtrek[static_cast<std::size_t>(c)];
    Doos d;
    for (const auto& l : omtrek) {
      d.NeemKnoop(l.k1);
      d.NeemKnoop(l.k2);
    }
    z.schermen.Zoek(d, kand);
    for (int k : kand) {
      int s = m.schermen[static_cast<std::size_t>(k)];
      if (!sch[s].lakt || Gekoppeld(m.BebOff() + c, m.SchOff() + s)) continue;
      bool raak = InOmtrek(sch[s].knp[1], omtrek) || InOmtrek(sch[s].knp[2], omtrek);
      // `nr` is the facade segment number that `Lees` stored with the outline, so the piece can be
      // rebuilt from the table.
      for (std::size_t j = 0; j < omtrek.size() && !raak; ++j) raak = Kruisen(SchStuk(s), BebStuk(omtrek[j].nr));
      if (!raak) continue;
      Koppel(m.BebOff() + c, m.SchOff() + s, 0);
      MetSchermlijn(m.BebOff() + c, s, m.SchOff());
    }
  }
}

void schkl_beb_beb(const Model& m, const Zoekers& z) {
  std::vector<int> kand;
  const int off = m.BebOff();
  for (int c = 1; c <= m.nbeb; ++c) {
    for (int s : m.bebSeg[static_cast<std::size_t>(c)]) {
      // The search is done per segment, not per area, so the same area can come back for a later
      // segment; `Gekoppeld` then passes over it.
      z.gebieden.Zoek(SegDoos(beb[s]), kand);
      for (int k : kand) {
        int g = k + 1;
        const auto& omtrek = m.bebOmtrek[static_cast<std::size_t>(g)];
        if (g == c || omtrek.empty() || Gekoppeld(off + c, off + g)) continue;
        // An area lying wholly inside another is found here, when the inner one is c.
        if (InOmtrek(beb[s].knp[1], omtrek) || InOmtrek(beb[s].knp[2], omtrek)) Koppel(off + c, off + g, 0);
      }
      for (int k : kand) {
        int g = k + 1;
        if (g == c || Gekoppeld(off + c, off + g)) continue;
        for (int t : m.bebSeg[static_cast<std::size_t>(g)]) {
          if (!Kruisen(BebStuk(s), BebStuk(t))) continue;
          Koppel(off + c, off + g, 0);
          break;
        }
      }
    }
  }
}

// The chains: connected groups of linked elements, numbered by their lowest
// element, members ascending.
void schkl_tot(const Model& m, int n) {
  using namespace indus_mod;
  std::vector<char> gezien(static_cast<std::size_t>(n) + 1, 0);
  std::vector<std::vector<int>> ketens;
  std::vector<int> stapel;
  for (int e = 1; e <= n; ++e) {
    // An element without links forms no chain, and its `glket` is not written here.
    if (gezien[static_cast<std::size_t>(e)] || polygon_elt0(e, 0) == 0) continue;
    std::vector<int> leden{e};
    gezien[static_cast<std::size_t>(e)] = 1;
    stapel.assign(1, e);
    while (!stapel.empty()) {
      int o = stapel.back();
      stapel.pop_back();
      for (int j = 1; j <= polygon_elt0(o, 0); ++j) {
        int b = polygon_elt0(o, j);
        if (gezien[static_cast<std::size_t>(b)]) continue;
        // Marking before pushing keeps an element from entering the stack twice. Links 1-4, 4-6
        // and 2-3 give chain 1 with 1, 4, 6 and chain 2 with 2, 3.
        gezien[static_cast<std::size_t>(b)] = 1;
        leden.push_back(b);
        stapel.push_back(b);
      }
    }
    // The stack visits members in link order, so they must be sorted to come out ascending.
    std::sort(leden.begin(), leden.end());
    ketens.push_back(std::move(leden));
  }
  nofglobketens = static_cast<int>(ketens.size());
  max_metalen = 0;
  for (const auto& k : ketens) max_metalen = std::max(max_metalen, static_cast<int>(k.size()));
  globketens.Vrij();
  // At least one row is made, so the table exists even when there are no chains. Column 0 takes
  // the number of members.
  if (!globketens.Maak(1, std::max(1, nofglobketens), 0, max_metalen)) {
    process_err(5, kMeldGeenGeheugenKetens);
    return;
  }
  for (int k = 1; k <= nofglobketens; ++k) {
    const auto& leden = ketens[static_cast<std::size_t>(k - 1)];
    globketens(k, 0) = static_cast<int>(leden.size());
    for (std::size_t j = 0; j < leden.size(); ++j) {
      int o = leden[j];
      globketens(k, static_cast<int>(j) + 1) = o;
      // Turns the element number back into its kind, the reverse of the offsets in `Model`.
      if (o <= m.ngeb) {
        geb[o].glket = k;
      } else if (o <= m.BebOff()) {
        sch[o - m.ngeb].glket = k;
      } else {
        for (int s : m.bebLeden[static_cast<std::size_t>(o - m.BebOff())]) beb[s].glket = k;
      }
    }
  }
}

// Sets `lakt` afresh from the input flags, including the generated screens, as later steps read
// only `lakt`.
void Actief() {
  using namespace gkn_wri_mod;
  for (int i = 1; i <= ntalg; ++i) geb[i].lakt = lgeb[i];
  for (int s = 1; s <= ntals_b; ++s) sch[s].lakt = lsch[s];
  for (int s = 1; s <= ntalbb; ++s) beb[s].lakt = dynar_mod::lbeb[s];
}

// The order of the tests matters: it decides the order of the links in each row, and a pair linked
// through a screen line is not tested again.
void Testen(const Model& m, const Zoekers& z) {
  if (m.ngeb > 0) {
    schkl_geb_geb(m, z);
    Voortgang("  43: Aansluiting gebouwen onderling", 15);
    if (m.nsch > 0) {
      schkl_geb_sch(m, z);
      Voortgang("  45: Aansluiting gebouwen en schermen", 16);
    }
    if (gkn_wri_mod::ntalbb > 0) schkl_geb_beb(m, z);
  }
  Voortgang("  50: Aansluiting gebouwen en samengestelde bebouwing", 18);
  if (m.nsch > 0) {
    schkl_sch_sch(m, z);
    Voortgang("  55: Test op aansluiting schermen onderling", 20);
    if (gkn_wri_mod::ntalbb > 0) schkl_beb_sch(m, z);
  }
  Voortgang("  60: Test op aansluiting schermen en samengestelde bebouwing", 22);
  if (gkn_wri_mod::ntalbb > 0) schkl_beb_beb(m, z);
  Voortgang("  65: Test op aansluiting aansluiting bebouwing onderling", 23);
}

void Schakel(bool alle) {
  using namespace gkn_wri_mod;
  Actief();
  const int n = ntalg + ntals_b + nt_beb;
  if (n <= 0) return;
  // The link table must not exist yet: one still present ends the step with the same message as a
  // failed allocation.
  if (polygon_elt0.Bestaat() || !polygon_elt0.Maak(1, n, 0, kStartKolommen)) {
    process_err(5, kMeldGeenGeheugenKetens);
    return;
  }
  // Must equal the columns just made, because `polygon_elt_add` compares with it to see whether a
  // row is full.
  indus_mod::ns_elt = kStartKolommen;
  try {
    Model m = Lees();
    Zoekers z = MaakZoekers(m, alle);
    Testen(m, z);
    schkl_tot(m, n);
  } catch (const GroeiMislukt&) {
    // The growth reported 5011; the step ends with the links made so far.
  } catch (const std::bad_alloc&) {
    // Reached when the working lists, boxes or chains run out of memory.
    process_err(5, kMeldGeenGeheugenKetens);
  }
}

}  // namespace

bool polygon_elt_add(int A, int B, int CHECK) {
  using indus_mod::ns_elt;
  // An element is never its own neighbour; this counts as success so that callers can loop over
  // whole lines.
  if (A == B) return true;
  if (CHECK != 0 && Gekoppeld(A, B)) return true;
  int na = polygon_elt0(A, 0) + 1, nb = polygon_elt0(B, 0) + 1;
  // Room is checked for both rows before either is written, so a failed growth cannot leave a
  // one-sided link. With 10 columns and 10 links in row A, `na` is 11 and the table must grow.
  if ((na > ns_elt || nb > ns_elt) && !dynar_mod::reallocate_integer_2d(polygon_elt0, ns_elt)) return false;
  polygon_elt0(A, 0) = na;
  polygon_elt0(B, 0) = nb;
  polygon_elt0(A, na) = B;
  polygon_elt0(B, nb) = A;
  return true;
}

void schakel_keten() { Schakel(false); }
void schakel_keten_alle_paren() { Schakel(true); }
