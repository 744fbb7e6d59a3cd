/*
 * Turns a loaded traffic model into one ready for calculation: it prepares the geometry, frames
 * the model, checks the input, places receivers on facades, links surcharge points and driving
 * lines, reports crossings and numbers clusters. Start keeps pointers to the model and the block
 * grid and runs a fixed table of steps that change the model in place. The steps share box indexes
 * per object kind and scratch lists of cells and candidates, which have to be filled before a
 * search reads them. Findings go out through SchrijfFout; a spectrum number outside its list
 * throws instead.
 */
#include "traffic/model/prep/un_c_initialisatie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/objects/un_c_brugtoeslagen.h"
#include "traffic/model/geometry/un_c_dataketen.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/core/un_kolommen.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_initialisatieroutines.h"
#include "traffic/model/prep/un_c_maaiveldhoogte.h"
#include "traffic/model/geometry/un_c_omhullende.h"
#include "traffic/model/prep/un_c_printabsorptiegebied.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/prep/un_c_schakelen.h"

namespace {

// Plan distance, in metres, within which points, edges and crossings count as touching. The search
// margins below are built on it, so they grow along with it.
constexpr double Tolerantie = 0.01;
// Facade distances with and without WnpGevelHint.
constexpr double GevelAfstandHint = 0.11;
constexpr double GevelAfstand = 0.5;
// Crossings at an end point count in the crossing checks with this DELTA.
constexpr double EindpuntTelt = 1000;
// Edges that the crossing test finds crossing lie within its tolerance of
// each other's boxes: an object whose box lies farther from a segment's box
// cannot cross the segment.
constexpr double SnijdingBereik = 2 * Tolerantie;
// A point search for boxes that hold the point within the tolerance reaches
// this far, so that no rounding can keep one out.
constexpr double PuntZoekmarge = 2 * Tolerantie;
// Hard-soft lines that meet closer than this to an end point do not cross.
constexpr double HardzachtMarge = 0.1;
// An acceleration surcharge point belongs to a vertex within 0.5 m.
constexpr double KoppelKwadraat = 0.25;
// Hardzachtlijn and Wegrijlijn are values of tiepe, of a ground line and a driving line
// respectively. HoogsteEnkelespoorbaan is the last baan accepted on a railway bridge: 12 passes,
// 13 is reported as tram track.
constexpr int Hardzachtlijn = 99;
constexpr int Wegrijlijn = 1;
constexpr int GeenBronnen = 3;
constexpr int HoogsteEnkelespoorbaan = 12;
constexpr int AantalGebouwzijden = 4;
constexpr int GevelVanBebouwing = 2;
// Start value of the best facade distance. It lies far above the reach of a facade search, so the
// first edge that fits replaces it.
constexpr double GeenGevel = 999999;

void BerekenBox(TGKbasis& object) {
  // An object without points has no box; the removal of empty objects
  // follows.
  if (object.AantalPunten() > 0) object.berekenboundingbox();
}

// An edge needs two points, so an object with one point or none is dropped. This shifts the
// positions of the objects behind it; later steps store list positions in NRgeb, nr_rln and the
// absorption pairs, so the removal has to come before them.
template <class T>
void VerwijderLegeObjecten(TgkLijst<T>& lijst) {
  lijst.VerwijderWaar([](const T& object) { return object.AantalPunten() <= 1; });
}

// The box is computed last, from the points that remain after closing and the removal of
// duplicates. Objects that end up with too few points are removed after the loop, because removing
// them inside it would disturb the list being walked. The reflection step is compiled in just for
// types derived from TgkPolygoonMetReflectie.
template <class T>
void BereidVlakkenVoor(TgkLijst<T>& lijst) {
  for (const auto& vlak : lijst) {
    vlak->BerekenOppervlakte();
    vlak->RechtsdraaiendMaken();
    vlak->SluitPolyGoon();
    vlak->MaaklijnVergelijkingenEnOntdubbelen();
    if constexpr (std::is_base_of_v<TgkPolygoonMetReflectie, T>) {
      vlak->OverhevelenReflectieNaarLijnstukjes();
    }
    BerekenBox(*vlak);
  }
  VerwijderLegeObjecten(lijst);
}

// Lines stay open, so they skip the area, direction and closing steps that polygons get. The
// removal again waits until the loop over the list has ended.
template <class T>
void BereidLijnenVoor(TgkLijst<T>& lijst) {
  for (const auto& lijn : lijst) {
    lijn->MaaklijnVergelijkingenEnOntdubbelen();
    BerekenBox(*lijn);
  }
  VerwijderLegeObjecten(lijst);
}

// Edges of an object: a building's sides close back to corner 0, the
// edges of the other kinds run from point k to point k + 1.
int AantalZijden(const TGKbasis& object, Tobjectsoort soort) {
  // A building with fewer than four line equations counts as having no sides, so its corners are
  // not read. For other kinds the smaller count wins: 5 points with 4 equations give 4 edges, 5
  // points with 3 equations give 3. Without points the result is -1, and a loop up to it does not
  // run.
  if (soort == o_GEB) {
    return object.lijnvglist.aantal() >= AantalGebouwzijden ? AantalGebouwzijden : 0;
  }
  return std::min(object.AantalPunten() - 1, object.lijnvglist.aantal());
}

int EindVanZijde(Tobjectsoort soort, int zijde) {
  // Side 3 of a building ends at (3 + 1) % 4 = 0, its first corner; edge 3 of another kind ends at
  // point 4.
  return soort == o_GEB ? (zijde + 1) % AantalGebouwzijden : zijde + 1;
}

// Tests edge zijde of the object against segment k of the line. Callers take a result above 0 as a
// crossing and 2 as coinciding lines. The delta decides how crossings at end points are treated:
// EindpuntTelt makes them count, HardzachtMarge leaves out those close to an end. Both objects
// need their line equations already.
int Snijding(const TGKbasis& object, Tobjectsoort soort, int zijde, const TGKbasis& lijn, int k,
             double delta) {
  const Tgkcoord& a1 = object.crd(zijde);
  const Tgkcoord& a2 = object.crd(EindVanZijde(soort, zijde));
  const Tgkcoord& b1 = lijn.crd(k);
  const Tgkcoord& b2 = lijn.crd(k + 1);
  return Trekenhulp::SnijdtOfValtSamen(a1.x, a1.y, a2.x, a2.y, object.lvg(zijde), b1.x, b1.y, b2.x,
                                       b2.y, lijn.lvg(k), Tolerantie, delta);
}

// Two objects that both still have number 0 do not share a cluster, hence the test on c >= 1.
// Without it two unnumbered objects would look joined already and would be skipped.
bool DelenCluster(TGKbasis& p, TGKbasis& q, int soort) {
  const int c = Tgkmodel::Clusternummer(p, soort);
  return c == Tgkmodel::Clusternummer(q, soort) && c >= 1;
}

// Looks at the plan position alone; heights play no part in whether things touch. Point k + 1 has
// to exist, so callers stop one short of the last point.
bool Raakt(const Tgkcoord& punt, const TGKbasis& object, int k) {
  const Tgkcoord& a = object.crd(k);
  const Tgkcoord& b = object.crd(k + 1);
  return Trekenhulp::KNOTSS(punt.x, punt.y, a.x, a.y, b.x, b.y, Tolerantie);
}

// Every height of the receiver, standing on ground g, lies between that
// ground and the top zt of a facade.
bool HoogtenPassen(const Twaarneempunt& wnp, float g, float zt) {
  for (int j = 0; j < wnp.NRH; ++j) {
    const float h = g + wnp.hbm[j];
    // With ground at 1 and a top at 6, a height of 4.5 gives 5.5 and fits, while 5.5 gives 6.5 and
    // fails. The negated form also rejects a height that is not a number, since both comparisons
    // are then false.
    if (!(g <= h && h <= zt)) return false;
  }
  return true;
}

// The box of an object's points as they are now; a point that is not finite
// makes the box unusable, so that the index looks at the object always.
Tboxindex::Tbox PuntenBox(const TGKbasis& object) {
  constexpr double geen = std::numeric_limits<double>::quiet_NaN();
  // The start box is inside out, so the first point sets all four sides. An object without points
  // keeps it that way, with its minimum above its maximum.
  Tboxindex::Tbox b{1e308, -1e308, 1e308, -1e308};
  for (int i = 0; i < object.AantalPunten(); ++i) {
    const Tgkcoord& c = object.crd(i);
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return {geen, geen, geen, geen};
    b.xmin = std::min(b.xmin, c.x);
    b.xmax = std::max(b.xmax, c.x);
    b.ymin = std::min(b.ymin, c.y);
    b.ymax = std::max(b.ymax, c.y);
  }
  return b;
}

// An index on the present points of every object of a list.
template <class T>
Tboxindex PuntenIndex(const TgkLijst<T>& lijst) {
  // Each object gets a box, also one without points, so that a position in the index equals the
  // position in the list and callers can use it as such.
  std::vector<Tboxindex::Tbox> boxen;
  for (const auto& object : lijst) boxen.push_back(PuntenBox(*object));
  Tboxindex index;
  index.Vul(boxen);
  return index;
}

// A box search reaches this far beyond the tolerances of the exact tests that
// follow it, so that no rounding can keep an object out.
constexpr double Zoekmarge = 1;

constexpr const char* MaaiveldNietAfdrukbaar =
    "maaiveldhoogte waarneempunt niet af te drukken in .wnh (buiten -99.99 tot 999.99 m)";
constexpr const char* RasterhoogteNietAfdrukbaar = "maaiveld plus hoogte raster niet af te drukken in .rst";

}  // namespace

// Keeps the addresses of md and bl, so both have to outlive the use of this object. The settings
// are read here once; changing WnpGevelHint afterwards has no effect on a run in progress.
void Tinitialisatie::Start(Tgkmodel& md, Tblokken& bl, const TVoortgangMelder& voortgang) {
  fmodel = &md;
  fblokken = &bl;
  fvoortgang = voortgang;
  // With WnpGevelHint on, a receiver has to stand within 0.11 of its facade instead of 0.5, but
  // one that fails is reported with ft_hint instead of ft_invoer.
  fmaxwnpgevel = Stuurvariabelen.WnpGevelHint ? GevelAfstandHint : GevelAfstand;
  fthintofinvoer = Stuurvariabelen.WnpGevelHint ? ft_hint : ft_invoer;

  struct Stap {
    const char* voortgang;  // shown before the step; none keeps the text
    void (Tinitialisatie::*uitvoeren)();
  };
  // The order is part of the logic. Areas around diffractors are added before the line equations,
  // so they are prepared like the others. The frame uses prepared objects and precedes the block
  // grid. chk_wnp gives a receiver at least one height before a facade is sought, and the test
  // under other roofs reads the facade points that the placement stored. A new step also needs the
  // array size raised.
  static constexpr std::array<Stap, 21> stappen = {{
      {nullptr, &Tinitialisatie::TestRijlijnenAanwezig},
      {nullptr, &Tinitialisatie::MaakAbsorptieRondDiffractoren},
      {"lijnvergelijkingen ....", &Tinitialisatie::MaakLijnvergelijkingen},
      {nullptr, &Tinitialisatie::BepaalKader},
      {"initialisatie: wegnummers ....", &Tinitialisatie::MaakWegen},
      {"initialisatie: blokkenadministratie ....", &Tinitialisatie::VulBlokken},
      {"initialisatie: test bestaan spectra....", &Tinitialisatie::TestSpectraBestaan},
      {"initialisatie: test bestaan brugtoeslagen....", &Tinitialisatie::TestBrugtoeslagenBestaan},
      {"initialisatie: check gebouwen ....", &Tinitialisatie::SchakelGebouwen},
      {"initialisatie: test kruislingse bebouwing en woonwijken ....",
       &Tinitialisatie::TestKruislingseVlakken},
      {"initialisatie: check wnp ....", &Tinitialisatie::chk_wnp},
      {"initialisatie: waarneempunten op gevels ....",
       &Tinitialisatie::PlaatsWaarneempuntenOpGevels},
      {nullptr, &Tinitialisatie::TestRasterhoogten},
      {"initialisatie: test of waarneempunten onder het dak van andere bebouwing/woonwijken "
       "zitten ....",
       &Tinitialisatie::TestWaarneempuntenOnderRand},
      {"initialisatie: optrektoeslagen aan rijlijnen koppelen ....",
       &Tinitialisatie::KoppelOptrektoeslagen},
      {"initialisatie: test of objecten rijlijnen snijden ....",
       &Tinitialisatie::TestSnijdenRijlijnen},
      {"initialisatie: test of een rijlijn geheel of gedeeltelijk in een absorptiegebied zit ....",
       &Tinitialisatie::TestRijlijnenInAbsorptie},
      {"initialisatie: test of hardzachtlijnen elkaar kruisen of overlappen ....",
       &Tinitialisatie::TestHardzachtlijnen},
      {"initialisatie: test of objecten bodemlijnen snijden ....",
       &Tinitialisatie::TestSnijdenBodemlijnen},
      {"initialisatie: cluster van reflecterende objecten maken ....",
       &Tinitialisatie::ClusterReflecterend},
      {"initialisatie: cluster van afschermende objecten maken ....",
       &Tinitialisatie::ClusterAfschermend},
  }};
  for (const Stap& stap : stappen) {
    if (stap.voortgang != nullptr) ToonVoortgang(stap.voortgang);
    (this->*stap.uitvoeren)();
  }
}

void Tinitialisatie::ToonVoortgang(const std::string& tekst) {
  if (fvoortgang) fvoortgang(tekst);
}

// The cached boxes of the objects of a kind, as the box tests read them.
void Tinitialisatie::VulBoxindex(Tobjectsoort soort) {
  // Copies the boxes that berekenboundingbox stored, so it has to run after MaakLijnvergelijkingen
  // and again whenever boxes may have changed. Index position i is list position i. Of the
  // buildings just the first AantalEchteGebouwen() take part. The cast to a reference throws
  // std::bad_cast for a kind that is not a polyline, such as receivers.
  const TgkBasisLijst& lijst = fmodel->Lijst(soort);
  const int n = soort == o_GEB ? fmodel->AantalEchteGebouwen() : lijst.Count();
  std::vector<Tboxindex::Tbox> boxen(n);
  for (int i = 0; i < n; ++i) {
    const auto& object = dynamic_cast<const Tgkpolylijn&>(*lijst.Basis(i));
    boxen[i] = {object.fxmin, object.fxmax, object.fymin, object.fymax};
  }
  fboxindex[soort].Vul(boxen);
}

// ---------------------------------------------------------------------------
// Completing the model

void Tinitialisatie::TestRijlijnenAanwezig() {
  if (fmodel->rijlijnen.Count() == 0) {
    SchrijfAlgemeneFout("Geen rijlijnen/baanvakken/trams aanwezig in dit model", ft_invoer, 0);
  }
}

void Tinitialisatie::MaakAbsorptieRondDiffractoren() {
  // A diffractor that takes no part, or has too few points to form a line, gets no area. The
  // others get one that reaches half the width from the line: a width of 3 gives 1.5, and dividing
  // by 2.0 keeps that half. The area joins the ordinary absorption list and is treated there like
  // input.
  for (const auto& dfr : fmodel->Diffractoren) {
    if (!dfr->doetmee || dfr->AantalPunten() <= 1) continue;
    auto agb = std::make_unique<Tabsorptie>();
    agb->Zonn_Id = 0;
    agb->AB_GEM = 0;  // hard ground
    Tomhullende::MaakOmhullende(dfr->coordlist, agb->coordlist, dfr->breedte / 2.0);
    for (int i = 0; i < agb->AantalPunten(); ++i) {
      agb->crd(i).z = 0;
      agb->crd(i).m = 0;
    }
    // The print has to come before the area is handed over, because agb is empty after the move.
    if (Stuurvariabelen.UitvoerDebug) PrintAbsorptiegebiedRondomDiffractor(*agb);
    fmodel->Absorptie.Add(std::move(agb));
  }
}

void Tinitialisatie::MaakLijnvergelijkingen() {
  for (int soort = 0; soort < AantalObjectsoorten; ++soort) {
    BereidSoortVoor(static_cast<Tobjectsoort>(soort));
  }
}

void Tinitialisatie::BereidSoortVoor(Tobjectsoort soort) {
  Tgkmodel& m = *fmodel;
  // Each kind gets the preparation its shape needs. There is no default case, so a kind added to
  // the enumeration also needs a branch here, or its objects stay without equations and box.
  switch (soort) {
    case o_BEB: BereidVlakkenVoor(m.Bebouwing); break;
    case o_WYK: BereidVlakkenVoor(m.Woonwijken); break;
    case o_AGB: BereidVlakkenVoor(m.Absorptie); break;
    case o_GEB:
      // Buildings have a preparation of their own, and unlike the polygon and line lists this one
      // is not cleaned of objects with too few points. The positions of buildings therefore stay
      // as they were read.
      for (int i = 0; i < fmodel->AantalEchteGebouwen(); ++i) {
        Tgebouw& geb = *m.Gebouwen[i];
        geb.BerekenOppervlakte();
        geb.DIF_GB();
        BerekenBox(geb);
      }
      break;
    case o_RLN: BereidLijnenVoor(m.rijlijnen); break;
    case o_SCH: BereidLijnenVoor(m.schermen); break;
    case o_BDL: BereidLijnenVoor(m.Bodemlijnen); break;
    case o_DFR: BereidLijnenVoor(m.Diffractoren); break;
    case o_WNP:
    case o_RST:
    case o_OPT: {
      const TgkBasisLijst& lijst = m.Lijst(soort);
      // For objects derived from TgkPunt berekenboundingbox does nothing, as their place is read
      // straight from the first point. The call keeps the treatment of the kinds uniform.
      for (int i = 0; i < lijst.Count(); ++i) BerekenBox(*lijst.Basis(i));
      break;
    }
  }
}

void Tinitialisatie::BepaalKader() {
  // The extremes start inside out, so the first object sets them. If xmin is still above xmax at
  // the end, nothing had a place. Objects that take no part still widen the frame, because doetmee
  // is not looked at here.
  double xmin = 1e32;
  double ymin = 1e32;
  double xmax = -1e32;
  double ymax = -1e32;
  auto verruim = [&](double x1, double x2, double y1, double y2) {
    xmin = std::min(xmin, x1);
    xmax = std::max(xmax, x2);
    ymin = std::min(ymin, y1);
    ymax = std::max(ymax, y2);
  };
  for (int soort = 0; soort < AantalObjectsoorten; ++soort) {
    const TgkBasisLijst& lijst = fmodel->Lijst(static_cast<Tobjectsoort>(soort));
    const int n = soort == o_GEB ? fmodel->AantalEchteGebouwen() : lijst.Count();
    for (int i = 0; i < n; ++i) {
      const TGKbasis& object = *lijst.Basis(i);
      // A point object read without a coordinate has no place.
      if (object.AantalPunten() == 0) continue;
      double x1 = 0;
      double x2 = 0;
      double y1 = 0;
      double y2 = 0;
      object.bbox(x1, x2, y1, y2);
      verruim(x1, x2, y1, y2);
    }
  }
  // The loop above has counted a grid by its first point alone; here its whole extent is added. A
  // grid without an origin is switched off now, which lets TestRasterhoogten read point 0 without
  // a check of its own.
  for (const auto& rst : fmodel->rasters) {
    // A grid read without a coordinate has no origin to compute its points
    // from: it takes no part.
    if (rst->AantalPunten() == 0) {
      rst->doetmee = false;
      continue;
    }
    // With an origin at x = 100, 10 intervals and a step of 5, the last grid point lies at 150 and
    // xv becomes 100 + 10 * 6 = 160. The min and max keep the box in order when xv falls below the
    // origin.
    const Tgkcoord& o = rst->crd(0);
    // The far corner lies one metre per interval beyond the last grid point.
    const double xv = o.x + rst->nrs_x * (rst->stap_x + 1.0);
    const double yv = o.y + rst->nrs_y * (rst->stap_y + 1.0);
    verruim(std::min(o.x, xv), std::max(o.x, xv), std::min(o.y, yv), std::max(o.y, yv));
  }
  if (xmin > xmax) {
    // Nothing to frame: a small frame around the origin gives the block grid
    // a real extent.
    xmin = xmax = ymin = ymax = 0;
  }

  // The old points are cleared first, so a repeated run does not append to an earlier frame. The
  // corners run clockwise with one metre to spare, and the fifth point repeats the first to close
  // the outline. A model with a single place at (10, 20) gets a frame from (9, 19) to (11, 21).
  Tkader& kader = *fmodel->Kader;
  kader.coordlist.EchtLegen();
  kader.VoegPuntToe(xmin - 1, ymin - 1, 0, 0);
  kader.VoegPuntToe(xmin - 1, ymax + 1, 0, 0);
  kader.VoegPuntToe(xmax + 1, ymax + 1, 0, 0);
  kader.VoegPuntToe(xmax + 1, ymin - 1, 0, 0);
  kader.VoegPuntToe(xmin - 1, ymin - 1, 0, 0);
  kader.MaaklijnVergelijkingenEnOntdubbelen();
  kader.berekenboundingbox();
}

void Tinitialisatie::MaakWegen() {
  // Changes the meaning of wegnr from the road number as read to the position in Wegen. Lines with
  // numbers 7, 3 and 7 give roads 7 and 3, and their wegnr becomes 0, 1 and 0. The original number
  // then lives on in Tweg::ID. Running this again on the same lines would take the positions for
  // road numbers and lose the real ones.
  TObjectLijst<Tweg>& wegen = fmodel->Wegen;
  wegen.Clear();
  auto index = [&wegen](int id) {
    for (int i = 0; i < wegen.Count(); ++i) {
      if (wegen[i]->ID == id) return i;
    }
    return -1;
  };
  for (const auto& rln : fmodel->rijlijnen) {
    if (index(rln->wegnr) < 0) wegen.Add(std::make_unique<Tweg>(rln->wegnr));
  }
  // The lookup cannot give -1 here, as the loop above has added the number of every line.
  for (const auto& rln : fmodel->rijlijnen) rln->wegnr = index(rln->wegnr);
}

void Tinitialisatie::VulBlokken() { fblokken->setblok(); }

bool Tinitialisatie::ReflectieGedefinieerd(int nummer) const {
  // Tells two cases apart: a number outside the list throws, while a number inside it that no
  // record filled gives false and leaves the report to the caller. Number 0 is looked up like the
  // rest, so the list needs an entry for it.
  if (nummer < 0 || nummer >= fmodel->Reflecties.Count()) {
    throw std::out_of_range("reflectiespectrum " + std::to_string(nummer) + " bestaat niet");
  }
  return fmodel->Reflecties[nummer]->isGedefinieerd;
}

void Tinitialisatie::TestSpectraBestaan() {
  constexpr const char* onbekend = "reflectiespectrum onbekend";
  for (int i = 0; i < fmodel->AantalEchteGebouwen(); ++i) {
    const Tgebouw& geb = *fmodel->Gebouwen[i];
    // Each face is judged on its own, so a building with two unknown spectra is reported twice.
    for (int spect : geb.spect) {
      if (!ReflectieGedefinieerd(spect)) SchrijfFout(onbekend, ft_invoer, o_GEB, geb.Zonn_Id);
    }
  }
  for (const auto& beb : fmodel->Bebouwing) {
    if (!ReflectieGedefinieerd(beb->refl)) SchrijfFout(onbekend, ft_invoer, o_BEB, beb->Zonn_Id);
  }
  for (const auto& sch : fmodel->schermen) {
    for (int spect : sch->spect) {
      if (!ReflectieGedefinieerd(spect)) SchrijfFout(onbekend, ft_invoer, o_SCH, sch->Zonn_Id);
    }
  }
  for (const auto& wyk : fmodel->Woonwijken) {
    if (!ReflectieGedefinieerd(wyk->refl)) SchrijfFout(onbekend, ft_invoer, o_WYK, wyk->Zonn_Id);
  }
  for (const auto& rln : fmodel->rijlijnen) {
    // A line without a positive spectrum number keeps its own periods. For the others the periods
    // are overwritten by those the spectrum defines: a spectrum with periods 1 and 3 gives
    // present, absent, present. A spectrum without a single period is reported, as the line would
    // have no emission to offer.
    if (rln->n_em <= 0) continue;
    if (rln->n_em >= fmodel->Ems.Count()) {
      throw std::out_of_range("emissiespectrum " + std::to_string(rln->n_em) + " bestaat niet");
    }
    const Temissie& ems = *fmodel->Ems[rln->n_em];
    bool eenPeriode = false;
    for (int p = 1; p <= 3; ++p) {
      rln->per[p] = ems.isGedefinieerd[p];
      eenPeriode = eenPeriode || rln->per[p];
    }
    if (!eenPeriode) SchrijfFout("emissiespectrum onbekend", ft_invoer, o_RLN, rln->Zonn_Id);
  }
  // A measured roughness that no record gave would count as 0 dB at every
  // wavelength. The bridge's own line repeats its section.
  for (const auto& rln : fmodel->rijlijnen) {
    if (rln->RRcode != rr_gemeten || rln->rr < 1 || rln->brontiepe != 0) continue;
    if (!fmodel->r_spec[rln->rr]->isGedefinieerd) SchrijfFout("ruwheidsspectrum onbekend", ft_invoer, o_RLN, rln->Zonn_Id);
  }
}

void Tinitialisatie::TestBrugtoeslagenBestaan() {
  if (Rekensoort != Railverkeer) return;
  for (const auto& rln : fmodel->rijlijnen) {
    // Lines that are not on a railway bridge keep btindex, baan and rail as read.
    if (rln->spoorbrugid <= 0) continue;
    rln->btindex = Tbrugtoeslagen::BrugtoeslagIndex(*fmodel, rln->spoorbrugid, btoSpoorbrug);
    if (rln->btindex == -1) {
      SchrijfFout("brugtoeslagen van spoorbrug " + std::to_string(rln->spoorbrugid) +
                      " niet gevonden",
                  ft_invoer, o_RLN, rln->Zonn_Id);
      continue;
    }
    // This check has to precede the assignments below, which overwrite baan with 1 and so erase
    // the value it looks at. Lines whose bridge was not found have left the loop already and keep
    // their track data.
    if (rln->baan > HoogsteEnkelespoorbaan) {
      SchrijfFout("tramspoor (bb 13 t/m 16) bevindt zich op een stalen brug", ft_invoer, o_RLN,
                  rln->Zonn_Id);
    }
    rln->baan = 1;
    rln->rail = 1;
  }
}

void Tinitialisatie::SchakelGebouwen() { Tschakelen::Schakel_geb(*fmodel); }

void Tinitialisatie::TestKruislingseVlakken() {
  // An area that crosses itself is reported as a hint, and its doetmee is left alone here, so it
  // goes on into the later steps.
  for (const auto& beb : fmodel->Bebouwing) {
    if (beb->PasReflectieAanInKruislingsObject()) {
      SchrijfFout("vorm bebouwing is fout ( kruist zichzelf )", ft_hint, o_BEB, beb->Zonn_Id);
    }
  }
  for (const auto& wyk : fmodel->Woonwijken) {
    if (wyk->PasReflectieAanInKruislingsObject()) {
      SchrijfFout("vorm woonwijk is fout ( kruist zichzelf )", ft_hint, o_WYK, wyk->Zonn_Id);
    }
  }
}

// ---------------------------------------------------------------------------
// Receivers

void Tinitialisatie::MeldWaarneempunt(Twaarneempunt& wnp, const char* tekst) const {
  // The severity follows the setting read in Start, but the receiver is switched off in both
  // cases. Later steps test doetmee and pass it over.
  SchrijfFout(tekst, fthintofinvoer, o_WNP, wnp.Zonn_Id);
  wnp.doetmee = false;
}

void Tinitialisatie::chk_wnp() {
  Tgkmodel& m = *fmodel;
  // Both maxima start at 1 and are raised to the largest number of heights found, NTWH_ACTR from
  // receivers with tiepe 2 alone. They are set anew, so a second run does not inherit older
  // values.
  m.NTWH_ACT = 1;
  m.NTWH_ACTR = 1;
  for (const auto& wnp : m.Waarneempunten) {
    if (!wnp->doetmee) continue;
    // A receiver read without a coordinate has no place to be computed at.
    if (wnp->AantalPunten() == 0) {
      wnp->doetmee = false;
      continue;
    }
    Tgkcoord& p = wnp->crd(0);
    int n = 0;
    // Moves the positive heights to the front within the same array. This is possible because n
    // never passes j, so no unread value is overwritten. Heights 1.5, 0 and 4.5 become 1.5 and 4.5
    // with NRH 2, and the rest is cleared.
    for (int j = 0; j <= 9; ++j) {
      if (wnp->hbm[j] > 0) wnp->hbm[n++] = wnp->hbm[j];
    }
    for (int j = n; j <= 9; ++j) wnp->hbm[j] = 0;
    wnp->NRH = n;
    // Without a usable height the receiver's own z above its ground is taken: z = 5 and m = 1 give
    // a height of 4. A result that is not above zero, or not a number, switches the receiver off.
    // NRH becomes 1 even then, so the loops over heights still have an entry.
    if (n == 0) {
      wnp->hbm[0] = p.z - p.m;
      if (!(wnp->hbm[0] > 0)) MeldWaarneempunt(*wnp, "waarneempunt heeft geen hoogte");
      wnp->NRH = 1;
      // The one height is the receiver's first result height.
      wnp->reltab.Vul(-1);
      wnp->reltab[0] = 0;
      wnp->maxreltab = 0;
    }
    m.NTWH_ACT = std::max(m.NTWH_ACT, wnp->NRH);
    if (wnp->tiepe == 2) m.NTWH_ACTR = std::max(m.NTWH_ACTR, wnp->NRH);
    // A negative count stands for the run setting; 0 is a real choice and stays.
    if (wnp->NRRFL < 0) wnp->NRRFL = Stuurvariabelen.NRRFL;
    for (int j = 0; j < wnp->NRH; ++j) {
      // The area is looked up per height, since a receiver can have one height inside a
      // residential area and another above it. Outside any area the value is 0.
      const int wyk = m.Punt_In_Woonwijken3D(p.x, p.y, p.m + wnp->hbm[j]);
      wnp->w_dh_min[j] = wyk < 0 ? 0.0F : m.Woonwijken[wyk]->dh_min;
    }
  }
}

void Tinitialisatie::PlaatsWaarneempuntenOpGevels() {
  // The index has to be filled before the loop, because the facade search finds its candidate
  // areas through BebouwingRond. The print test comes after the placement, which is what may have
  // set the ground height.
  VulBoxindex(o_BEB);
  for (int i = 0; i < fmodel->Waarneempunten.Count(); ++i) {
    Twaarneempunt& wnp = *fmodel->Waarneempunten[i];
    if (!wnp.doetmee) continue;
    if (wnp.tiepe == 0) {
      PlaatsGevelWaarneempunt(wnp);
    } else {
      PlaatsVrijveldWaarneempunt(wnp, i);
    }
    TestMaaiveldAfdrukbaar(wnp);
  }
}

// A ground height taken from the lines around the receiver prints in
// ".wnh" as one given does; the reader refuses a given one.
void Tinitialisatie::TestMaaiveldAfdrukbaar(Twaarneempunt& wnp) const {
  if (!wnp.doetmee || !wnp.B_HMV || Past(wnp.crd(0).m, VeldWaarneemhoogte)) return;
  SchrijfFout(MaaiveldNietAfdrukbaar, ft_invoer, o_WNP, wnp.Zonn_Id);
  wnp.doetmee = false;
}

// A grid point's ground height is its origin's or lies between the heights
// of the participating ground lines' points; it prints in ".rst", and so
// does the grid's height on it, at both ends of that range.
void Tinitialisatie::TestRasterhoogten() {
  // The infinite start values vanish when no ground line takes part: min and max with the origin
  // then both give the origin, which is tested twice. With lines between -2 and 8 and an origin at
  // 3, the values tested are -2 and 8.
  float laagste = std::numeric_limits<float>::infinity();
  float hoogste = -laagste;
  for (const auto& lijn : fmodel->Bodemlijnen) {
    if (!lijn->doetmee) continue;
    for (int k = 0; k < lijn->AantalPunten(); ++k) {
      laagste = std::min(laagste, lijn->crd(k).z);
      hoogste = std::max(hoogste, lijn->crd(k).z);
    }
  }
  const auto afdrukbaar = [](float maaiveld, float hoogte) {
    return Past(maaiveld, VeldRasterhoogte) && Past(maaiveld + hoogte, VeldRasterhoogte);
  };
  for (const auto& rst : fmodel->rasters) {
    if (!rst->doetmee) continue;
    const float oorsprong = rst->crd(0).m;
    if (afdrukbaar(std::min(laagste, oorsprong), rst->hbm) && afdrukbaar(std::max(hoogste, oorsprong), rst->hbm)) {
      continue;
    }
    SchrijfFout(RasterhoogteNietAfdrukbaar, ft_invoer, o_RST, rst->Zonn_Id);
  }
}

void Tinitialisatie::PlaatsVrijveldWaarneempunt(Twaarneempunt& wnp, int index) const {
  Tgkcoord& p = wnp.crd(0);
  // With B_HMV set the ground height is derived from the model, otherwise the receiver's own m
  // stays. NRgeb becomes the number of real buildings, one past the last valid position, and the
  // empty facade pointers mark the receiver as having no facade.
  const float g = wnp.B_HMV ? Tmaaiveldhoogte::MaaiveldhoogteWaarneempunt(*fmodel, index) : p.m;
  wnp.NRgeb = fmodel->AantalEchteGebouwen();
  wnp.NRgev = 0;
  wnp.T_geb = 0;
  p.m = g;
  wnp.CRD_L = nullptr;
  wnp.CRD_R = nullptr;
}

void Tinitialisatie::TestHoogtenOnder(Twaarneempunt& wnp, float hoogte, const char* tekst) const {
  const float m = wnp.crd(0).m;
  for (int j = 0; j < wnp.NRH; ++j) {
    // A height exactly level with the edge passes. With the edge at 6 and ground at 1, a height of
    // 5 is accepted and 4.5 is reported. One report per call is enough, since it switches the
    // receiver off.
    if (hoogte > m + wnp.hbm[j]) {
      MeldWaarneempunt(wnp, tekst);
      return;
    }
  }
}

// The search for the facade of one facade receiver, edge by edge.
struct Tinitialisatie::Tgevelzoektocht {
  float maxgevel = 0;    // the facade distance, a single-precision setting
  double D = GeenGevel;  // distance to the best facade so far
  int bebouwing = -1;    // the best facade: its area, edge and ground height
  int k = 0;
  float g = 0;
  // The flags record how far the search came: an edge was looked at, a foot point fell on an edge
  // within reach, and such an edge also held all heights. ZetGevel uses them to choose its
  // message; hoekgebied just refines the one for a receiver out of reach.
  bool onderzocht = false;
  bool binnenBereik = false;
  bool gevonden = false;
  bool hoekgebied = false;
};

void Tinitialisatie::PlaatsGevelWaarneempunt(Twaarneempunt& wnp) const {
  Tgevelzoektocht z;
  z.maxgevel = static_cast<float>(fmaxwnpgevel);
  const Tgkcoord& p = wnp.crd(0);
  // The index gives a generous selection and BinnenBoundingBox then applies the real facade
  // distance. The search state z runs on across areas, so the nearest facade of them all remains.
  for (int b : BebouwingRond(p, z.maxgevel)) {
    const Tbebouwing& beb = *fmodel->Bebouwing[b];
    if (!beb.doetmee || beb.AantalPunten() < 2 || !beb.BinnenBoundingBox(p.x, p.y, z.maxgevel)) {
      continue;
    }
    bool bijHoek = false;
    for (int k = 0; k + 1 < beb.AantalPunten(); ++k) {
      // The call stands before the || on purpose: the other way round, an edge near a corner would
      // make the remaining edges of the area go unexamined.
      bijHoek = OnderzoekGevelzijde(wnp, b, k, z) || bijHoek;
    }
    if (bijHoek && !z.gevonden) z.hoekgebied = true;
  }
  ZetGevel(wnp, z);
}

// Edge k of area b as the receiver's facade: the nearest edge within reach
// that holds all its heights wins. True when the receiver lies within reach
// of either end of the edge.
bool Tinitialisatie::OnderzoekGevelzijde(Twaarneempunt& wnp, int b, int k,
                                         Tgevelzoektocht& z) const {
  const Tbebouwing& beb = *fmodel->Bebouwing[b];
  const Tgkcoord& p = wnp.crd(0);
  const Tgkcoord& a = beb.crd(k);
  const Tgkcoord& e = beb.crd(k + 1);
  z.onderzocht = true;
  const bool bijA = Trekenhulp::PlanAfstand(p.x, p.y, a.x, a.y) <= z.maxgevel;
  const bool bijE = Trekenhulp::PlanAfstand(p.x, p.y, e.x, e.y) <= z.maxgevel;
  const bool bijHoek = bijA || bijE;
  Tgklijnvg loodlijn;
  double xf = p.x;
  double yf = p.y;
  // Drops a perpendicular from the receiver onto the line of the edge; (xf, yf) is its foot. The
  // tests that follow work with this foot, because the receiver itself stands a little off the
  // wall.
  Trekenhulp::LOODL(beb.lvg(k), p.x, p.y, loodlijn, xf, yf, Tolerantie);
  // A foot on a corner within reach: the corner's top must not lie above
  // the receiver, and the edge gives no facade.
  const Tgkcoord* hoek = Trekenhulp::VGLKP(xf, yf, a.x, a.y, Tolerantie) && bijA   ? &a
                         : Trekenhulp::VGLKP(xf, yf, e.x, e.y, Tolerantie) && bijE ? &e
                                                                                 : nullptr;
  if (hoek != nullptr) {
    // This can switch the receiver off while the search goes on. Another edge may still be stored
    // as its facade, but doetmee stays false.
    TestHoogtenOnder(wnp, hoek->z, "waarneempunt hoger dan gevel bebouwing");
    return bijHoek;
  }
  // The foot lies on the endless line through the edge, so it also has to fall between the two
  // ends. The distance must be strictly below the limit; a receiver exactly at the limit is out of
  // reach.
  if (!Trekenhulp::KNOTSS(xf, yf, a.x, a.y, e.x, e.y, Tolerantie)) return bijHoek;
  const double d = std::fabs(Trekenhulp::DLL(p.x, p.y, beb.lvg(k), Tolerantie));
  if (!(d < z.maxgevel)) return bijHoek;
  z.binnenBereik = true;
  float zt = 0;
  float zm = 0;
  // Takes the top and the ground of the facade at the foot point from the values at both ends of
  // the edge. With B_HMV set that ground replaces the receiver's own for the test of the heights.
  Trekenhulp::HGTSNP(a.x, a.y, a.z, e.x, e.y, e.z, xf, yf, zt, Tolerantie);
  Trekenhulp::HGTSNP(a.x, a.y, a.m, e.x, e.y, e.m, xf, yf, zm, Tolerantie);
  const float g = wnp.B_HMV ? zm : p.m;
  // The strict comparison keeps the first edge when two are equally near. Edges at 0.3, 0.2 and
  // 0.2 leave the second as the facade, provided it holds all heights.
  if (HoogtenPassen(wnp, g, zt) && d < z.D) {
    z.D = d;
    z.bebouwing = b;
    z.k = k;
    z.g = g;
    z.gevonden = true;
  }
  return bijHoek;
}

// The outcome of the search: the facade found, or the reason there is none.
void Tinitialisatie::ZetGevel(Twaarneempunt& wnp, const Tgevelzoektocht& z) const {
  // The order of the tests gives the message its meaning: each one assumes that the stage before
  // it was reached. A receiver whose heights do not fit has been within reach, so it gets a
  // different text from one that stands too far away.
  if (!z.onderzocht) {
    MeldWaarneempunt(wnp, "geen gevel gevonden");
    return;
  }
  if (!z.binnenBereik) {
    MeldWaarneempunt(wnp, z.hoekgebied ? "te dicht bij hoekpunt gebouw" : "te ver van gevel");
    return;
  }
  if (!z.gevonden) {
    MeldWaarneempunt(wnp, "geen gevel gevonden");
    return;
  }
  const Tbebouwing& beb = *fmodel->Bebouwing[z.bebouwing];
  wnp.T_geb = GevelVanBebouwing;
  wnp.NRgeb = z.bebouwing;
  wnp.NRgev = z.k;
  wnp.crd(0).m = z.g;
  // These point into the area's own list of points. That list has to stay as it is for as long as
  // the receiver uses its facade.
  wnp.CRD_L = &beb.crd(z.k);
  wnp.CRD_R = &beb.crd(z.k + 1);
}

std::vector<int> Tinitialisatie::BebouwingRond(const Tgkcoord& p, double marge) const {
  std::vector<int> gevonden;
  // Reads the index on built-up areas, which the caller has to fill first. The extra metre makes
  // the result too wide, so callers still have to apply their exact test.
  const double m = marge + Zoekmarge;
  fboxindex[o_BEB].Kandidaten(p.x - m, p.x + m, p.y - m, p.y + m, gevonden);
  return gevonden;
}

void Tinitialisatie::TestWaarneempuntenOnderRand() {
  if (Rekensoort == GeenBronnen) return;
  // Facade receivers alone are tested, and just those that were given facade points; the others
  // have no line to project onto.
  VulBoxindex(o_BEB);
  for (const auto& wnp : fmodel->Waarneempunten) {
    if (wnp->doetmee && wnp->tiepe == 0 && wnp->CRD_L != nullptr) TestOnderRand(*wnp);
  }
}

void Tinitialisatie::TestOnderRand(Twaarneempunt& wnp) const {
  const auto maxgevel = static_cast<float>(fmaxwnpgevel);
  const Tgkcoord& p = wnp.crd(0);
  Tgklijnvg gevel;
  Trekenhulp::LVG_IDIF_R(*wnp.CRD_L, *wnp.CRD_R, gevel);
  Tgklijnvg loodlijn;
  double xf = p.x;
  double yf = p.y;
  // The test uses the foot on the facade line instead of the receiver, which may stand up to the
  // facade distance in front of it. An adjoining area that begins at the wall would otherwise be
  // missed.
  Trekenhulp::LOODL(gevel, p.x, p.y, loodlijn, xf, yf, Tolerantie);
  auto opGevellijn = [&](const Tgkcoord& c) {
    return std::fabs(Trekenhulp::DLL(c.x, c.y, gevel, Tolerantie)) <= maxgevel;
  };

  for (int b : BebouwingRond(p, maxgevel)) {
    const Tbebouwing& beb = *fmodel->Bebouwing[b];
    if (!beb.BinnenBoundingBox(p.x, p.y, maxgevel)) continue;
    if (wnp.T_geb == GevelVanBebouwing && wnp.NRgeb == b) continue;
    TObjectLijst<Tdataketen> keten;
    // Builds the outline as a chain of edges for TST_PT. NRL holds the edge number, which comes
    // back through nll and selects the points and the line equation below. The second limit
    // guarantees that an equation exists for that number.
    for (int k = 0; k + 1 < beb.AantalPunten() && k < beb.lijnvglist.aantal(); ++k) {
      auto zijde = std::make_unique<Tdataketen>();
      zijde->CRD[1] = &beb.crd(k);
      zijde->CRD[2] = &beb.crd(k + 1);
      zijde->NRL = k;
      keten.Add(std::move(zijde));
    }
    int ligging = 0;
    const Tgkcoord* kpp = nullptr;
    int nll = 0;
    TinitialisatieRoutines::TST_PT(xf, yf, keten, ligging, kpp, nll, Tolerantie);
    float rand = 0;
    // The position decides which edge height counts: inside the area its MinZ(), on an edge the
    // height at the foot, on a corner the height of that corner. A continue in this switch moves
    // on to the next area, so no height is tested for it.
    switch (ligging) {
      case 1: rand = static_cast<float>(beb.MinZ()); break;
      case 2: {
        const Tgkcoord& a = beb.crd(nll);
        const Tgkcoord& e = beb.crd(nll + 1);
        // The receiver's own facade line, drawn again by another area.
        if (opGevellijn(a) && opGevellijn(e) && beb.lvg(nll).dif == gevel.dif) continue;
        Trekenhulp::HGTSNP(a.x, a.y, a.z, e.x, e.y, e.z, xf, yf, rand, Tolerantie);
        break;
      }
      case 3: rand = kpp->z; break;
      default: continue;  // outside, or undecided
    }
    TestHoogtenOnder(wnp, rand, "waarneempunt onder rand andere bebouwing");
  }
}

// ---------------------------------------------------------------------------
// Driving lines and ground lines

void Tinitialisatie::KoppelOptrektoeslagen() {
  // The first vertex within reach wins, in list order, not the nearest one. Offsets of 0.3 in both
  // directions give 0.18 and link; 0.4 in both give 0.32 and do not. Comparing squares avoids a
  // root. nr_rln is a position in the list of driving lines, so that list must not change
  // afterwards.
  for (const auto& opt : fmodel->Optrektoeslagen) {
    bool gekoppeld = false;
    if (opt->AantalPunten() > 0) {
      const Tgkcoord& q = opt->crd(0);
      for (int r = 0; r < fmodel->rijlijnen.Count() && !gekoppeld; ++r) {
        const Trijlijn& rln = *fmodel->rijlijnen[r];
        if (!rln.doetmee || rln.tiepe != Wegrijlijn) continue;
        for (int k = 0; k < rln.AantalPunten() && !gekoppeld; ++k) {
          const Tgkcoord& c = rln.crd(k);
          if (Trekenhulp::kwadraatafstand(q.x, q.y, 0, c.x, c.y, 0) <= KoppelKwadraat) {
            opt->nr_rln = r;
            gekoppeld = true;
          }
        }
      }
    }
    if (!gekoppeld) {
      SchrijfFout("optrektoeslag niet gekoppeld aan rijlijn", ft_invoer, o_OPT, opt->Zonn_Id);
    }
  }
}

// Leaves the cells along segment k in fcellen, where VoorElkeKandidaat picks them up. It has to be
// called for a segment before its candidates are visited, or those of the previous segment are
// used.
void Tinitialisatie::ZoekCellen(const Tgkpolylijn& lijn, int k) {
  const Tgkcoord& a = lijn.crd(k);
  const Tgkcoord& b = lijn.crd(k + 1);
  fblokken->blokken_op_lijn(a.x, a.y, b.x, b.y, lijn.lvg(k), fcellen);
}

void Tinitialisatie::VoorElkeKandidaat(Tobjectsoort soort,
                                       const std::function<void(int, int)>& doe) {
  // The candidates stand in a shared member while doe runs, so doe must not start another search
  // through the blocks: that would replace the list under this loop.
  fblokken->maak_obj_in_blokken_loc(soort, fcellen, fkandidaten);
  // A segment filed under several of the cells is one candidate.
  std::set<std::pair<int, int>> gezien;
  for (int e = 0; e < fkandidaten.aantal(); ++e) {
    const Tcool& c = fkandidaten[e];
    if (gezien.insert({c.objnr, c.crdnr}).second) doe(c.objnr, c.crdnr);
  }
}

void Tinitialisatie::MeldSnijdingenViaBlokken(const Tgkpolylijn& lijn, int k,
                                              const Tsnijcontrole& controle) {
  const TgkBasisLijst& lijst = fmodel->Lijst(controle.soort);
  // The crossing is judged per edge, so an object whose outline crosses the segment in two places
  // is reported twice.
  VoorElkeKandidaat(controle.soort, [&](int objnr, int crdnr) {
    const TGKbasis& object = *lijst.Basis(objnr);
    if (!object.doetmee) return;
    if (Snijding(object, controle.soort, crdnr, lijn, k, EindpuntTelt) > 0) {
      SchrijfFout(controle.tekst, controle.foutcode, controle.soort, object.Zonn_Id);
    }
  });
}

void Tinitialisatie::MeldSnijdingenDirect(const Tgkpolylijn& lijn, int k,
                                          const Tsnijcontrole& controle, double marge) {
  const TgkBasisLijst& lijst = fmodel->Lijst(controle.soort);
  const Tgkcoord& a = lijn.crd(k);
  const Tgkcoord& b = lijn.crd(k + 1);
  // For a segment from x = 10 to 20 and a margin of 0.02, the index is searched from 8.98 to 21.02
  // and the exact box test then uses 9.98 to 20.02. The index has to be filled for this kind
  // beforehand.
  const double x1 = std::min(a.x, b.x) - marge;
  const double y1 = std::min(a.y, b.y) - marge;
  const double x2 = std::max(a.x, b.x) + marge;
  const double y2 = std::max(a.y, b.y) + marge;
  // Mind the order of the arguments: the index takes both x values and then both y values, while
  // BoundingBoxenOverlappen takes the low corner and then the high one.
  fboxindex[controle.soort].Kandidaten(x1 - Zoekmarge, x2 + Zoekmarge, y1 - Zoekmarge,
                                       y2 + Zoekmarge, fgevonden);
  for (int i : fgevonden) {
    // The unchecked cast relies on VulBoxindex, which has already cast the objects of this kind
    // with a check.
    const auto& object = static_cast<const Tgkpolylijn&>(*lijst.Basis(i));
    if (!object.doetmee || !object.BoundingBoxenOverlappen(x1, y1, x2, y2)) continue;
    for (int z = 0; z < AantalZijden(object, controle.soort); ++z) {
      if (Snijding(object, controle.soort, z, lijn, k, EindpuntTelt) > 0) {
        SchrijfFout(controle.tekst, controle.foutcode, controle.soort, object.Zonn_Id);
      }
    }
  }
}

void Tinitialisatie::TestSnijdenRijlijnen() {
  // Buildings and screens are not filed in the block grid: they are tested
  // directly, every object whose box reaches the segment within the
  // tolerance of the crossing test.
  static constexpr std::array<Tsnijcontrole, 2> direct = {{
      {o_GEB, "gebouw snijdt rijlijn", ft_invoer},
      {o_SCH, "scherm snijdt rijlijn", ft_invoer},
  }};
  static constexpr std::array<Tsnijcontrole, 3> viaBlokken = {{
      {o_BDL, "bodemlijn snijdt rijlijn", ft_hint},
      {o_BEB, "bebouwing snijdt rijlijn", ft_invoer},
      {o_WYK, "woonwijk snijdt rijlijn", ft_invoer},
  }};
  for (const Tsnijcontrole& c : direct) VulBoxindex(c.soort);
  for (const auto& rln : fmodel->rijlijnen) {
    if (!rln->doetmee) continue;
    for (int k = 0; k + 1 < rln->AantalPunten(); ++k) {
      // Fills the cells for the checks through the blocks. The direct checks in between use
      // fgevonden and leave the cells alone.
      ZoekCellen(*rln, k);
      for (const Tsnijcontrole& c : direct) MeldSnijdingenDirect(*rln, k, c, SnijdingBereik);
      for (const Tsnijcontrole& c : viaBlokken) MeldSnijdingenViaBlokken(*rln, k, c);
    }
  }
}

void Tinitialisatie::TestRijlijnenInAbsorptie() {
  const TgkLijst<Tabsorptie>& absorptie = fmodel->Absorptie;
  if (absorptie.Count() == 0) return;
  VulBoxindex(o_AGB);
  for (const auto& rln : fmodel->rijlijnen) {
    if (!rln->doetmee) continue;
    for (int k = 0; k + 1 < rln->AantalPunten(); ++k) {
      ZoekCellen(*rln, k);
      // Both ends are tested for each segment, so a vertex inside an area lists that area for the
      // segment before it and the one after it. Inside, on an edge and on a corner all count.
      for (int eind : {k, k + 1}) {
        const Tgkcoord& p = rln->crd(eind);
        // An area whose box the point does not reach has it outside.
        fboxindex[o_AGB].Kandidaten(p.x - Zoekmarge, p.x + Zoekmarge, p.y - Zoekmarge,
                                    p.y + Zoekmarge, fgevonden);
        for (int a : fgevonden) {
          int ligging = 0;
          const Tgkcoord* kpp = nullptr;
          int nll = 0;
          absorptie[a]->PuntInPolygoon(p.x, p.y, ligging, kpp, nll, Tolerantie);
          if (ligging >= 1 && ligging <= 3) rln->OpnemenInRelAGBLijst(a, k);
        }
      }
      // Catches areas that the segment passes through while both its ends lie outside. An area
      // found by an end point and by a crossing is still listed once, as OpnemenInRelAGBLijst
      // refuses a pair it already has. Coinciding lines are listed and reported as well.
      VoorElkeKandidaat(o_AGB, [&](int a, int crdnr) {
        const Tabsorptie& agb = *absorptie[a];
        if (!agb.doetmee) return;
        const int r = Snijding(agb, o_AGB, crdnr, *rln, k, EindpuntTelt);
        if (r > 0) rln->OpnemenInRelAGBLijst(a, k);
        if (r == 2) {
          SchrijfFout("absorptiegebied valt samen met rijlijn", ft_invoer, o_AGB, agb.Zonn_Id);
        }
      });
    }
  }
}

void Tinitialisatie::TestHardzachtlijnen() {
  const TgkLijst<Tbodemlijn>& lijnen = fmodel->Bodemlijnen;
  auto isHardzacht = [](const Tbodemlijn& l) { return l.doetmee && l.tiepe == Hardzachtlijn; };
  for (int i = 0; i < lijnen.Count(); ++i) {
    const Tbodemlijn& lijn = *lijnen[i];
    if (!isHardzacht(lijn)) continue;
    for (int j = 0; j + 1 < lijn.AantalPunten(); ++j) {
      ZoekCellen(lijn, j);
      VoorElkeKandidaat(o_BDL, [&](int s, int c) {
        // A line is not compared with itself, since its consecutive segments share a point. Of two
        // different lines each takes a turn as lijn, so one crossing can be reported under both
        // identifiers.
        if (s == i || !isHardzacht(*lijnen[s])) return;
        // The small margin allows lines that join at their ends; with EindpuntTelt such a joint
        // would count as a crossing.
        if (Snijding(*lijnen[s], o_BDL, c, lijn, j, HardzachtMarge) > 0) {
          SchrijfFout("hardzachtlijn snijdt harzachtlijn", ft_invoer, o_BDL, lijn.Zonn_Id);
        }
      });
    }
  }
}

void Tinitialisatie::TestSnijdenBodemlijnen() {
  static constexpr std::array<Tsnijcontrole, 4> controles = {{
      {o_GEB, "gebouw snijdt bodemlijn", ft_hint},
      {o_SCH, "scherm snijdt bodemlijn", ft_hint},
      {o_BEB, "bebouwing snijdt bodemlijn", ft_hint},
      {o_WYK, "woonwijk snijdt bodemlijn", ft_hint},
  }};
  // The indexes are filled once for the whole loop, which is possible because the checks do not
  // move any object.
  for (const Tsnijcontrole& c : controles) VulBoxindex(c.soort);
  for (const auto& bdl : fmodel->Bodemlijnen) {
    if (!bdl->doetmee) continue;
    // Only objects whose box overlaps the segment's own are tested here.
    for (int k = 0; k + 1 < bdl->AantalPunten(); ++k) {
      for (const Tsnijcontrole& c : controles) MeldSnijdingenDirect(*bdl, k, c, 0);
    }
  }
}

// ---------------------------------------------------------------------------
// Clusters

void Tinitialisatie::ClusterReflecterend() { Clusteren(0); }

// Kind 1 groups what screens, kind 0 what reflects. Clusternummer keeps a number per kind, so an
// object can belong to a different cluster in each.
void Tinitialisatie::ClusterAfschermend() { Clusteren(1); }

bool Tinitialisatie::DoetMeeInCluster(const TGKbasis& object, Tobjectsoort objectsoort,
                                      int soort) const {
  // For screening each participating object counts. For reflection a screen needs a positive
  // spectrum number on at least one face, and an area a positive refl. Anything that is not o_SCH
  // is cast to an area, so callers may pass screens and areas only.
  if (!object.doetmee) return false;
  if (soort == 1) return true;
  if (objectsoort == o_SCH) {
    const auto& sch = static_cast<const Tscherm&>(object);
    return sch.spect[1] > 0 || sch.spect[2] > 0;
  }
  return static_cast<const Tbebouwing&>(object).refl > 0;
}

void Tinitialisatie::HernummerClusterBebouwing(int soort, int oud, int nieuw) {
  for (const auto& beb : fmodel->Bebouwing) {
    if (Tgkmodel::Clusternummer(*beb, soort) == oud) Tgkmodel::Clusternummer(*beb, soort) = nieuw;
  }
}

void Tinitialisatie::HernummerClusterSchermen(int soort, int oud, int nieuw) {
  for (const auto& sch : fmodel->schermen) {
    if (Tgkmodel::Clusternummer(*sch, soort) == oud) Tgkmodel::Clusternummer(*sch, soort) = nieuw;
  }
}

void Tinitialisatie::HernummerCluster(int soort, int oud, int nieuw) {
  // A cluster can hold areas and screens together, so both lists have to be walked to move all its
  // members.
  HernummerClusterBebouwing(soort, oud, nieuw);
  HernummerClusterSchermen(soort, oud, nieuw);
}

void Tinitialisatie::Hernummer(int soort, int oud, int nieuw, Tbereik bereik) {
  switch (bereik) {
    case Tbereik::Bebouwing: HernummerClusterBebouwing(soort, oud, nieuw); break;
    case Tbereik::Schermen: HernummerClusterSchermen(soort, oud, nieuw); break;
    case Tbereik::Beide: HernummerCluster(soort, oud, nieuw); break;
  }
}

void Tinitialisatie::Verbind(TGKbasis& p, Tbereik bereikp, TGKbasis& q, Tbereik bereikq, int soort,
                             int& a) {
  // There are three outcomes. Two unnumbered objects receive the next free number a, which then
  // moves up. If one has a number, the other takes it. If both have one, the lower survives: p in
  // 5 and q in 3 turns number 5 into 3 within the range given for p. Number 5 then falls out of
  // use, so the numbers can show gaps.
  const int r = Tgkmodel::Clusternummer(p, soort);
  const int s = Tgkmodel::Clusternummer(q, soort);
  if (r < 1) {
    if (s < 1) {
      Tgkmodel::Clusternummer(p, soort) = a;
      Tgkmodel::Clusternummer(q, soort) = a;
      ++a;
    } else {
      Tgkmodel::Clusternummer(p, soort) = s;
    }
  } else if (s < 1) {
    Tgkmodel::Clusternummer(q, soort) = r;
  } else {
    const int h = std::min(r, s);
    if (h < r) Hernummer(soort, r, h, bereikp);
    const int nu = Tgkmodel::Clusternummer(q, soort);
    if (h < nu) Hernummer(soort, nu, h, bereikq);
  }
}

void Tinitialisatie::VerbindBijRaken(TGKbasis& p, Tbereik bereikp, TGKbasis& q, Tbereik bereikq,
                                     int soort, int& a) {
  // Tests the points of p against the edges of q, not the reverse. Clusteren takes each screen as
  // p in turn, so between screens the other direction follows. Once the two share a number,
  // further contact adds nothing and the search stops.
  for (int i = 0; i < p.AantalPunten(); ++i) {
    const Tgkcoord& punt = p.crd(i);
    for (int k = 0; k + 1 < q.AantalPunten(); ++k) {
      if (Raakt(punt, q, k)) {
        Verbind(p, bereikp, q, bereikq, soort, a);
        break;
      }
      if (DelenCluster(p, q, soort)) break;
    }
    if (DelenCluster(p, q, soort)) return;
  }
}

// Only an area whose box holds the point (within the tolerance) can pass the
// test below. The box index hands those out in list order, as a walk through
// all areas would meet them, without that walk's cost where thousands of
// areas overlap.
void Tinitialisatie::VerbindMetBebouwingBijPunt(TGKbasis& p, const Tgkcoord& punt, bool andereId,
                                                Tbereik bereik, int soort, int& a, std::vector<int>& gevonden) {
  fboxindex[o_BEB].Kandidaten(punt.x - PuntZoekmarge, punt.x + PuntZoekmarge, punt.y - PuntZoekmarge,
                              punt.y + PuntZoekmarge, gevonden);
  // With andereId set, parts that carry the same identifier as p are passed over. Areas already in
  // p's cluster are skipped without ending the walk; the first new join does end it, so one call
  // adds at most one area by contact.
  for (int s : gevonden) {
    Tbebouwing& beb = *fmodel->Bebouwing[s];
    if (andereId && beb.Zonn_Id == p.Zonn_Id) continue;
    if (!DoetMeeInCluster(beb, o_BEB, soort) || DelenCluster(p, beb, soort)) continue;
    for (int k = 0; k + 1 < beb.AantalPunten(); ++k) {
      if (beb.BinnenBoundingBox(punt.x, punt.y, Tolerantie) && Raakt(punt, beb, k)) {
        Verbind(p, bereik, beb, bereik, soort, a);
        break;
      }
      if (DelenCluster(p, beb, soort)) break;
    }
    if (DelenCluster(p, beb, soort)) return;
  }
}

void Tinitialisatie::Clusteren(int soort) {
  Tgkmodel& m = *fmodel;
  // Counting starts at 1 because 0 means that an object has no number yet.
  int a = 1;
  auto doetMee = [&](const TGKbasis& o, Tobjectsoort os) { return DoetMeeInCluster(o, os, soort); };
  auto nummerNodig = [&](TGKbasis& o) {
    if (Tgkmodel::Clusternummer(o, soort) == 0) Tgkmodel::Clusternummer(o, soort) = a++;
  };

  // A screen can only touch what its points reach: the others are passed
  // over, as a test of their edges would leave everything as it is.
  const Tboxindex schermenIndex = PuntenIndex(m.schermen);
  std::vector<int> gevonden;
  // Returns a reference to one shared list, which the next call overwrites. A loop over the result
  // must therefore not call this again; the searches for areas use a list of their own.
  auto schermenBij = [&](const TGKbasis& p) -> const std::vector<int>& {
    const Tboxindex::Tbox b = PuntenBox(p);
    schermenIndex.Kandidaten(b.xmin - Zoekmarge, b.xmax + Zoekmarge, b.ymin - Zoekmarge,
                             b.ymax + Zoekmarge, gevonden);
    return gevonden;
  };

  VulBoxindex(o_BEB);
  std::vector<int> bebouwing;

  // Screens with screens.
  for (const auto& p : m.schermen) {
    if (!doetMee(*p, o_SCH)) continue;
    for (int s : schermenBij(*p)) {
      Tscherm& q = *m.schermen[s];
      // The screen itself turns up among its own neighbours and has to be passed over. Pairs that
      // already share a number need no further test.
      if (&q == p.get() || !doetMee(q, o_SCH) || DelenCluster(*p, q, soort)) continue;
      VerbindBijRaken(*p, Tbereik::Schermen, q, Tbereik::Schermen, soort, a);
    }
  }
  // Areas with areas; parts of one area share its identifier and are not
  // joined here.
  for (const auto& p : m.Bebouwing) {
    if (!doetMee(*p, o_BEB)) continue;
    for (int i = 0; i < p->AantalPunten(); ++i) {
      VerbindMetBebouwingBijPunt(*p, p->crd(i), true, Tbereik::Bebouwing, soort, a, bebouwing);
    }
  }
  // Screens with areas.
  for (const auto& p : m.schermen) {
    if (!doetMee(*p, o_SCH)) continue;
    for (int i = 0; i < p->AantalPunten(); ++i) {
      // Here the identifiers are not compared: a screen and an area are different objects even
      // when their numbers are equal. The range covers both lists, as the clusters met here can
      // hold both kinds.
      VerbindMetBebouwingBijPunt(*p, p->crd(i), false, Tbereik::Beide, soort, a, bebouwing);
    }
    // A screen that touched nothing becomes a cluster of one. After this loop each participating
    // screen has a number, so in the next one an unnumbered area takes over that of the screen it
    // touches.
    nummerNodig(*p);
  }
  // Areas with screens.
  for (const auto& p : m.Bebouwing) {
    if (!doetMee(*p, o_BEB)) continue;
    for (int s : schermenBij(*p)) {
      Tscherm& q = *m.schermen[s];
      if (!doetMee(q, o_SCH) || DelenCluster(*p, q, soort)) continue;
      VerbindBijRaken(*p, Tbereik::Bebouwing, q, Tbereik::Schermen, soort, a);
    }
    nummerNodig(*p);
  }
  // Comes last, because until here a join can still renumber whole clusters and collected members
  // would no longer match.
  m.VerzamelClusterleden(soort);
}
