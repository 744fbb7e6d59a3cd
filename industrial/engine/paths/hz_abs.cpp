#include <new>
#include <utility>
#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/messages/process_err.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

enum class Merk { geen, in, uit };

// One entry of the boundary list as the pairing of areas sees it.
struct Item {
  std::int32_t gebied = 0;
  std::int32_t soort = 0;
  Merk merk = Merk::geen;
  bool klaar = false;
};

using Items = std::vector<Item>;

float Afst(int k) { return dynar_mod::dstn[k].afst; }

// The working list: entry 0 in the source's own area, every crossing of an
// absorption area in that area. False when there is no memory for it.
bool MaakItems(Items& items) {
  const int n = indus_mod::nhz;
  try {
    items.assign(static_cast<std::size_t>(n) + 1, Item{});
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    return false;
  }
  const int iagb = gkn_wri_mod::bronn[indus_mod::wpi.ibron].iagb;
  if (iagb > 0) items[0] = {iagb, kGrensAbsorptie, Merk::geen, false};
  for (int k = 1; k <= n; ++k) {
    const auto& g = dynar_mod::dstn[k];
    items[static_cast<std::size_t>(k)].soort = g.tiepe;
    if (g.tiepe == kGrensAbsorptie) items[static_cast<std::size_t>(k)].gebied = dynar_mod::agb[g.nr_bd].nrket;
  }
  return true;
}

// The first item after j of the area marked `merk` and not yet done; 0 none.
int Volgende(Items& items, int j, std::int32_t gebied, Merk merk) {
  for (int m = j + 1; m <= indus_mod::nhz; ++m) {
    const auto& it = items[static_cast<std::size_t>(m)];
    if (!it.klaar && it.gebied == gebied && (merk == Merk::geen || it.merk == merk)) return m;
  }
  return 0;
}

// Pass 1: from the source, each crossing into an area is paired with the next
// crossing of the same area's outline, which leaves it.
void Koppel(Items& items) {
  for (int j = 0; j < indus_mod::nhz; ++j) {
    auto& it = items[static_cast<std::size_t>(j)];
    if (it.gebied == 0 || it.klaar) continue;
    it.merk = Merk::in;
    it.klaar = true;
    if (int m = Volgende(items, j, it.gebied, Merk::geen); m > 0) {
      items[static_cast<std::size_t>(m)].merk = Merk::uit;
      items[static_cast<std::size_t>(m)].klaar = true;
    }
  }
}

// The out crossing of the area entered at item j, marked done; 0 none.
int NeemUit(Items& items, int j) {
  const int m = Volgende(items, j, items[static_cast<std::size_t>(j)].gebied, Merk::uit);
  if (m > 0) items[static_cast<std::size_t>(m)].klaar = true;
  return m;
}

// Pass 2: of two areas entered at one point, the one that reaches farther
// toward the point is entered first. Entry 0 stays the source's end.
void OrdenGelijkeIngangen(Items& items) {
  for (auto& it : items) it.klaar = false;
  auto& dstn = dynar_mod::dstn;
  for (int j = 1; j <= indus_mod::nhz; ++j) {
    auto& ij = items[static_cast<std::size_t>(j)];
    if (ij.soort != kGrensAbsorptie || ij.merk != Merk::in || ij.klaar) continue;
    ij.klaar = true;
    for (int m = j + 1; m <= indus_mod::nhz; ++m) {
      auto& im = items[static_cast<std::size_t>(m)];
      if (im.soort != kGrensAbsorptie || im.klaar) continue;
      if (im.merk == Merk::uit) break;
      if (im.merk != Merk::in || Trekenhulp::IVGLG(Afst(m), Afst(j), ind_eps) != 0) continue;
      im.klaar = true;
      const int p = NeemUit(items, j);
      const int q = NeemUit(items, m);
      if (p > 0 && q > 0 && Afst(p) > Afst(q)) {
        std::swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(m)]);
        std::swap(dstn[j], dstn[m]);
      }
    }
  }
}

// Pass 3: each area's fraction from its in crossing up to its out crossing;
// an area entered later holds within its own stretch.
void Fracties(const Items& items) {
  auto& dstn = dynar_mod::dstn;
  for (int k = 0; k < indus_mod::nhz; ++k) {
    const auto& it = items[static_cast<std::size_t>(k)];
    if (it.soort != kGrensAbsorptie || it.merk != Merk::in) continue;
    if (k >= 1) dstn[k].abs = static_cast<float>(dynar_mod::agb[dstn[k].nr_bd].iperc) * 0.01f;
    for (int m = k + 1; m <= indus_mod::nhz; ++m) {
      const auto& im = items[static_cast<std::size_t>(m)];
      if (im.soort == kGrensAbsorptie && im.gebied == it.gebied && im.merk == Merk::uit) break;
      dstn[m].abs = dstn[k].abs;
    }
  }
}

}  // namespace

void hz_abs(float d) {
  const auto& w = indus_mod::wpi;
  auto& dstn = dynar_mod::dstn;
  industrie::Afst_hz bron;
  bron.afst = d;
  bron.hgt = w.zb - w.hb;
  bron.abs = gkn_wri_mod::bronn[w.ibron].bodabs;
  bron.tiepe = kGrensPadeinde;
  dstn[0] = bron;
  for (int k = 1; k < indus_mod::nhz; ++k) dstn[k].abs = gkn_wri_mod::var.bodabs;
  if (gkn_wri_mod::ntalag <= 0) return;
  thread_local Items items;
  if (!MaakItems(items)) return;
  Koppel(items);
  OrdenGelijkeIngangen(items);
  Fracties(items);
}
