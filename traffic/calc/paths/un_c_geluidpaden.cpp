#include "traffic/calc/paths/un_c_geluidpaden.h"

#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "traffic/calc/paths/un_c_actiefwnp.h"
#include "traffic/calc/paths/un_c_kijkhoek.h"
#include "traffic/calc/paths/un_c_printdebug.h"
#include "traffic/calc/paths/un_mvhgt.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;
constexpr double ExacteRichting = 0;           // a direction not snapped to the axes
constexpr double SpiegelTolerantie = 0.001;     // mirror lines and the plan lines of a tilted reflection
constexpr double Graad = std::numbers::pi / 180;
constexpr double AfwezigScherm = -999;           // a screen height at or below this: absent in the variant
constexpr double GelijkPunt = 0.02;              // path distance within which a leg's end is the reflection point
constexpr double KortsteReflectie = 0.1;         // nearer than this no end reflects
constexpr double ZelfdePlaats = 0.01;            // two ends this close in path distance lie at one point
constexpr float SpoorbaanVerlaging = 0.2F;       // ground below the rail of a track construction below 11
constexpr int HoogsteVerlaagdeBaan = 10;
constexpr int Rechtervlak = 1;                   // spect[NRFS + 1]: NRFS 0 is the right-hand face
constexpr int GeenBeperking = -1;
constexpr int Reflecterend = Tgkmodel::ReflecterendCluster;  // RaaktCluster modes
constexpr int Afschermend = Tgkmodel::AfschermendCluster;
constexpr int Kaderzijden = 4;

// 1 or -1 by the sign of d, 0 when d lies within the tolerance of 0.
int Teken(double d) {
  if (std::fabs(d) <= Tolerantie) return 0;
  return d > 0 ? 1 : -1;
}

int Signum(double d) { return (d > 0) - (d < 0); }

Tgklijnvg Lijn(double a, int b, double c, int dif) {
  Tgklijnvg l;
  l.a = a;
  l.b = b;
  l.c = c;
  l.dif = dif;
  return l;
}

// A new leg or source: the next kept object, or a new one.
template <class T>
T& Volgende(TmijnObjectlist<T>& lijst) {
  if (!lijst.IncAantal()) lijst.Nieuw(std::make_unique<T>());
  return *lijst[lijst.aantal()];
}

TPunt3 Min(const TPunt3& a, const TPunt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Inwendig(const TPunt3& a, const TPunt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
TPunt3 Uitwendig(const TPunt3& a, const TPunt3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The start kind of the direct trace by the kind of object the facade lies on.
int Startsoort(int T_GEB) { return T_GEB == 2 ? e_bebouwing : e_wand; }

// Adjacent legs e, l change places: the nearer end first, except that at a
// common point a non-reflecting end precedes a reflecting one; ends on the
// same object go by distance alone.
bool Wisselen(const Tgeluidpad& e, const Tgeluidpad& l) {
  if (e.EIND == l.EIND && e.NSG == l.NSG) return e.D > l.D;
  if (std::fabs(static_cast<double>(l.D) - e.D) < ZelfdePlaats) return e.KRFL && !l.KRFL;
  return e.D > l.D;
}

// The angle at the source P between the path to S and the driving line
// towards C, 0 to 90 degrees; none when S or C lies within the tolerance of
// P, or the path runs along the line. The line's direction is taken exactly:
// snapped to an axis within the tolerance in x, a nearly flat road would
// change its angle as the model is turned.
bool Bronhoek(double px, double py, const Tgkcoord& S, const Tgkcoord& C, double& alfa) {
  int foutS = 0;
  int foutC = 0;
  const float rS = Trekenhulp::G_HOEK(px, py, S.x, S.y, Tolerantie, foutS);
  const float rC = Trekenhulp::G_HOEK(px, py, C.x, C.y, ExacteRichting, foutC);
  if (foutS != 0 || foutC != 0 || Trekenhulp::VGLKP(px, py, C.x, C.y, Tolerantie)) return false;
  alfa = Trekenhulp::IngeslotenHoek(rS, rC);
  if (alfa > 90) alfa = 180 - alfa;
  return std::fabs(alfa) > Tolerantie;
}

}  // namespace

Tgeluidpaden::Tgeluidpaden() {
  fpad.Leeglijst(std::make_unique<Tgeluidpad>());
  auto geenBron = std::make_unique<Tsectorbron>();
  geenBron->doetmee = false;
  fbrn.Leeglijst(std::move(geenBron));
}

void Tgeluidpaden::Start(const Tgkmodel& model, const Tblokken& blokken, Tmvhgtdata& mvhgtdata,
                         const Tsectorhoeken& sh, TactiefWnp& wp, int istap, int isvr, float hb, bool& hellend) {
  fmodel = &model;
  fblokken = &blokken;
  fmvhgtData = &mvhgtdata;
  fwp = &wp;
  fsh = sh;
  fistap = istap;
  fisvr = isvr;
  BepaalPaden(hellend, hb);
  if (Stuurvariabelen.UitvoerDebug) Tprintdebug::debug_Geluidpaden(fpad, istap, wp.CW.x, wp.CW.y);
}

void Tgeluidpaden::BepaalPaden(bool& hellend, float hb) {
  // The legs of the sector before are kept for reuse (every new leg is
  // filled whole); only the placeholder is made as new.
  fpad.aantal(0);
  *fpad[0] = Tgeluidpad{};
  fbrn.aantal(0);
  const TactiefWnp& wp = *fwp;
  THalflijn h{};
  const double hoek = Sector().hoek * Graad;
  Trekenhulp::LIJNV2(hoek, wp.CW, h.lbis.a, h.lbis.b, h.lbis.c);
  h.rx = std::cos(hoek);
  h.ry = std::sin(hoek);
  h.nrefl = 0;
  h.eind = Startsoort(wp.T_GEB);
  h.X0 = wp.CW.x;
  h.Y0 = wp.CW.y;
  h.D0 = 0;
  h.NSG0 = wp.IGBW;
  h.NGV0 = wp.IGVW;
  h.vorig = 0;
  h.start = Lijn(wp.AGW, wp.BGW, wp.CGW, wp.DIFW);
  h.rln = GeenBeperking;
  h.seg = GeenBeperking;
  VolgHalflijn(h);
  // A mini sector keeps its direct path. The legs that reflected traces
  // append are visited too, so that higher orders follow breadth first.
  if (Sector().rlnid >= 0) return;
  for (int i = 1; i <= fpad.aantal(); ++i) {
    const Tgeluidpad& been = *fpad[i];
    if (been.KRFL && been.NRF < wp.NRRFL) Reflecteer(i, hellend, hb);
  }
}

// The point mirrored for leg i's reflection: the end of the nearest leg
// before it that does not end at the reflection point, or the receiver.
Tgkcoord Tgeluidpaden::VorigPunt(int i) const {
  const float D = fpad[i]->D;
  int j = fpad[i]->NVS;
  while (j > 0 && std::fabs(static_cast<double>(fpad[j]->D) - D) <= GelijkPunt) j = fpad[j]->NVS;
  if (j == 0) return fwp->CW;
  return Tgkcoord(fpad[j]->X, fpad[j]->Y, 0, 0);
}

const Tgklijnvg& Tgeluidpaden::Reflectielijn(int eind, int nsg, int ngv) const {
  if (eind == e_scherm) return fmodel->schermen[nsg]->lvg(ngv);
  return fmodel->Bebouwing[nsg]->lvg(ngv);
}

void Tgeluidpaden::Reflecteer(int i, bool& hellend, float hb) {
  const Tgeluidpad been = *fpad[i];
  const Tgkcoord P = VorigPunt(i);
  if (been.EIND == e_scherm && fmodel->schermen[been.NSG]->hellingshoek != 0) {
    hellend = true;
    HellendeReflectie(i, P, hb);
    return;
  }
  const Tgklijnvg& lijn = Reflectielijn(been.EIND, been.NSG, been.NGV);
  VolgGespiegeld(i, lijn, P, been.X, been.Y, been.EIND, GeenBeperking, GeenBeperking);
}

void Tgeluidpaden::VolgGespiegeld(int i, const Tgklijnvg& lijn, const Tgkcoord& P, double rx, double ry, int eind,
                                  int rln, int seg) {
  const Tgeluidpad& been = *fpad[i];
  double px = P.x;
  double py = P.y;
  THalflijn h{};
  int DIF = 0;
  Trekenhulp::SPIEG(lijn.a, lijn.b, lijn.c, px, py, rx, ry, h.lbis.a, h.lbis.b, h.lbis.c, DIF, SpiegelTolerantie);
  // The path travels on from the image of P through the reflection point.
  const double beeld = 2 * Trekenhulp::DLL(px, py, lijn, SpiegelTolerantie) / std::hypot(lijn.a, lijn.b);
  h.rx = rx - (px - beeld * lijn.a);
  h.ry = ry - (py - beeld * lijn.b);
  h.nrefl = been.NRF + 1;
  h.eind = eind;
  h.X0 = been.X;
  h.Y0 = been.Y;
  h.D0 = been.D;
  h.NSG0 = been.NSG;
  h.NGV0 = been.NGV;
  h.vorig = i;
  h.start = Lijn(lijn.a, lijn.b, lijn.c, DIF);
  h.rln = rln;
  h.seg = seg;
  VolgHalflijn(h);
}

// One reflected trace per driving-line segment that the reflecting plane of
// the tilted screen crosses, each admitting sources on that segment only.
void Tgeluidpaden::HellendeReflectie(int i, const Tgkcoord& P, float hb) {
  const Tgeluidpad been = *fpad[i];
  const Tscherm& scherm = *fmodel->schermen[been.NSG];
  const THellendVlak vlak = HellendVlak(scherm, been.NGV, fisvr, P.x, P.y, been.X, been.Y, fwp->CW);
  if (!vlak.bruikbaar) return;
  const Tgklijnvg& lijn = scherm.lvg(been.NGV);
  for (int j = 0; j < fmodel->rijlijnen.Count(); ++j) {
    const Trijlijn& rijlijn = *fmodel->rijlijnen[j];
    if (!rijlijn.doetmee) continue;
    for (int q = 0; q + 1 < rijlijn.AantalPunten(); ++q) {
      TPunt3 H;
      double rx = 0;
      double ry = 0;
      if (!SnijpuntMetVlak(vlak, rijlijn.crd(q), rijlijn.crd(q + 1), hb, H)) continue;
      if (!HellendReflectiepunt(vlak, H, been.X, been.Y, rx, ry)) continue;
      VolgGespiegeld(i, lijn, P, rx, ry, e_scherm, j, q);
    }
  }
}

void Tgeluidpaden::VolgHalflijn(const THalflijn& h) {
  int k_f = 0;
  double xf = 0;
  double yf = 0;
  if (!Kaderpunt(h, k_f, xf, yf)) return;
  fn_seg = 0;
  const int eerste = fpad.aantal() + 1;
  fblokken->blokken_op_halflijn(h.lbis, k_f, h.X0, h.Y0, fcobjlijst);
  Schermen(h);
  Gebieden(h, o_BEB);
  Gebieden(h, o_DFR);
  Orden(eerste, fpad.aantal());
  if (fn_seg >= 1) {
    for (int i = eerste; i <= fpad.aantal(); ++i) {
      Tgeluidpad& been = *fpad[i];
      if (std::fabs(static_cast<double>(been.D) - h.D0) < KortsteReflectie) been.KRFL = false;
    }
  }
  Kaderbeen(h, k_f, xf, yf);
  if (fn_seg == 0) return;
  fpad[eerste]->NVS = h.vorig;
  for (int i = eerste + 1; i <= fpad.aantal(); ++i) fpad[i]->NVS = i - 1;
  Trim(h, eerste);
}

// The frame end: the nearest crossing with a frame edge that lies ahead of
// the start point, in front of the start line or on it (a half-line along
// a facade). A crossing behind the start point never ends a trace, and the
// order of the edges decides nothing.
bool Tgeluidpaden::Kaderpunt(const THalflijn& h, int& k_f, double& xf, double& yf) const {
  const Tkader& kader = *fmodel->Kader;
  bool gevonden = false;
  double nabijst = 0;
  for (int k = 0; k < Kaderzijden; ++k) {
    double x = 0;
    double y = 0;
    if (!Trekenhulp::ISNPNT(h.lbis, kader.lvg(k), x, y, Tolerantie) || !Telt(h, x, y)) continue;
    const Tgkcoord& p1 = kader.crd(k);
    const Tgkcoord& p2 = kader.crd(k + 1);
    if (!Trekenhulp::KNOTSS(x, y, p1.x, p1.y, p2.x, p2.y, Tolerantie)) continue;
    const double afstand = Voorsprong(h, x, y);
    if (gevonden && !(afstand < nabijst)) continue;
    gevonden = true;
    nabijst = afstand;
    k_f = k;
    xf = x;
    yf = y;
  }
  return gevonden;
}

double Tgeluidpaden::Voorsprong(const THalflijn& h, double x, double y) {
  return (x - h.X0) * h.rx + (y - h.Y0) * h.ry;
}

bool Tgeluidpaden::Telt(const THalflijn& h, double x, double y) {
  return Voorsprong(h, x, y) > 0 && Trekenhulp::IRLSNP(x, y, h.start, Tolerantie) != 0;
}

// The half-line meets segment S1-S2 of line L_S ahead of its start and
// within the source distance limit.
bool Tgeluidpaden::Kruist(const THalflijn& h, const Tgklijnvg& L_S, const Tgkcoord& S1, const Tgkcoord& S2,
                          TKruising& kr) const {
  if (!Trekenhulp::ISNPNT(L_S, h.lbis, kr.x, kr.y, Tolerantie) || !Telt(h, kr.x, kr.y)) return false;
  if (!Trekenhulp::KNOTSS(kr.x, kr.y, S1.x, S1.y, S2.x, S2.y, Tolerantie)) return false;
  kr.W = Trekenhulp::PlanAfstand(h.X0, h.Y0, kr.x, kr.y);
  if (OpEigenStart(h.start, S1, S2, kr.W)) return false;
  kr.dL = std::fabs(Trekenhulp::DLL(h.X0, h.Y0, L_S, Tolerantie));
  return h.D0 + kr.W <= Stuurvariabelen.MaxBronafstand;
}

bool Tgeluidpaden::OpEigenStart(const Tgklijnvg& start, const Tgkcoord& S1, const Tgkcoord& S2, double W) {
  auto opStartlijn = [&](const Tgkcoord& p) {
    return std::fabs(Trekenhulp::DLL(p.x, p.y, start, Tolerantie)) <= Tolerantie;
  };
  return W <= Tolerantie && opStartlijn(S1) && opStartlijn(S2);
}

// Screens are not in the block grid: every segment of every screen present
// in the variant is tried.
void Tgeluidpaden::Schermen(const THalflijn& h) {
  for (int idx = 0; idx < fmodel->schermen.Count(); ++idx) {
    const Tscherm& scherm = *fmodel->schermen[idx];
    if (!scherm.doetmee || scherm.Z[fisvr] <= AfwezigScherm) continue;
    for (int k = 0; k + 1 < scherm.AantalPunten(); ++k) {
      if (h.eind == e_scherm && idx == h.NSG0 && k == h.NGV0) continue;
      TKruising kr;
      if (!Kruist(h, scherm.lvg(k), scherm.crd(k), scherm.crd(k + 1), kr)) continue;
      Tgeluidpad& been = NieuwBeen(h, kr, scherm.lvg(k), e_scherm, idx, k);
      const Tgkcoord& p1 = scherm.crd(k);
      const Tgkcoord& p2 = scherm.crd(k + 1);
      float m = 0;
      Trekenhulp::HGTSNP(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, kr.x, kr.y, been.Z, Tolerantie);
      Trekenhulp::HGTSNP(p1.x, p1.y, p1.m, p2.x, p2.y, p2.m, kr.x, kr.y, m, Tolerantie);
      mv_hgt1(*fmodel, *fblokken, *fmvhgtData, fwp->CW, TmvSoort::scherm, kr.x, kr.y, idx, k, m, been.H);
      ZetVlaggen(been, h, kr.dL, scherm.cluster_r, scherm.cluster_a, scherm.spect[been.NRFS + Rechtervlak]);
    }
  }
}

// Built-up areas or diffractors in the cells along the half-line; a segment
// listed in several cells counts in the cell that holds the crossing.
void Tgeluidpaden::Gebieden(const THalflijn& h, Tobjectsoort soort) {
  const bool bebouwing = soort == o_BEB;
  fblokken->maak_obj_in_blokken_loc(soort, fcobjlijst, fcoollijst);
  const TgkBasisLijst& lijst = fmodel->Lijst(soort);
  for (int c = 0; c < fcoollijst.aantal(); ++c) {
    const Tcool cool = fcoollijst[c];
    const TGKbasis& object = *lijst.Basis(cool.objnr);
    if (!object.doetmee) continue;
    if (bebouwing && h.eind == e_bebouwing && cool.objnr == h.NSG0 && cool.crdnr == h.NGV0) continue;
    const Tgkcoord& p1 = object.crd(cool.crdnr);
    const Tgkcoord& p2 = object.crd(cool.crdnr + 1);
    TKruising kr;
    if (!Kruist(h, object.lvg(cool.crdnr), p1, p2, kr)) continue;
    bool inCel = false;
    fblokken->linblok(kr.x, kr.y, cool.plaats, inCel);
    if (!inCel) continue;
    Tgeluidpad& been = NieuwBeen(h, kr, object.lvg(cool.crdnr), bebouwing ? e_bebouwing : e_diffractor,
                                 cool.objnr, cool.crdnr);
    Trekenhulp::HGTSNP(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, kr.x, kr.y, been.Z, Tolerantie);
    Trekenhulp::HGTSNP(p1.x, p1.y, p1.m, p2.x, p2.y, p2.m, kr.x, kr.y, been.H, Tolerantie);
    if (bebouwing) {
      const int spectrum = fmodel->Bebouwing[cool.objnr]->spectlist[cool.crdnr]->spect[been.NRFS + Rechtervlak];
      ZetVlaggen(been, h, kr.dL, object.cluster_r, object.cluster_a, spectrum);
    } else {
      been.KAF = true;
      been.KRFL = false;
    }
  }
}

// A leg of the trace ending at the crossing, every field filled, so that a
// reused object keeps nothing of its earlier leg.
Tgeluidpad& Tgeluidpaden::NieuwBeen(const THalflijn& h, const TKruising& kr, const Tgklijnvg& L_S, int eind,
                                    int nsg, int ngv) {
  Tgeluidpad& been = Volgende(fpad);
  ++fn_seg;
  been = Tgeluidpad{};
  been.X = kr.x;
  been.Y = kr.y;
  been.D = static_cast<float>(h.D0 + kr.W);
  const int kant = Teken(Trekenhulp::DLL(h.X0, h.Y0, L_S, Tolerantie));
  been.LVG = h.lbis;
  been.LVG.dif = kant;
  been.NRFS = kant == L_S.dif ? 0 : 1;
  been.ZVT = GeenHoogte;
  been.TAKO = h.vorig;
  been.NRF = h.nrefl;
  been.EIND = eind;
  been.NSG = nsg;
  been.NGV = ngv;
  been.p_cmbs = -1;
  been.RLNID = Sector().rlnid;
  been.C_num = Sector().c_num;
  return been;
}

// Whether the obstacle's cluster screens the whole sector width as seen from
// the receiver or its mirror image, and whether the face the path meets
// reflects.
void Tgeluidpaden::ZetVlaggen(Tgeluidpad& been, const THalflijn& h, double dL, int cluster_r, int cluster_a,
                              int spectrum) {
  been.cluster_r = cluster_r;
  been.cluster_a = cluster_a;
  const Tsectorhoekstap& sector = Sector();
  Tgkcoord V = fwp->CW;
  double a = sector.hoek;
  if (h.nrefl >= 1) {
    SpiegelPunt(fpad.aantal(), V);
    const Tgkcoord langs = PadlijnPunt(V.x, V.y, been, Tolerantie);
    a = Tkijkhoek::Richting(V, langs.x, langs.y) / Graad;
  }
  const double halfbreed = sector.stap / 2;
  been.KAF = RaaktCluster(Afschermend, V, (a + halfbreed) * Graad, cluster_a) &&
             RaaktCluster(Afschermend, V, (a - halfbreed) * Graad, cluster_a);
  bool krfl = dL >= KortsteReflectie && been.D <= Stuurvariabelen.MaxReflectieafstand &&
              fmodel->Reflecties[spectrum]->isGroterDanNul;
  krfl = krfl && RaaktCluster(Reflecterend, fwp->CW, (sector.hoek + halfbreed) * Graad, cluster_r) &&
         RaaktCluster(Reflecterend, fwp->CW, (sector.hoek - halfbreed) * Graad, cluster_r);
  been.KRFL = krfl;
}

// Neighbour exchanges until a pass changes nothing, then a later one of two
// reflecting ends at one point loses its reflection. The exchange rule is
// no strict order; a set that does not settle within n * n passes is an
// internal error.
void Tgeluidpaden::Orden(int eerste, int laatste) {
  const long n = laatste - eerste + 1;
  if (n > 1) {
    long passen = 0;
    bool gewisseld = true;
    while (gewisseld) {
      if (++passen > n * n) throw std::runtime_error("VolgHalflijn: de volgorde van de geluidpaden komt niet vast");
      gewisseld = false;
      for (int i = eerste; i < laatste; ++i) {
        if (!Wisselen(*fpad[i], *fpad[i + 1])) continue;
        std::swap(*fpad[i], *fpad[i + 1]);
        gewisseld = true;
      }
    }
  }
  for (int i = eerste; i < laatste; ++i) {
    const Tgeluidpad& e = *fpad[i];
    Tgeluidpad& l = *fpad[i + 1];
    if (e.KRFL && l.KRFL && std::fabs(static_cast<double>(e.D) - l.D) <= ZelfdePlaats) l.KRFL = false;
  }
}

// The leg to the frame closes the trace, unless the last leg of the trace
// already lies beyond the source distance limit.
void Tgeluidpaden::Kaderbeen(const THalflijn& h, int k_f, double xf, double yf) {
  const Tgeluidpad& laatste = *fpad[fpad.aantal()];
  const float q = laatste.TAKO == h.vorig ? laatste.D : 0;
  if (q > Stuurvariabelen.MaxBronafstand) return;
  Tgeluidpad& been = Volgende(fpad);
  ++fn_seg;
  been = Tgeluidpad{};
  been.X = xf;
  been.Y = yf;
  been.D = static_cast<float>(h.D0 + Trekenhulp::PlanAfstand(h.X0, h.Y0, xf, yf));
  been.LVG = h.lbis;
  been.LVG.dif = Teken(Trekenhulp::DLL(h.X0, h.Y0, fmodel->Kader->lvg(k_f), Tolerantie));
  been.ZVT = GeenHoogte;
  been.TAKO = h.vorig;
  been.NRF = h.nrefl;
  been.EIND = e_kader;
  been.NSG = 0;
  been.NGV = k_f;
  been.NRFS = k_f;
  been.p_cmbs = -1;
  been.RLNID = Sector().rlnid;
  been.C_num = Sector().c_num;
}

// The sources of every leg of the trace, from the last leg to the first;
// the legs beyond the last one with a source, or with a reflection still to
// come, are dropped.
void Tgeluidpaden::Trim(const THalflijn& h, int eerste) {
  int behouden = eerste - 1;
  for (int j = fpad.aantal(); j >= eerste; --j) {
    const int n = ZoekSectorbronnen(j, h.rln, h.seg);
    const Tgeluidpad& been = *fpad[j];
    const bool telt = n > 0 || (been.KRFL && been.NRF != fwp->NRRFL);
    if (telt && behouden < eerste) behouden = j;
  }
  fpad.aantal(behouden);
}

Tsectorbron& Tgeluidpaden::NieuweBron() { return Volgende(fbrn); }

int Tgeluidpaden::ZoekSectorbronnen(int leg, int rln, int seg) {
  const Tgeluidpad& been = *fpad[leg];
  const int nvs = been.NVS;
  const Tgkcoord S = nvs == 0 ? fwp->CW : Tgkcoord(fpad[nvs]->X, fpad[nvs]->Y, 0, 0);
  const int m0 = fbrn.aantal();
  fblokken->maak_obj_in_blokken_loc(
      o_RLN, fbeencellen.Cellen(*fblokken, leg, S.x, S.y, been.X, been.Y, been.LVG), fcoollijst);
  auto alGevonden = [&](int j, int k) {
    for (int b = m0 + 1; b <= fbrn.aantal(); ++b) {
      if (fbrn[b]->RLN == j && fbrn[b]->RLNigv == k) return true;
    }
    return false;
  };
  auto verwijder = [&] { fbrn.aantal(fbrn.aantal() - 1); };
  for (int c = 0; c < fcoollijst.aantal(); ++c) {
    const int j = fcoollijst[c].objnr;
    const int k = fcoollijst[c].crdnr;
    const Trijlijn& lijn = *fmodel->rijlijnen[j];
    if (!lijn.doetmee) continue;
    if (rln != GeenBeperking && (j != rln || k != seg)) continue;
    const Tgkcoord& Q1 = lijn.crd(k);
    const Tgkcoord& Q2 = lijn.crd(k + 1);
    double px = 0;
    double py = 0;
    if (!Kruispunt(leg, lijn.lvg(k), Q1, Q2, px, py)) continue;
    if (!Trekenhulp::KNOTSS(px, py, S.x, S.y, been.X, been.Y, Tolerantie)) continue;
    if (!OpSegment(leg, Q1, Q2, px, py)) continue;
    const double d = nvs == 0 ? Trekenhulp::PlanAfstand(S.x, S.y, px, py)
                              : fpad[nvs]->D + Trekenhulp::PlanAfstand(S.x, S.y, px, py);
    if (alGevonden(j, k)) continue;
    if (been.RLNID != GeenBeperking && (j != been.RLNID || k != been.C_num)) continue;
    if (d >= Stuurvariabelen.MaxBronafstand) continue;
    Tsectorbron& bron = NieuweBron();
    bron.PHI = Kijkhoekdeel(leg, Q1, Q2, px, py);
    bron.NS = leg;
    bron.D = static_cast<float>(d);
    bron.X = px;
    bron.Y = py;
    Trekenhulp::HGTSNP(Q1.x, Q1.y, Q1.z, Q2.x, Q2.y, Q2.z, px, py, bron.Z, Tolerantie);
    const bool verlaagd = Rekensoort == Railverkeer && lijn.baan <= HoogsteVerlaagdeBaan;
    bron.HMB = verlaagd ? static_cast<float>(static_cast<double>(bron.Z) - SpoorbaanVerlaging) : bron.Z;
    if (Trekenhulp::VGLKP(Q1.x, Q1.y, Q2.x, Q2.y, Tolerantie)) {
      verwijder();
      continue;
    }
    const Tgkcoord& C = Trekenhulp::VGLKP(px, py, Q2.x, Q2.y, Tolerantie) ? Q1 : Q2;
    double alfa = 0;
    if (!Bronhoek(px, py, S, C, alfa)) {
      verwijder();
      continue;
    }
    bron.HK = alfa;
    bron.RLN = j;
    bron.RLNigv = k;
    if (Rekensoort == Railverkeer) bron.SCH = been.EIND > 0 ? 1 : 0;
    bron.NR_W = 0;
    fmodel->PT_AGB2(j, k, px, py, bron.NR_G, bron.meerGebieden);
    bron.B_ABS = bron.NR_G == -1 ? Stuurvariabelen.Bodemfactor
                                 : static_cast<float>(fmodel->Absorptie[bron.NR_G]->AB_GEM / 100);
  }
  return fbrn.aantal() - m0;
}

// The point from which the sources of leg `leg` are seen: the receiver, or
// on a reflected path the mirrored facade end.
Tgkcoord Tgeluidpaden::Kijkpunt(int leg) const {
  Tgkcoord V = fwp->CW;
  if (fpad[leg]->NRF != 0) SpiegelPunt(leg, V);
  return V;
}

// The crossing (px, py) of the leg's half-line with the line L of segment
// Q1-Q2. On a direct path a half-line nearly parallel to the segment has
// one too where the line equations are too nearly parallel for their own
// test; only a segment along the half-line (both ends within the tolerance
// of its line) has none.
bool Tgeluidpaden::Kruispunt(int leg, const Tgklijnvg& L, const Tgkcoord& Q1, const Tgkcoord& Q2, double& px,
                             double& py) const {
  const Tgeluidpad& been = *fpad[leg];
  if (Trekenhulp::ISNPNT(been.LVG, L, px, py, Tolerantie)) return true;
  if (been.NRF != 0 || Tkijkhoek::Langs(Sector().hoek, fwp->CW, Q1, Q2, Tolerantie)) return false;
  return Tkijkhoek::Snijpunt(Sector().hoek, fwp->CW, Q1, Q2, px, py);
}

// The leg's half-line meets segment Q1-Q2 at its crossing P with the
// segment's line. On a direct path this is the question the mini sectors
// ask, decided by the sides of the segment's ends: a crossing beyond an end,
// however near, belongs to the sector or mini sector that holds that end,
// and a segment along the half-line is not met. On a reflected path P must
// lie within the segment's box.
bool Tgeluidpaden::OpSegment(int leg, const Tgkcoord& Q1, const Tgkcoord& Q2, double px, double py) const {
  if (fpad[leg]->NRF != 0) return Trekenhulp::KNOTSS(px, py, Q1.x, Q1.y, Q2.x, Q2.y, Tolerantie);
  const Tgkcoord& CW = fwp->CW;
  const double hoek = Sector().hoek;
  return Tkijkhoek::Raakt(hoek, CW, Q1, Q2) && !Tkijkhoek::Langs(hoek, CW, Q1, Q2, Tolerantie);
}

// The share of the sector's angle that segment Q1-Q2 fills at P, in degrees,
// as seen from the receiver or, on a reflected path, from the mirrored
// facade end; 0 when the segment runs through the whole sector.
double Tgeluidpaden::Kijkhoekdeel(int leg, const Tgkcoord& Q1, const Tgkcoord& Q2, double px, double py) const {
  const Tgkcoord V = Kijkpunt(leg);
  const double q = Trekenhulp::Rhoek(V.x, V.y, px, py, Tolerantie);
  if (fpad[leg]->NRF == 0) return Tkijkhoek::Deel(Sector().hoek, V, Q1, Q2, q);
  return Tkijkhoek::Deel(Tkijkhoek::Richting(V, Q1.x, Q1.y), Tkijkhoek::Richting(V, Q2.x, Q2.y), q);
}

void Tgeluidpaden::SpiegelPunt(int i, Tgkcoord& punt) const {
  const Tgeluidpad& t = *fpad[fpad[i]->TAKO];
  if (t.EIND != e_scherm && t.EIND != e_bebouwing) {
    std::unique_lock slot(FoutSchrijfSlot);
    SchrijfAlgemeneFout("Kan alleen schermen of bebouwing", ft_fataal, 0);
    return;
  }
  const Tgklijnvg& lijn = Reflectielijn(t.EIND, t.NSG, t.NGV);
  const Tgkcoord& crw = *fwp->CRW;
  Tgklijnvg loodlijn;
  double fx = 0;
  double fy = 0;
  Trekenhulp::LOODL(lijn, crw.x, crw.y, loodlijn, fx, fy, Tolerantie);
  punt = Tgkcoord(2 * fx - crw.x, 2 * fy - crw.y, crw.z, crw.m);
}

// The inputs are compared bit for bit, so that a kept direction is the one
// the cosine and sine give for them.
const Tgeluidpaden::TZichtlijn& Tgeluidpaden::Zichtlijn(const Tgkcoord& punt, double hoek) {
  const auto x = std::bit_cast<std::uint64_t>(punt.x);
  const auto y = std::bit_cast<std::uint64_t>(punt.y);
  const auto h = std::bit_cast<std::uint64_t>(hoek);
  for (const TZichtlijn& z : fzichtlijnen) {
    if (z.gemaakt && z.x == x && z.y == y && z.hoek == h) return z;
  }
  TZichtlijn& z = fzichtlijnen[fvolgendeZichtlijn];
  fvolgendeZichtlijn = (fvolgendeZichtlijn + 1) % fzichtlijnen.size();
  z = TZichtlijn{x, y, h, true, std::cos(hoek), std::sin(hoek)};
  return z;
}

bool Tgeluidpaden::RaaktCluster(int modus, const Tgkcoord& punt, double hoek, int cluster) {
  const TZichtlijn& lijn = Zichtlijn(punt, hoek);
  auto raakt = [&](const TGKbasis& object) {
    if (!object.doetmee) return false;
    for (int k = 0; k < object.lijnvglist.aantal() && k + 1 < object.AantalPunten(); ++k) {
      if (Tkijkhoek::LijnKruist(punt, lijn.ux, lijn.uy, object.crd(k), object.crd(k + 1))) return true;
    }
    return false;
  };
  const TClusterleden& leden = fmodel->Clusterleden(modus, cluster);
  for (int i : leden.bebouwing) {
    if (raakt(*fmodel->Bebouwing[i])) return true;
  }
  for (int i : leden.schermen) {
    if (raakt(*fmodel->schermen[i])) return true;
  }
  return false;
}

THellendVlak HellendVlak(const Tscherm& scherm, int segment, int isvr, double Px, double Py, double Rx,
                         double Ry, const Tgkcoord& CW) {
  THellendVlak vlak;
  const Tgkcoord& A1 = scherm.crd(segment);
  const Tgkcoord& A2 = scherm.crd(segment + 1);
  const double N = scherm.hellingshoek * Graad;
  const double Hs = scherm.Z[isvr];
  float T = 0;
  float G = 0;
  Trekenhulp::HGTSNP(A1.x, A1.y, static_cast<float>(A1.z + Hs), A2.x, A2.y, static_cast<float>(A2.z + Hs), Rx, Ry,
                     T, Tolerantie);
  Trekenhulp::HGTSNP(A1.x, A1.y, A1.m, A2.x, A2.y, A2.m, Rx, Ry, G, Tolerantie);
  vlak.F0 = {Rx, Ry, G};

  // The screen's unit normal in plan and the path's unit direction.
  double a = 0;
  double b = 0;
  double c = 0;
  Trekenhulp::LIJNVGABC(A1.x, A1.y, A2.x, A2.y, a, b, c);
  const double n = std::sqrt(a * a + b * b);
  const double lengte = Trekenhulp::PlanAfstand(Px, Py, Rx, Ry);
  if (n == 0 || lengte == 0) return vlak;
  a /= n;
  b /= n;
  c /= n;
  const double ux = (Rx - Px) / lengte;
  const double uy = (Ry - Py) / lengte;
  const double cosBeta = std::fabs(ux * a + uy * b);
  if (cosBeta == 0) return vlak;

  // The top leans by h across the screen, by d along the path; the side
  // follows from where A1 lies of the path (A2, reversed, when A1 is on it).
  const double h = std::fabs(std::tan(N) * (static_cast<double>(T) - G));
  const double d = h / cosBeta;
  int s = Signum((A1.x - Px) * (Ry - Py) - (A1.y - Py) * (Rx - Px));
  if (s == 0) s = -Signum((A2.x - Px) * (Ry - Py) - (A2.y - Py) * (Rx - Px));
  const double richting = (s == 1 && N >= 0) || (s == -1 && N < 0) ? 1 : -1;
  vlak.T0 = {Rx + richting * d * ux, Ry + richting * d * uy, T};

  // The receiver mirrored in the plane through the foot line at height G
  // tilted by N.
  const double delta = a * CW.x + b * CW.y + c;
  const double eta = static_cast<double>(CW.z) - G;
  const double deltaM = -delta * std::cos(2 * N) + eta * std::sin(2 * N);
  const double etaM = delta * std::sin(2 * N) + eta * std::cos(2 * N);
  vlak.M = {CW.x + (deltaM - delta) * a, CW.y + (deltaM - delta) * b, G + etaM};

  vlak.normaal = Uitwendig(Min(vlak.M, vlak.T0), Min(vlak.M, vlak.F0));
  vlak.k = -Inwendig(vlak.normaal, vlak.M);
  vlak.bruikbaar = vlak.normaal.x != 0 || vlak.normaal.y != 0 || vlak.normaal.z != 0;
  return vlak;
}

bool SnijpuntMetVlak(const THellendVlak& vlak, const Tgkcoord& Q1, const Tgkcoord& Q2, float hb, TPunt3& H) {
  const TPunt3 a{Q1.x, Q1.y, static_cast<double>(Q1.z) + hb};
  const TPunt3 b{Q2.x, Q2.y, static_cast<double>(Q2.z) + hb};
  const TPunt3 r = Min(b, a);
  const double noemer = Inwendig(vlak.normaal, r);
  if (noemer == 0) return false;
  const double t = -(Inwendig(vlak.normaal, a) + vlak.k) / noemer;
  H = {a.x + t * r.x, a.y + t * r.y, a.z + t * r.z};
  return Trekenhulp::KNOTSS(H.x, H.y, Q1.x, Q1.y, Q2.x, Q2.y, Tolerantie);
}

bool HellendReflectiepunt(const THellendVlak& vlak, const TPunt3& H, double Rx, double Ry, double& x, double& y) {
  Tgklijnvg topvoet;
  Tgklijnvg spiegelbron;
  Trekenhulp::lijnvg(vlak.T0.x, vlak.T0.y, vlak.F0.x, vlak.F0.y, topvoet.a, topvoet.b, topvoet.c, SpiegelTolerantie);
  Trekenhulp::lijnvg(vlak.M.x, vlak.M.y, H.x, H.y, spiegelbron.a, spiegelbron.b, spiegelbron.c, SpiegelTolerantie);
  double sx = 0;
  double sy = 0;
  if (Trekenhulp::ISNPNT(topvoet, spiegelbron, sx, sy, SpiegelTolerantie)) {
    x = sx;
    y = sy;
    return true;
  }
  // Parallel plan lines: one line when M lies on T0-F0, as for a path that
  // meets the screen at a right angle; the reflection point is then R.
  if (std::fabs(Trekenhulp::DLL(vlak.M.x, vlak.M.y, topvoet, Tolerantie)) > Tolerantie) return false;
  x = Rx;
  y = Ry;
  return true;
}
