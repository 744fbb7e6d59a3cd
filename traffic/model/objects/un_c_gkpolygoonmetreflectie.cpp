/*
 * Gives each edge one reflection spectrum and places it on the outward side. The line equations
 * must exist before OverhevelenReflectieNaarLijnstukjes, which appends one entry for each, and
 * PasReflectieAanInKruislingsObject needs those entries.
 */
#include "traffic/model/objects/un_c_gkpolygoonmetreflectie.h"

#include <algorithm>
#include <memory>

#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {
// How far an edge is moved to its right to find out which side faces out.
constexpr double ProefAfstand = 0.1;
constexpr int NaarRechts = -1;
}  // namespace

TgkPolygoonMetReflectie::TgkPolygoonMetReflectie() { spectlist.groei(10); }

void TgkPolygoonMetReflectie::OverhevelenReflectieNaarLijnstukjes() {
  for (int i = 0; i < lijnvglist.aantal(); ++i) {
    spectlist.Nieuw(std::make_unique<Treflectiespect>(0, refl));
  }
}

bool TgkPolygoonMetReflectie::PasReflectieAanInKruislingsObject() {
  bool rechtsBuiten = false;
  for (int i = 0; i + 1 < AantalPunten(); ++i) {
    const Tgkcoord& a = crd(i);
    const Tgkcoord& b = crd(i + 1);
    double xa = 0;
    double ya = 0;
    double xb = 0;
    double yb = 0;
    Trekenhulp::NieuwPuntOpAfstand(a.x, a.y, b.x, b.y, ProefAfstand, NaarRechts, xa, ya, xb, yb);
    int ligging = 0;
    const Tgkcoord* hoekpunt = nullptr;
    int nll = 0;
    // The midpoint of the shifted edge is the probe; only a clear 0 makes the right side outward,
    // so an undecided -1 counts as inward.
    PuntInPolygoon((xa + xb) / 2, (ya + yb) / 2, ligging, hoekpunt, nll, 0.01);
    Treflectiespect& zijden = *spectlist[i];
    // The larger number is the edge's spectrum whichever side holds it: (0, 80) becomes (80, 0)
    // when the right faces out.
    const int s = std::max(zijden.spect[1], zijden.spect[2]);
    const bool buiten = ligging == 0;
    zijden.spect[1] = buiten ? s : 0;
    zijden.spect[2] = buiten ? 0 : s;
    rechtsBuiten = rechtsBuiten || buiten;
  }
  return rechtsBuiten;
}
