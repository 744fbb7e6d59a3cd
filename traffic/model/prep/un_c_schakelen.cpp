/*
 * Finds which of the real buildings touch or overlap and gives each connected group one number.
 * Schakel_geb tests every pair once and keeps the outcome in a symmetric table; NummerKetens then
 * grows the groups through that table and writes keten. Outlines and side lines must exist
 * beforehand, because a building with fewer than four of either is left out.
 */
#include "traffic/model/prep/un_c_schakelen.h"

#include <algorithm>

#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;
// A corner this close to a side of another building makes them touch.
constexpr double RaakAfstand = 0.1;
constexpr int AantalHoeken = 4;

// A building whose outline check stopped early lacks its side lines and can
// join no chain.
bool DoetMeeInKeten(const Tgebouw& g) {
  return g.doetmee && g.AantalPunten() >= AantalHoeken && g.lijnvglist.aantal() >= AantalHoeken;
}

}  // namespace

// Tests the four corners of j against i: first for one that lies in i, then for one within
// RaakAfstand of a side, which links buildings with a narrow gap between them.
bool Tschakelen::HoekInOfBij(const Tgebouw& i, const Tgebouw& j) {
  for (int k = 0; k < AantalHoeken; ++k) {
    const Tgkcoord& hoek = j.crd(k);
    int ligging = 0;
    const Tgkcoord* kpp = nullptr;
    int nll = 0;
    i.PuntInPolygoon(hoek.x, hoek.y, ligging, kpp, nll, Tolerantie);
    if (ligging > 0) return true;
  }
  for (int k = 0; k < AantalHoeken; ++k) {
    const Tgkcoord& hoek = j.crd(k);
    for (int zijde = 0; zijde < AantalHoeken; ++zijde) {
      if (i.PuntBijZijde(hoek.x, hoek.y, zijde, RaakAfstand)) return true;
    }
  }
  return false;
}

// Catches overlaps without a corner of one in the other, such as two long buildings that form a
// cross. The crossing is taken from whole lines, so it must also fall within both sides.
bool Tschakelen::ZijdenSnijden(const Tgebouw& i, const Tgebouw& j) {
  for (int zi = 0; zi < AantalHoeken; ++zi) {
    for (int zj = 0; zj < AantalHoeken; ++zj) {
      double xs = 0;
      double ys = 0;
      if (!Trekenhulp::ISNPNT(i.lvg(zi), j.lvg(zj), xs, ys, Tolerantie)) continue;
      if (i.InVakZijde(xs, ys, zi) && j.InVakZijde(xs, ys, zj)) return true;
    }
  }
  return false;
}

void Tschakelen::Schakel_geb(Tgkmodel& model) {
  const int n = model.AantalEchteGebouwen();
  if (n == 0) return;
  Tdubbel raakt(static_cast<std::size_t>(n), Tenkel(static_cast<std::size_t>(n), false));
  for (int i = 0; i < n; ++i) {
    const Tgebouw& gi = *model.Gebouwen[i];
    if (!DoetMeeInKeten(gi)) continue;
    for (int j = i + 1; j < n; ++j) {
      const Tgebouw& gj = *model.Gebouwen[j];
      if (!DoetMeeInKeten(gj)) continue;
      if (HoekInOfBij(gi, gj) || ZijdenSnijden(gi, gj)) {
        raakt[i][j] = true;
        raakt[j][i] = true;
      }
    }
  }
  NummerKetens(model, raakt);
}

void Tschakelen::NummerKetens(Tgkmodel& model, const Tdubbel& raakt) {
  const int n = static_cast<int>(raakt.size());
  auto heeftBuur = [&](int i) {
    return std::find(raakt[i].begin(), raakt[i].end(), true) != raakt[i].end();
  };
  std::vector<int> nummer(raakt.size(), 0);
  int keten = 0;
  for (int start = 0; start < n; ++start) {
    if (nummer[start] != 0 || !heeftBuur(start)) continue;
    nummer[start] = ++keten;
    // Grow the chain over the table until a pass adds nothing.
    bool gegroeid = true;
    // With 0-2 and 1-2 touching, the first pass from 0 numbers 2 and then, at i = 2, also 1; the
    // second adds nothing and ends the loop.
    while (gegroeid) {
      gegroeid = false;
      for (int i = 0; i < n; ++i) {
        if (nummer[i] != keten) continue;
        for (int j = 0; j < n; ++j) {
          if (raakt[i][j] && nummer[j] == 0) {
            nummer[j] = keten;
            gegroeid = true;
          }
        }
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    if (nummer[i] != 0) model.Gebouwen[i]->keten = nummer[i];
  }
}
