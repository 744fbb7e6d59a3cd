/*
 * Checks the shape of a building with four corners and an optional ridge, derives the line
 * equations of its sides, and tells where a point lies relative to its plan. DIF_GB must run
 * before the point test: it puts the corners in the expected order and fills lijnvglist with the
 * sides at 0 to 3 and the ridge at 4. The point test then tries the corners, the sides and finally
 * the closed chain of sides. Faults in the shape are reported under the building's id, while a
 * point test without side equations throws.
 */
#include "traffic/model/objects/un_c_gebouw.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "traffic/model/geometry/un_c_dataketen.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/geometry/un_c_initialisatieroutines.h"
#include "traffic/model/core/un_c_objectlijst.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/geometry/un_c_straal.h"

namespace {
// Serves as a distance and, in ControleerVorm, also as the smallest area accepted.
constexpr double Tolerantie = 0.01;
constexpr int AantalHoeken = 4;
// Index of the first ridge point, after corners 0 to 3, and also of the ridge's equation in
// lijnvglist, after those of the sides.
constexpr int NokBegin = 4;
constexpr int NokEind = 5;
constexpr int PuntenMetNok = 6;
// Results of the building test beyond those of a polygon: near a corner
// within DMIN, and within DMIN of more than one side.
constexpr int BijHoek = 4;
constexpr int BijTweeZijden = 5;
// The tally of a ridge that meets one side near each of its ends.
constexpr int NokTellingGoed = 3;

// Side j runs from corner j to this one; for corner 3 the result is (3 + 1) % 4 = 0, which closes
// the outline.
int Volgende(int hoek) { return (hoek + 1) % AantalHoeken; }

void MeldGebouw(const char* tekst, int id) { SchrijfFout(tekst, ft_invoer, o_GEB, id); }
}  // namespace

int Tgebouw::EindpuntZijde(int zijde) const { return Volgende(zijde); }

// The first test that decides wins, so a point near a corner is not measured against the sides.
// KPP is passed to the chain test alone and keeps the caller's value when a corner or side
// decides.
int Tgebouw::GebouwTest(double XP, double YP, const Tgkcoord*& KPP, int& NLL, double DMIN) const {
  NLL = 0;
  if (const int ligging = HoekTest(XP, YP, NLL, DMIN); ligging != 0) return ligging;
  if (const int ligging = GevelTest(XP, YP, NLL, DMIN); ligging != 0) return ligging;
  return KetenTest(XP, YP, KPP, NLL);
}

int Tgebouw::HoekTest(double XP, double YP, int& NLL, double DMIN) const {
  for (int i = 0; i < AantalHoeken; ++i) {
    const Tgkcoord& hoek = crd(i);
    // The narrow tolerance goes first: with DMIN 0.5, a point 0.005 from this corner gives 3 and
    // one 0.3 away gives BijHoek.
    const int ligging = Tstraal::BijHoekpunt(XP, YP, hoek, Tolerantie) ? 3
                        : Tstraal::BijHoekpunt(XP, YP, hoek, DMIN)       ? BijHoek
                                                                         : 0;
    if (ligging != 0) {
      NLL = i;
      return ligging;
    }
  }
  return 0;
}

bool Tgebouw::InVakZijde(double x, double y, int zijde) const {
  const Tgkcoord& p1 = crd(zijde);
  const Tgkcoord& p2 = crd(Volgende(zijde));
  return Trekenhulp::KNOTSS(x, y, p1.x, p1.y, p2.x, p2.y, Tolerantie);
}

// The foot of the perpendicular must fall within the side itself. For a side from (0, 0) to (10,
// 0) and a margin of 0.5, the point (5, 0.3) counts but (12, 0.3) does not, as its foot lies past
// the end.
bool Tgebouw::PuntBijZijde(double x, double y, int zijde, double marge) const {
  Tgklijnvg loodlijn;
  double xv = 0;
  double yv = 0;
  if (!Trekenhulp::LOODL(lvg(zijde), x, y, loodlijn, xv, yv, Tolerantie)) return false;
  return InVakZijde(xv, yv, zijde) && Trekenhulp::PlanAfstand(x, y, xv, yv) <= marge;
}

// More than one side can count away from the corners: in a building 0.3 wide with DMIN 0.2, a
// point midway is 0.15 from both long sides and gives BijTweeZijden. NLL is then the last side
// counted.
int Tgebouw::GevelTest(double XP, double YP, int& NLL, double DMIN) const {
  int geteld = 0;
  for (int j = 0; j < AantalHoeken; ++j) {
    if (!PuntBijZijde(XP, YP, j, DMIN)) continue;
    NLL = j;
    ++geteld;
  }
  if (geteld == 1) return 2;
  return geteld > 1 ? BijTweeZijden : 0;
}

int Tgebouw::KetenTest(double XP, double YP, const Tgkcoord*& KPP, int& NLL) const {
  TObjectLijst<Tdataketen> keten;
  for (int k = 0; k < AantalHoeken; ++k) {
    auto zijde = std::make_unique<Tdataketen>();
    zijde->CRD[1] = coordlist[k];
    zijde->CRD[2] = coordlist[Volgende(k)];
    zijde->NRL = k;
    keten.Add(std::move(zijde));
  }
  int ligging = 0;
  int nll = 0;
  TinitialisatieRoutines::TST_PT(XP, YP, keten, ligging, KPP, nll, Tolerantie);
  // On an edge (only possible when DMIN is below the chain's own 0.01) the
  // chain's edge is reported; an undecided point stays undecided.
  NLL = ligging == 2 ? nll : 0;
  return ligging;
}

void Tgebouw::EisLijnvergelijkingen() const {
  if (lijnvglist.aantal() < AantalHoeken) {
    throw std::logic_error("puntinpolygoon: lijnvergelijkingen ontbreken");
  }
}

void Tgebouw::PuntInPolygoon(double XP, double YP, int& PT_LOC, const Tgkcoord*& KPP, int& NLL,
                             double DMIN) const {
  EisLijnvergelijkingen();
  const int ligging = GebouwTest(XP, YP, KPP, NLL, DMIN);
  PT_LOC = ligging == BijHoek || ligging == BijTweeZijden ? 3 : ligging;
}

bool Tgebouw::ZijdenKruisen(int j1, int j2) const {
  Tgklijnvg l1;
  Tgklijnvg l2;
  Trekenhulp::LVG_IDIF_R(crd(j1), crd(Volgende(j1)), l1);
  Trekenhulp::LVG_IDIF_R(crd(j2), crd(Volgende(j2)), l2);
  double xs = 0;
  double ys = 0;
  if (!Trekenhulp::ISNPNT(l1, l2, xs, ys, Tolerantie)) return false;
  return InVakZijde(xs, ys, j1) && InVakZijde(xs, ys, j2);
}

// Returns -1 for an unusable shape, 0 for corners already in the expected order and 2 when they
// had to be reversed. Only opposite sides are tested for crossing, since neighbours meet in their
// shared corner anyway.
int Tgebouw::ControleerVorm() {
  if (ZijdenKruisen(0, 2) || ZijdenKruisen(1, 3)) return -1;
  if (std::fabs(Oppervlakte()) < Tolerantie) return -1;
  if (Oppervlakte() >= 0) return 0;
  OmkerenHoekpunten();
  return 2;
}

// The corners run backwards; the ridge points keep their places.
void Tgebouw::OmkerenHoekpunten() {
  coordlist.Exchange(0, 3);
  coordlist.Exchange(1, 2);
}

bool Tgebouw::HoekenVallenSamen() const {
  for (int i = 0; i < AantalHoeken; ++i) {
    for (int j = i + 1; j < AantalHoeken; ++j) {
      if (Trekenhulp::VGLKP(crd(i).x, crd(i).y, crd(j).x, crd(j).y, Tolerantie)) return true;
    }
  }
  return false;
}

// Appends the line equations of the four sides; a side too short to give a
// direction is reported but the check goes on.
void Tgebouw::MaakZijdeLijnen() {
  for (int j = 0; j < AantalHoeken; ++j) {
    auto lijn = std::make_unique<Tgklijnvg>();
    Trekenhulp::LVG_IDIF_R(crd(j), crd(Volgende(j)), *lijn);
    const bool ontaard = lijn->dif == 0;
    lijnvglist.Nieuw(std::move(lijn));
    if (ontaard) {
      MeldGebouw("coordinaten te dicht bij elkaar. Lijnvergelijking kan niet gemaakt worden",
                 Zonn_Id);
    }
  }
}

void Tgebouw::DIF_GB() {
  // Coinciding corners are ruled out first, because the shape check builds line equations from
  // pairs of corners. Either early return leaves the building without new equations.
  if (HoekenVallenSamen()) {
    MeldGebouw("coordinaten van gebouw vallen samen", Zonn_Id);
    return;
  }
  const int vorm = ControleerVorm();
  if (vorm < 0) {
    MeldGebouw("vorm gebouw is niet correct", Zonn_Id);
    return;
  }
  if (vorm == 2) {
    // Reversed corners run the sides 3, 2, 1 backwards and keep side 4 in
    // place, so each wall keeps its own spectrum.
    std::swap(spect[1], spect[3]);
  }
  // This has to follow the shape check, as a reversal changes which corners each side joins.
  MaakZijdeLijnen();
  n_nok.Vul(0);
  l_nok.Vul(false);
  if (AantalPunten() == PuntenMetNok) ControleerNok();
}

void Tgebouw::ControleerNok() {
  const Tgkcoord& n4 = crd(NokBegin);
  const Tgkcoord& n5 = crd(NokEind);
  if (Trekenhulp::VGLKP(n4.x, n4.y, n5.x, n5.y, Tolerantie)) {
    MeldGebouw("coordinaten van de noklijn van gebouw vallen samen", Zonn_Id);
    return;
  }
  auto nok = std::make_unique<Tgklijnvg>();
  Trekenhulp::LVG_IDIF_R(n4, n5, *nok);
  lijnvglist.Nieuw(std::move(nok));

  int telling = 0;
  // The ridge is treated as an endless line here. Each side it crosses adds 1 when the crossing is
  // nearer to point 4 and 2 otherwise, so one crossing at either end gives 1 + 2 = 3, and two near
  // point 4 give only 2.
  for (int j = 0; j < AantalHoeken; ++j) {
    double xs = 0;
    double ys = 0;
    if (!Trekenhulp::ISNPNT(lvg(j), lvg(NokBegin), xs, ys, Tolerantie)) continue;
    if (!InVakZijde(xs, ys, j)) continue;
    l_nok[j + 1] = true;
    const auto d4 = static_cast<float>(Trekenhulp::PlanAfstand(xs, ys, n4.x, n4.y));
    const auto d5 = static_cast<float>(Trekenhulp::PlanAfstand(xs, ys, n5.x, n5.y));
    n_nok[j + 1] = d5 > d4 ? NokBegin : NokEind;
    telling += d5 > d4 ? 1 : 2;
  }

  // A ridge that crosses neighbouring sides 0 and 1 can also reach 3, hence the separate test for
  // opposite sides.
  if (telling != NokTellingGoed) {
    MeldGebouw("noklijn niet goed ingevoerd", Zonn_Id);
  } else if (!((l_nok[1] && l_nok[3]) || (l_nok[2] && l_nok[4]))) {
    MeldGebouw("nok moet naar tegenoverliggende gevel lopen", Zonn_Id);
  }
}
