/*
 * Gives a radiating facade its direction term from where the path's target stands. Perpendiculars
 * through both facade ends split the plane: a target beyond an end is judged by its angle to rich,
 * seen from that end, and a target between them only by its side of the facade line.
 */
#include <cmath>
#include <cstdio>

#include "industrial/engine/paths/gevellijn.h"
#include "industrial/engine/terms/richting.h"
#include "industrial/engine/terms/richtingsdoel.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/programma_stop.h"
#include "industrial/model/geometry/rhoek.h"

namespace {

constexpr int kLocGevel = 5;
constexpr float kVoor = 3.0f;
constexpr float kAchter = -10.0f;
constexpr double kVolleVoorkant = 85.0;
constexpr double kGrensZijkant = 132.5;

[[noreturn]] void GevelZonderLengte() {
  std::fputs("controleer gemetrie gebouw met afstralende gevel\n", stderr);
  programma_stop();
}

industrie::Lijnvg Loodlijn(const industrie::Lijnvg& f, double x, double y) {
  industrie::Lijnvg l;
  double xv = x, yv = y;
  Trekenhulp::LOODL(f.a, f.b, f.c, x, y, l.a, l.b, l.c, xv, yv, ind_eps);
  return l;
}

}  // namespace

float GevelRichting(double G) {
  if (G <= kVolleVoorkant) return kVoor;
  if (G > kGrensZijkant) return kAchter;
  const float x = static_cast<float>(G - 90.0);
  // Joins the fixed values: at 85 the logarithm's argument is 1 and the result 3, at 132.5 it is
  // 20 and the result about -10.
  return 3.0f - 10.0f * std::log10(0.4f * x + 3.0f);
}

void dlbrcn(int i, float& R, double rich) {
  const auto& b = gkn_wri_mod::bronn[indus_mod::wpi.ibron];
  const Gevellijn g = GevelVan(b.isoort, b.igeb, b.izijde);
  const double x1 = knoop_x(g.n1), y1 = knoop_y(g.n1), x2 = knoop_x(g.n2), y2 = knoop_y(g.n2);
  const Doelpunt t = PadDoel(i);
  const industrie::Lijnvg l1 = Loodlijn(g.lijn, x1, y1), l2 = Loodlijn(g.lijn, x2, y2);
  const int a1 = KantVan(t.x, t.y, l1), b1 = KantVan(x2, y2, l1);
  const int a2 = KantVan(t.x, t.y, l2), b2 = KantVan(x1, y1, l2);
  const int c = KantVan(t.x, t.y, g.lijn);
  // An end that lies on the other end's perpendicular means the two ends coincide, which leaves no
  // sides to compare, so the program stops.
  if (b1 == 0 || b2 == 0) GevelZonderLengte();
  if (a1 != 0 && a2 != 0 && (a1 != b1 || a2 != b2)) {
    // The end whose perpendicular separates the target from the other end is the corner the sound
    // leaves by.
    const double xc = a1 != b1 ? x1 : x2, yc = a1 != b1 ? y1 : y2;
    double hoek = 0.0;
    rhoek(kLocGevel, xc, yc, t.x, t.y, hoek, ind_pi, ind_eps);
    double G = std::abs(hoek * kGraden - rich);
    // Folds the difference to at most 180, so 350 counts as 10.
    if (G > 180.0) G = 360.0 - G;
    R = GevelRichting(G);
    return;
  }
  // A target on the facade line itself has c = 0 and takes the front value.
  R = c != 0 && c == g.lijn.dif ? kAchter : kVoor;
}
