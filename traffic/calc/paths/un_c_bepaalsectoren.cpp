#include "traffic/calc/paths/un_c_bepaalsectoren.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/afronding.h"
#include "traffic/calc/paths/un_c_kijkhoek.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;
constexpr double KleinsteSectorhoek = 0.1;
constexpr double Halfvlak = 180;
constexpr double Volledig = 360;
constexpr double Rastergraden = 2;                      // half-lines at even whole degrees
constexpr double MaxMiniBreedte = 0.0349065850398866;   // 2 degrees, in radians
constexpr double GeenAfstand = 99999;
constexpr double pi = std::numbers::pi;

double Graden(double radialen) { return radialen * 180 / pi; }

// Twice the nearest whole number of x / 2: the nearest even whole degree,
// ties to even.
double EvenGraad(double x) { return Rastergraden * static_cast<double>(platform::RondEven(x / Rastergraden)); }

int AantalSectoren() {
  const double w = std::max(static_cast<double>(Stuurvariabelen.Sectorhoek), KleinsteSectorhoek);
  int n = 1;
  while (n * w < Halfvlak) ++n;
  return n;
}

// The regular half-lines run at R + hoek(k) + the middle of the sector, to
// the nearest even degree, with R the facade direction rounded to an even
// degree once. Rounding each sector on its own would give one direction
// twice wherever the facade direction is an odd whole degree.
void ZetRichtingen(Tsectorhoeken& sh, double F) {
  const double R = EvenGraad(F);
  for (int k = 0; k < sh.ianst; ++k) {
    Tsectorhoekstap& s = sh.stap[static_cast<std::size_t>(k)];
    const double e = R + EvenGraad(s.hoek + s.stap / 2 + 1);
    s.hoek = e < Volledig ? e : e - Volledig;
  }
}

// The plan distance from CW to the nearest point of the line, looked for
// only until a point within MaxBronafstand is found.
double NabijstePunt(const Trijlijn& lijn, const Tgkcoord& CW) {
  double dmin = GeenAfstand;
  for (int i = 0; i < lijn.AantalPunten() && !(dmin < Stuurvariabelen.MaxBronafstand); ++i) {
    const Tgkcoord& p = lijn.crd(i);
    dmin = std::min(dmin, Trekenhulp::afst(CW.x, CW.y, 0, p.x, p.y, 0));
  }
  return dmin;
}

bool InHalfvlak(double m, double G) {
  if (G <= pi) return G < m && m < G + pi;
  return m > G || m < G - pi;
}

// A half-line at an even whole degree meets segment Q1-Q2, whose ends lie in
// the directions a1 and a2 (a2 unwound to a1): the question the
// sector-source search asks. Only the even degrees within one step of the
// arc can.
bool RasterrichtingRaakt(const Tgkcoord& CW, const Tgkcoord& Q1, const Tgkcoord& Q2, double a1, double a2) {
  const double eerste = std::floor(Graden(std::min(a1, a2)) / Rastergraden) - 1;
  const double laatste = std::ceil(Graden(std::max(a1, a2)) / Rastergraden) + 1;
  for (double j = eerste; j <= laatste; ++j) {
    const double hoek = std::fmod(j * Rastergraden + Volledig, Volledig);
    if (Tkijkhoek::Raakt(hoek, CW, Q1, Q2)) return true;
  }
  return false;
}

// The direction halfway from a1 to a2 the short way round, in [0, 2pi).
double Midden(double a1, double a2) {
  const double m = (a1 + a2) / 2;
  if (m >= 2 * pi) return m - 2 * pi;
  return m < 0 ? m + 2 * pi : m;
}

void VoegToe(Tsectorhoeken& sh, int& laatste, const Tsectorhoekstap& nieuw) {
  ++laatste;
  if (laatste >= static_cast<int>(sh.stap.size())) sh.stap.resize(sh.stap.size() + Tbepaalsectoren::Groei);
  sh.stap[static_cast<std::size_t>(laatste)] = nieuw;
  ++sh.ianst;
}

void MiniSectorenVanLijn(const Trijlijn& lijn, int rlnid, Tsectorhoeken& sh, int& laatste, const Tgkcoord& CW,
                         double G) {
  for (int k = 0; k + 1 < lijn.AantalPunten(); ++k) {
    const Tgkcoord& Q1 = lijn.crd(k);
    const Tgkcoord& Q2 = lijn.crd(k + 1);
    const double a1 = Tkijkhoek::Richting(CW, Q1.x, Q1.y);
    const double a2 = Tkijkhoek::Ontwonden(Tkijkhoek::Richting(CW, Q2.x, Q2.y), a1);
    const double m = Midden(a1, a2);
    if (!(std::fabs(a2 - a1) < MaxMiniBreedte) || !InHalfvlak(m, G) || RasterrichtingRaakt(CW, Q1, Q2, a1, a2)) {
      continue;
    }
    VoegToe(sh, laatste, {Graden(m), Graden(std::fabs(a2 - a1)), rlnid, k});
  }
}

}  // namespace

void Tbepaalsectoren::Start(Tsectorhoeken& sh, const Tgkcoord& CW, const Tgkcoord& CRW) {
  const int n = AantalSectoren();
  sh.stap.assign(static_cast<std::size_t>(n) + 1, Tsectorhoekstap{});
  sh.stap[0].hoek = 0;
  for (int i = 0; i < n; ++i) {
    Tsectorhoekstap& s = sh.stap[static_cast<std::size_t>(i)];
    Tsectorhoekstap& volgende = sh.stap[static_cast<std::size_t>(i) + 1];
    volgende.hoek = std::min(s.hoek + Halfvlak / n, Halfvlak);
    s.stap = volgende.hoek - s.hoek;
    s.rlnid = -1;
    s.c_num = 0;
  }
  sh.stap[static_cast<std::size_t>(n)] = Tsectorhoekstap{Halfvlak, 0, 0, 0};
  sh.ianst = n;
  ZetRichtingen(sh, Graden(Trekenhulp::Rhoek(CW, CRW, Tolerantie)));
}

void Tbepaalsectoren::MiniSector(const Tgkmodel& model, Tsectorhoeken& sh, const Tgkcoord& CW, const Tgkcoord& CRW) {
  int laatste = sh.ianst - 1;
  const double G = Trekenhulp::Rhoek(CW, CRW, Tolerantie);
  for (int i = 0; i < model.rijlijnen.Count(); ++i) {
    const Trijlijn& lijn = *model.rijlijnen[i];
    if (!lijn.doetmee || !(NabijstePunt(lijn, CW) < Stuurvariabelen.MaxBronafstand)) continue;
    MiniSectorenVanLijn(lijn, i, sh, laatste, CW, G);
  }
}

void Tbepaalsectoren::Start(Tseef& seef) { Start(seef.sh, seef.wp.CW, *seef.wp.CRW); }

void Tbepaalsectoren::MiniSector(const Tgkmodel& model, Tseef& seef) {
  MiniSector(model, seef.sh, seef.wp.CW, *seef.wp.CRW);
}
