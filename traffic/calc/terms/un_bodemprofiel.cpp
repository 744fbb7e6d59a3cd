#include "traffic/calc/terms/un_bodemprofiel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "traffic/calc/terms/un_c_gebied.h"
#include "traffic/calc/paths/un_c_printdebug.h"
#include "traffic/calc/paths/un_mvhgt.h"
#include "traffic/calc/paths/un_sorteer.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/core/un_globaal.h"

namespace {

constexpr double Tolerantie = 0.01;
// An area edge this near a leg's end is one the leg before already met,
// unless it lies on the leg itself within the tight box tolerance. At an
// end of the path, the receiver or the source, an edge this near is no
// crossing at all: a point digitised on an outline lies on the side the
// path runs.
constexpr double Eindmarge = 0.02;
constexpr double KrapTolerantie = 0.0001;
// How far along the path, beyond Eindmarge, the area that holds the source
// is judged; nearer when the first edge or the leg's start is nearer.
constexpr double Proefafstand = 0.05;

// Profile entries of the source and the receiver.
constexpr int BronPunt = 0;
constexpr int OntvangerPunt = 1;
constexpr int EersteKruising = 2;

// IRLSNP's answer for the side that the line's direction flag names.
constexpr int KantVanDif = 0;
// Side code of an area-edge crossing that lies on no vertex.
constexpr int GeenZijde = 99;

// Zone lengths of a calculation kind, m. Without L3 the middle zone is what
// lies between the source zone and the receiver zone.
struct TZonelengten {
  float L1;  // source zone
  float L2;  // receiver zone
  float L3;  // middle-zone constant; 0: not used
};
constexpr TZonelengten WegZones{70, 70, 70};
constexpr TZonelengten SpoorZones{15, 70, 0};

const TZonelengten& Zonelengten() { return Rekensoort == Railverkeer ? SpoorZones : WegZones; }

// The hard strip of a road source along its driving line, m.
constexpr float HardeStrook = 5;
constexpr float HardeStrookLangs = 70;

// A new item at the end of the array, as freshly made; an object kept from
// an earlier use is taken again instead of allocating one.
template <class T>
T& NieuwItem(TmijnObjectArray<T>& lijst, T nieuw) {
  if (lijst.incAantal()) {
    *lijst[lijst.aantal() - 1] = nieuw;
  } else {
    lijst.Nieuw(std::make_unique<T>(nieuw));
  }
  return *lijst[lijst.aantal() - 1];
}

Tafst_hz& NieuwPunt(TBodemprofiel& dstn) { return NieuwItem(dstn, Tafst_hz{}); }

// Where a leg starts: the end of the leg before it, or the receiver.
struct TBeenstart {
  double x;
  double y;
  float d0;  // distance along the path at the start
  int NRF;   // reflection order of the leg before
};

TBeenstart Beenstart(const TBodemSector& sector, const Tgeluidpad& been) {
  if (been.NVS == 0) return {sector.CW.x, sector.CW.y, 0, 0};
  const Tgeluidpad& vorig = *sector.fpad[been.NVS];
  return {vorig.X, vorig.Y, vorig.D, vorig.NRF};
}

// The cells along a leg and the candidate segments of one object kind in them.
struct TZoeklijsten {
  const TmijnArray<int>* cellen = nullptr;
  TmijnArray<Tcool> kandidaten;
};

// A crossing of a leg with a segment of an object.
struct TKruising {
  double x = 0;
  double y = 0;
  const Tgkcoord* p1 = nullptr;
  const Tgkcoord* p2 = nullptr;
  std::array<bool, 2> ldt{};
  // The side of the segment's other vertex against the leg's line when the
  // crossing lies on a vertex; GeenZijde elsewhere.
  int zijde = GeenZijde;
};

// The leg's crossing with the candidate segment: within the leg's box and
// the segment's box, and in the cell the candidate was listed under, so that
// a segment listed in several cells counts once.
bool Kruist(const Tblokken& blokken, const Tgeluidpad& been, const TBeenstart& s, const TGKbasis& obj,
            const Tcool& cool, TKruising& k) {
  k.p1 = &obj.crd(cool.crdnr);
  k.p2 = &obj.crd(cool.crdnr + 1);
  if (!Trekenhulp::ISNPNT(been.LVG, obj.lvg(cool.crdnr), k.x, k.y, Tolerantie)) return false;
  if (!Trekenhulp::KNOTSS(k.x, k.y, s.x, s.y, been.X, been.Y, Tolerantie)) return false;
  if (!Trekenhulp::KNOTSS(k.x, k.y, k.p1->x, k.p1->y, k.p2->x, k.p2->y, Tolerantie)) return false;
  bool inCel = false;
  blokken.linblok(k.x, k.y, cool.plaats, inCel);
  if (!inCel) return false;
  if (Trekenhulp::VGLKP(k.x, k.y, k.p1->x, k.p1->y, Tolerantie)) {
    k.ldt[0] = true;
    k.zijde = Trekenhulp::IRLSNP(k.p2->x, k.p2->y, been.LVG, Tolerantie);
  } else if (Trekenhulp::VGLKP(k.x, k.y, k.p2->x, k.p2->y, Tolerantie)) {
    k.ldt[1] = true;
    k.zijde = Trekenhulp::IRLSNP(k.p1->x, k.p1->y, been.LVG, Tolerantie);
  }
  return true;
}

float HoogteBij(const TKruising& k) {
  float z = 0;
  Trekenhulp::HGTSNP(k.p1->x, k.p1->y, k.p1->z, k.p2->x, k.p2->y, k.p2->z, k.x, k.y, z, Tolerantie);
  return z;
}

Tafst_hz& VoegKruisingToe(TBodemprofiel& dstn, const TKruising& k, float afst, int nr_bd, int tiepe) {
  Tafst_hz& p = NieuwPunt(dstn);
  p.afst = afst;
  p.hgt = HoogteBij(k);
  p.nr_bd = nr_bd;
  p.Xsnp = k.x;
  p.Ysnp = k.y;
  p.tiepe = tiepe;
  p.ldt = k.ldt;
  return p;
}

// A crossing just behind the receiver, outside the path, that the box
// tolerance let through; one at the receiver itself stays.
bool AchterOntvanger(const Tgeluidpad& been, const TBeenstart& s, const TKruising& k) {
  if (been.NVS != 0 || Trekenhulp::afst(s.x, s.y, 0, k.x, k.y, 0) <= KrapTolerantie) return false;
  return (k.x - s.x) * (been.X - s.x) + (k.y - s.y) * (been.Y - s.y) < 0;
}

// Ground-line crossings of a leg. At a vertex the crossing counts only for
// the segment whose other vertex lies on the line's own side: a path through
// the vertex gives one entry, a path that touches it none or two.
void BodemlijnenOpBeen(const Tgkmodel& model, const Tblokken& blokken, const TBodemSector& sector,
                       Tmvhgtdata& mvhgtdata, const Tgeluidpad& been, const TBeenstart& s,
                       TZoeklijsten& z) {
  blokken.maak_obj_in_blokken_loc(o_BDL, *z.cellen, z.kandidaten);
  for (int c = 0; c < z.kandidaten.aantal(); ++c) {
    const Tcool& cool = z.kandidaten[c];
    const Tbodemlijn& lijn = *model.Bodemlijnen[cool.objnr];
    TKruising k;
    if (!lijn.doetmee || !Kruist(blokken, been, s, lijn, cool, k) || AchterOntvanger(been, s, k)) continue;
    if (k.zijde != GeenZijde && k.zijde != KantVanDif) continue;
    const auto afst = static_cast<float>(s.d0 + Trekenhulp::afst(s.x, s.y, 0, k.x, k.y, 0));
    Tafst_hz& p = VoegKruisingToe(sector.dstn, k, afst, cool.objnr, lijn.tiepe);
    p.hgm = p.hgt;
    if (lijn.tiepe == SoortBodemlijn1) {
      mv_hgt1(model, blokken, mvhgtdata, sector.CW, TmvSoort::bodemlijn, k.x, k.y, cool.objnr,
              cool.crdnr, p.hgt, p.hgm);
    }
  }
}

// The profile already holds an edge of the area at this distance.
bool RandBekend(const TBodemprofiel& dstn, int gebied, float afst) {
  for (int i = EersteKruising; i < dstn.aantal(); ++i) {
    const Tafst_hz& p = *dstn[i];
    if (p.tiepe == SoortRandGebied && p.nr_bd == gebied && std::fabs(p.afst - afst) <= Tolerantie) {
      return true;
    }
  }
  return false;
}

// Area-edge crossings of a leg. A reflected leg starts on the edge where the
// leg before it ended: an edge at its start is taken only when the profile
// does not hold it yet.
void GebiedsrandenOpBeen(const Tgkmodel& model, const Tblokken& blokken, const TBodemSector& sector,
                         const Tgeluidpad& been, const TBeenstart& s, TZoeklijsten& z) {
  blokken.maak_obj_in_blokken_loc(o_AGB, *z.cellen, z.kandidaten);
  for (int c = 0; c < z.kandidaten.aantal(); ++c) {
    const Tcool& cool = z.kandidaten[c];
    const Tabsorptie& gebied = *model.Absorptie[cool.objnr];
    TKruising k;
    if (!gebied.doetmee || !Kruist(blokken, been, s, gebied, cool, k)) continue;
    const double a = Trekenhulp::afst(s.x, s.y, 0, k.x, k.y, 0);
    const double b = Trekenhulp::afst(k.x, k.y, 0, been.X, been.Y, 0);
    const bool andereOrde = been.NRF != s.NRF;
    const bool bijOntvanger = been.NVS == 0 && a <= Eindmarge;
    const bool kandidaat = been.NVS == 0 || (a > Eindmarge && b > Eindmarge) ||
                           Trekenhulp::KNOTSS(k.x, k.y, s.x, s.y, been.X, been.Y, KrapTolerantie) ||
                           andereOrde;
    if (bijOntvanger || !kandidaat) continue;
    const auto afst = static_cast<float>(s.d0 + a);
    if (a < Tolerantie && !andereOrde && RandBekend(sector.dstn, cool.objnr, afst)) continue;
    Tafst_hz& p = VoegKruisingToe(sector.dstn, k, afst, cool.objnr, SoortRandGebied);
    p.hgm = static_cast<float>(k.zijde);
  }
}

bool VerderWeg(const Tafst_hz& a, const Tafst_hz& b) { return a.afst > b.afst; }

bool OpHoekpunt(const Tafst_hz& p) { return p.ldt[0] || p.ldt[1]; }

// Two vertex crossings of one kind at one spot: the later drops out, the
// earlier too when both have the same height or side code (the path only
// touches the vertex).
void MarkeerDubbele(TBodemprofiel& dstn, int van, int tot) {
  for (int i = van; i < tot; ++i) {
    for (int k = i + 1; k < tot; ++k) {
      Tafst_hz& p = *dstn[i];
      Tafst_hz& q = *dstn[k];
      if (p.tiepe == SoortVervallen || q.tiepe == SoortVervallen) continue;
      if (std::fabs(p.afst - q.afst) > Tolerantie || p.tiepe != q.tiepe) continue;
      if (!OpHoekpunt(p) || !OpHoekpunt(q)) continue;
      q.tiepe = SoortVervallen;
      if (p.hgm == q.hgm) p.tiepe = SoortVervallen;
    }
  }
}

void ProfielVanBeen(const Tgkmodel& model, const Tblokken& blokken, const TBodemSector& sector,
                    Tmvhgtdata& mvhgtdata, int j, TZoeklijsten& z) {
  const Tgeluidpad& been = *sector.fpad[j];
  const TBeenstart s = Beenstart(sector, been);
  sector.K1.Nieuw(0);
  z.cellen = &sector.beencellen.Cellen(blokken, j, s.x, s.y, been.X, been.Y, been.LVG);
  BodemlijnenOpBeen(model, blokken, sector, mvhgtdata, been, s, z);
  GebiedsrandenOpBeen(model, blokken, sector, been, s, z);
  const int van = sector.K1[j];
  const int tot = sector.dstn.aantal();
  sector.K1[j + 1] = tot;
  SorteerStabiel(sector.dstn, van, tot, VerderWeg);
  MarkeerDubbele(sector.dstn, van, tot);
}

// The entry leaving the area that entry i enters; -1 when the path does not
// leave it before the receiver.
int Uitgang(const std::vector<Tgebied>& gebieden, int i) {
  for (int m = i + 1; m < static_cast<int>(gebieden.size()); ++m) {
    const Tgebied& g = gebieden[m];
    if (!g.LOC && g.NUMMER == gebieden[i].NUMMER && g.Tiepe == gebieden[i].Tiepe) return m;
  }
  return -1;
}

// Where the path leaves the area at entry uit; below every distance when it
// does not leave it (uit -1).
float AfstVan(const std::vector<Tgebied>& gebieden, int uit) { return uit < 0 ? -1.0F : gebieden[uit].AFST; }

float UitgangAfst(const std::vector<Tgebied>& gebieden, int i) { return AfstVan(gebieden, Uitgang(gebieden, i)); }

float Fractie(const Tgkmodel& model, int gebied) {
  return static_cast<float>(model.Absorptie[gebied]->AB_GEM / 100);
}

// Entry 0, the source, is no area edge: the areas the path starts in are
// kept apart (TBrongebied).
std::vector<Tgebied> MaakGebieden(const TBodemSector& sector, const TmijnArray<int>& lijst, int aantal,
                                  const Tsectorbron& bron) {
  std::vector<Tgebied> gebieden(static_cast<std::size_t>(aantal) + 1);
  gebieden[0].Tiepe = SoortPunt;
  gebieden[0].AFST = bron.D;
  for (int i = 1; i <= aantal; ++i) {
    const Tafst_hz& p = *sector.dstn[lijst[i]];
    gebieden[i].NUMMER = p.tiepe == SoortRandGebied ? p.nr_bd : -1;
    gebieden[i].Tiepe = p.tiepe;
    gebieden[i].AFST = p.afst;
  }
  return gebieden;
}

// An area the path starts in, and the entry where the path leaves it (-1:
// it does not).
struct TBrongebied {
  int gebied;
  int uit;
};

// The first unhandled edge of an area the path starts in leaves it.
std::vector<TBrongebied> KoppelBronGebieden(std::vector<Tgebied>& gebieden, const std::vector<int>& bijBron) {
  std::vector<TBrongebied> vanBron;
  for (int g : bijBron) {
    int uit = -1;
    for (int m = 1; m < static_cast<int>(gebieden.size()) && uit < 0; ++m) {
      Tgebied& e = gebieden[m];
      if (!e.BEW && e.NUMMER == g && e.Tiepe == SoortRandGebied) {
        e.BEW = true;
        uit = m;
      }
    }
    vanBron.push_back({g, uit});
  }
  return vanBron;
}

// Walking from the source: the first unhandled edge of an area enters it,
// the next unhandled edge of the same area leaves it.
void KoppelInEnUitgangen(std::vector<Tgebied>& gebieden) {
  const int n = static_cast<int>(gebieden.size());
  for (int i = 0; i < n; ++i) {
    Tgebied& in = gebieden[i];
    if (in.NUMMER < 0 || in.BEW) continue;
    in.LOC = true;
    in.BEW = true;
    for (int m = i + 1; m < n; ++m) {
      Tgebied& uit = gebieden[m];
      if (!uit.BEW && uit.NUMMER == in.NUMMER && uit.Tiepe == in.Tiepe) {
        uit.BEW = true;
        break;
      }
    }
  }
}

// Where a point lies against an area's outline, within the tolerance dmin.
enum class Ligging { buiten, binnen, opRand, opHoekpunt };

Ligging LiggingIn(const Tabsorptie& gebied, double x, double y, double dmin) {
  int ligging = 0;
  const Tgkcoord* hoekpunt = nullptr;
  int nll = 0;
  gebied.PuntInPolygoon(x, y, ligging, hoekpunt, nll, dmin);
  return ligging >= 1 && ligging <= 3 ? static_cast<Ligging>(ligging) : Ligging::buiten;
}

// Every vertex of area a's outline lies in area b or on its outline.
bool LigtBinnen(const Tgkmodel& model, int a, int b) {
  const Tabsorptie& binnen = *model.Absorptie[a];
  const Tabsorptie& buiten = *model.Absorptie[b];
  for (int k = 0; k < binnen.AantalPunten(); ++k) {
    const Tgkcoord& p = binnen.crd(k);
    if (LiggingIn(buiten, p.x, p.y, Tolerantie) == Ligging::buiten) return false;
  }
  return true;
}

// An area the path is in from one point on, and where it leaves it.
struct TIngang {
  int gebied;
  float uit;
};

// Of two areas the path is in from one point on, b overrides a (is handled
// after it) when the path leaves b first. Where it leaves neither, or both
// at one point, the area whose outline lies inside the other's overrides;
// areas that merely overlap stay as they are.
bool Overheerst(const Tgkmodel& model, const TIngang& b, const TIngang& a) {
  if (std::fabs(b.uit - a.uit) > Tolerantie || Fractie(model, a.gebied) == Fractie(model, b.gebied)) {
    return b.uit > a.uit;
  }
  const bool bBinnenA = LigtBinnen(model, b.gebied, a.gebied);
  if (bBinnenA != LigtBinnen(model, a.gebied, b.gebied)) return bBinnenA;
  return b.uit > a.uit;
}

// The areas the path starts in in the order they are handled: each
// overrides those before it. Of areas neither rule orders, the one listed
// first in the model holds at the source.
void OrdenBronGebieden(const Tgkmodel& model, const std::vector<Tgebied>& gebieden,
                       std::vector<TBrongebied>& vanBron) {
  auto ingang = [&](const TBrongebied& b) { return TIngang{b.gebied, AfstVan(gebieden, b.uit)}; };
  std::sort(vanBron.begin(), vanBron.end(),
            [](const TBrongebied& a, const TBrongebied& b) { return a.gebied > b.gebied; });
  for (std::size_t i = 1; i < vanBron.size(); ++i) {
    for (std::size_t j = i; j > 0 && Overheerst(model, ingang(vanBron[j - 1]), ingang(vanBron[j])); --j) {
      std::swap(vanBron[j - 1], vanBron[j]);
    }
  }
}

// Areas entered at one point: the one that overrides the other comes
// after it, so that it decides up to its exit.
void OrdenGelijkeIngangen(const Tgkmodel& model, std::vector<Tgebied>& gebieden, TmijnArray<int>& lijst) {
  const int n = static_cast<int>(gebieden.size());
  for (int i = 0; i < n; ++i) {
    for (int m = i + 1; m < n; ++m) {
      if (!gebieden[i].LOC || !gebieden[m].LOC) continue;
      if (std::fabs(gebieden[i].AFST - gebieden[m].AFST) > Tolerantie) continue;
      const TIngang a{gebieden[i].NUMMER, UitgangAfst(gebieden, i)};
      const TIngang b{gebieden[m].NUMMER, UitgangAfst(gebieden, m)};
      if (Overheerst(model, a, b)) {
        std::swap(gebieden[i], gebieden[m]);
        lijst.Exchange(i, m);
      }
    }
  }
}

// Each stretch inside an area gets the area's factor, first the areas the
// path starts in, then those it enters; areas handled later overwrite
// earlier ones.
void ZetFactoren(const Tgkmodel& model, const TBodemSector& sector, const TmijnArray<int>& lijst,
                 const std::vector<Tgebied>& gebieden, const std::vector<TBrongebied>& vanBron) {
  const int n = static_cast<int>(gebieden.size());
  auto vul = [&](int van, int uit, float abs) {
    const int tot = uit < 0 ? n : uit;
    for (int m = van + 1; m < tot; ++m) sector.dstn[lijst[m]]->abs = abs;
  };
  for (const TBrongebied& b : vanBron) vul(BronPunt, b.uit, Fractie(model, b.gebied));
  for (int i = 1; i < n; ++i) {
    if (!gebieden[i].LOC) continue;
    Tafst_hz& in = *sector.dstn[lijst[i]];
    in.abs = Fractie(model, gebieden[i].NUMMER);
    vul(i, Uitgang(gebieden, i), in.abs);
  }
}

// Calls doe(p, q) for each stretch between consecutive listed points of
// the kinds that telt accepts, p nearer the source; other points are passed
// over.
template <class Doe>
void VoorElkeStrook(const TBodemprofiel& dstn, const TmijnArray<int>& lijst, int aantal, bool (*telt)(int),
                    Doe doe) {
  const Tafst_hz* vorig = nullptr;
  for (int i = 0; i <= aantal; ++i) {
    const Tafst_hz& p = *dstn[lijst[i]];
    if (!telt(p.tiepe)) continue;
    if (vorig != nullptr) doe(*vorig, p);
    vorig = &p;
  }
}

bool DraagtHoogte(int tiepe) { return tiepe == SoortPunt || tiepe == SoortBodemlijn1; }

// Height of the stretch p-q at distance a, interpolated along the distance.
float HoogteOp(const Tafst_hz& p, const Tafst_hz& q, float a) {
  if (a == p.afst) return p.hgt;
  if (a == q.afst) return q.hgt;
  float z = 0;
  Trekenhulp::HGTSNP(p.afst, 0, p.hgt, q.afst, 0, q.hgt, a, 0, z, Tolerantie);
  return z;
}

// Takes the area edges within Eindmarge of the source out of the listed
// entries (they are no crossing) and gives their areas, with those of the
// edges at the source or up to Eindmarge behind it, which the list leaves
// out: a source on an outline lies in the area its path runs into.
std::vector<int> RandenBijBronWeg(const TBodemSector& sector, TmijnArray<int>& lijst, int& aantal,
                                  const Tsectorbron& bron) {
  const float D = bron.D;
  std::vector<int> gebieden;
  for (int e = sector.K1[bron.NS]; e < sector.K1[bron.NS + 1]; ++e) {
    const Tafst_hz& p = *sector.dstn[e];
    if (p.tiepe == SoortRandGebied && p.afst >= D && p.afst <= D + Eindmarge) gebieden.push_back(p.nr_bd);
  }
  int n = 1;
  for (int i = 1; i <= aantal; ++i) {
    const Tafst_hz& p = *sector.dstn[lijst[i]];
    if (p.tiepe == SoortRandGebied && p.afst >= D - Eindmarge) {
      gebieden.push_back(p.nr_bd);
    } else {
      lijst[n++] = lijst[i];
    }
  }
  lijst.aantal(n);
  aantal = n - 1;
  return gebieden;
}

// Where the first listed area edge lies, seen from the source; 0 (the
// receiver) when the path meets none.
float EersteRand(const TBodemSector& sector, const TmijnArray<int>& lijst, int aantal) {
  for (int i = 1; i <= aantal; ++i) {
    const Tafst_hz& p = *sector.dstn[lijst[i]];
    if (p.tiepe == SoortRandGebied) return p.afst;
  }
  return 0;
}

// The point of the path at which the source's area is judged: Proefafstand
// from the source towards the receiver, or halfway to the first area edge
// or to the start of the source's leg when that is nearer.
std::array<double, 2> Proefpunt(const TBodemSector& sector, const TmijnArray<int>& lijst, int aantal,
                                const Tsectorbron& bron) {
  const TBeenstart s = Beenstart(sector, *sector.fpad[bron.NS]);
  const double totStart = Trekenhulp::afst(bron.X, bron.Y, 0, s.x, s.y, 0);
  if (totStart <= 0) return {bron.X, bron.Y};
  const double t = std::min({Proefafstand, (bron.D - EersteRand(sector, lijst, aantal)) / 2.0, totStart / 2});
  return {bron.X + (s.x - bron.X) * t / totStart, bron.Y + (s.y - bron.Y) * t / totStart};
}

bool LigtIn(const Tabsorptie& gebied, const std::array<double, 2>& q) {
  return LiggingIn(gebied, q[0], q[1], KrapTolerantie) != Ligging::buiten;
}

// The source lies on the outline of the area its driving-line point was
// given, within the tolerance of that test: whether it lies in the area
// depends on the side its path runs.
bool BronOpRand(const Tgkmodel& model, const Tsectorbron& bron) {
  if (bron.NR_G < 0) return false;
  const Ligging l = LiggingIn(*model.Absorptie[bron.NR_G], bron.X, bron.Y, Tolerantie);
  return l == Ligging::opRand || l == Ligging::opHoekpunt;
}

// The area that holds the source, when it is another than its driving-line
// point was given.
void ZetBrongebied(const Tgkmodel& model, int gebied, Tsectorbron& bron) {
  if (gebied == bron.NR_G) return;
  bron.NR_G = gebied;
  bron.B_ABS = gebied < 0 ? Stuurvariabelen.Bodemfactor : Fractie(model, gebied);
}

// The areas that hold the source as its path leaves it. A source clear of
// outlines in at most one area keeps the area its driving-line point was
// given; otherwise they are the areas listed for the source's driving-line
// segment, or with an edge dropped at the source, that hold the test point.
// A source on an outline so lies in an area only when its path runs into it.
std::vector<int> BronGebieden(const Tgkmodel& model, const TBodemSector& sector, const TmijnArray<int>& lijst,
                              int aantal, const std::vector<int>& randen, const Tsectorbron& bron) {
  if (randen.empty() && !bron.meerGebieden && !BronOpRand(model, bron)) {
    return bron.NR_G < 0 ? std::vector<int>{} : std::vector<int>{bron.NR_G};
  }
  const std::array<double, 2> q = Proefpunt(sector, lijst, aantal, bron);
  std::vector<int> gebieden = randen;
  for (const auto& agb : model.rijlijnen[bron.RLN]->RelAgb) {
    if (agb->RijlijnCrdNr == bron.RLNigv) gebieden.push_back(agb->AbsorptieNr);
  }
  std::sort(gebieden.begin(), gebieden.end());
  gebieden.erase(std::unique(gebieden.begin(), gebieden.end()), gebieden.end());
  std::erase_if(gebieden, [&](int g) { return !LigtIn(*model.Absorptie[g], q); });
  return gebieden;
}

void VulBodeminfos(const TBodemSector& sector, const TmijnArray<int>& lijst, int aantal, Tsectorbron& bron) {
  bron.bodeminfos.leeglijst();
  for (int i = 1; i <= aantal; ++i) {
    const Tafst_hz& p = *sector.dstn[lijst[i]];
    NieuwItem(bron.bodeminfos, Tbodeminfo{p.afst, p.abs, p.tiepe});
  }
}

void ZonesVanBron(const Tgkmodel& model, const TBodemSector& sector, TmijnArray<int>& lijst, int ib,
                  int& aantal) {
  Tsectorbron& bron = *sector.fbrn[ib];
  const TZonelengten& L = Zonelengten();
  const float D = bron.D;
  const float zone1 = std::min(D, L.L1);
  const float zone2 = std::min(D, L.L2);
  const float midden = L.L3 > 0 ? std::max(0.0F, D - 2 * L.L3) : std::max(0.0F, D - zone1 - zone2);
  ProfielpuntenNaarBron(sector, lijst, ib, aantal, D);
  const std::vector<int> randen = RandenBijBronWeg(sector, lijst, aantal, bron);
  BodemfactorenLangsPad(model, sector, lijst, aantal, ib, BronGebieden(model, sector, lijst, aantal, randen, bron));
  const bool profiel = aantal > 1;
  const TBodemprofiel& dstn = sector.dstn;

  float hard = 0;
  if (profiel) {
    hard = std::min({HardeLengte(bron), D, L.L1});
    bron.BB = AbsorberendeLengte(dstn, lijst, aantal, hard, D - zone1, D) / zone1;
  } else {
    bron.BB = bron.B_ABS;
  }
  bron.HMB = HoogteIntegraal(dstn, lijst, aantal, D - zone1, D) / zone1;
  if (midden > 0) {
    bron.BM = profiel ? AbsorberendeLengte(dstn, lijst, aantal, 0, D - zone1 - midden, D - zone1) / midden
                      : bron.B_ABS;
  } else {
    bron.BM = 1;
  }
  bron.BW = profiel ? AbsorberendeLengte(dstn, lijst, aantal, 0, 0, zone2) / zone2 : bron.B_ABS;
  bron.HMW = HoogteIntegraal(dstn, lijst, aantal, 0, zone2) / zone2;
  bron.hardlengte = hard;
  VulBodeminfos(sector, lijst, aantal, bron);
}

}  // namespace

void BodemprofielEnZones(const Tgkmodel& model, const Tblokken& blokken, const TBodemSector& sector,
                         Tmvhgtdata& mvhgtdata) {
  TmijnArray<int> lijst;
  MaakBodemprofiel(model, blokken, sector, mvhgtdata);
  BodemZonesPerBron(model, sector, lijst);
}

void MaakBodemprofiel(const Tgkmodel& model, const Tblokken& blokken, const TBodemSector& sector,
                      Tmvhgtdata& mvhgtdata) {
  sector.K1.leeglijst();
  sector.K1.Nieuw(BronPunt);
  sector.K1.Nieuw(EersteKruising);
  sector.dstn.leeglijst();
  NieuwPunt(sector.dstn);
  if (sector.fpad.aantal() == 0) return;
  Tafst_hz& ontvanger = NieuwPunt(sector.dstn);
  ontvanger.hgt = sector.CW.m;
  ontvanger.Xsnp = sector.CW.x;
  ontvanger.Ysnp = sector.CW.y;
  TZoeklijsten zoeklijsten;
  for (int j = 1; j <= sector.fpad.aantal(); ++j) {
    ProfielVanBeen(model, blokken, sector, mvhgtdata, j, zoeklijsten);
  }
}

void BodemZonesPerBron(const Tgkmodel& model, const TBodemSector& sector, TmijnArray<int>& lijst) {
  int aantal = 0;
  for (int ib = 1; ib <= sector.fbrn.aantal(); ++ib) ZonesVanBron(model, sector, lijst, ib, aantal);
  if (Stuurvariabelen.UitvoerDebug) Tprintdebug::DEBUG_DSTN(sector.NRP, sector.dstn, sector.K1, aantal);
}

void ProfielpuntenNaarBron(const TBodemSector& sector, TmijnArray<int>& lijst, int bron, int& aantal,
                           float D) {
  lijst.leeglijst();
  lijst.Nieuw(BronPunt);
  for (int k = sector.fbrn[bron]->NS; k != 0; k = sector.fpad[k]->NVS) {
    for (int e = sector.K1[k]; e < sector.K1[k + 1]; ++e) {
      if (sector.dstn[e]->afst < D) lijst.Nieuw(e);
    }
  }
  lijst.Nieuw(OntvangerPunt);
  aantal = lijst.aantal() - 1;
}

void BodemfactorenLangsPad(const Tgkmodel& model, const TBodemSector& sector, TmijnArray<int>& lijst,
                           int aantal, int bron, const std::vector<int>& bijBron) {
  Tsectorbron& b = *sector.fbrn[bron];
  std::vector<Tgebied> gebieden = MaakGebieden(sector, lijst, aantal, b);
  std::vector<TBrongebied> vanBron = KoppelBronGebieden(gebieden, bijBron);
  OrdenBronGebieden(model, gebieden, vanBron);
  ZetBrongebied(model, vanBron.empty() ? -1 : vanBron.back().gebied, b);
  Tafst_hz& bronpunt = *sector.dstn[BronPunt];
  bronpunt.afst = b.D;
  bronpunt.hgt = b.HMB;
  bronpunt.abs = b.B_ABS;
  bronpunt.nr_bd = 0;
  bronpunt.tiepe = SoortPunt;
  bronpunt.ldt = {};
  KoppelInEnUitgangen(gebieden);
  OrdenGelijkeIngangen(model, gebieden, lijst);
  ZetFactoren(model, sector, lijst, gebieden, vanBron);
  if (Stuurvariabelen.UitvoerDebug) Tprintdebug::DEBUG_DSTN_SORT_PER_BRON(bron, sector.dstn, aantal, lijst);
}

float AbsorberendeLengte(const TBodemprofiel& dstn, const TmijnArray<int>& lijst, int aantal, float hard,
                         float van, float tot) {
  return AbsorberendeLengteLangs(
      aantal, [&](int i) -> const Tafst_hz& { return *dstn[lijst[i]]; }, hard, van, tot);
}

float HoogteIntegraal(const TBodemprofiel& dstn, const TmijnArray<int>& lijst, int aantal, float van,
                      float tot) {
  float som = 0;
  VoorElkeStrook(dstn, lijst, aantal, DraagtHoogte, [&](const Tafst_hz& p, const Tafst_hz& q) {
    const float boven = std::min(p.afst, tot);
    const float onder = std::max(q.afst, van);
    if (boven <= onder) return;
    som += (boven - onder) * (HoogteOp(p, q, boven) + HoogteOp(p, q, onder)) / 2;
  });
  return som;
}

float HardeLengte(const Tsectorbron& bron) {
  if (Rekensoort != Wegverkeer || bron.NR_G < 0 || bron.B_ABS <= 0) return 0;
  const double s = std::sin(bron.HK * std::numbers::pi / 180);
  if (std::fabs(s) < 1e-12) return HardeStrookLangs;
  return static_cast<float>(std::fabs(HardeStrook / s));
}

bool IsBodemProfielpunt(int tiepe) {
  switch (tiepe) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
      return true;
    default:
      return false;
  }
}

float OverlapMaalFactor(float factor, float boven, float onder, float van, float tot) {
  const float hi = std::min(boven, tot);
  const float lo = std::max(onder, van);
  if (hi <= lo) return 0;
  return (hi - lo) * factor;
}
