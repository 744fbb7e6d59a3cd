/*
 * Corrects screen effects for a median screen that is the first point on the path from the source.
 * The screen's own effect goes into entry 0 of the list in seef; then the path is followed towards
 * the receiver, and points near enough get a combined correction in a next entry, with its number
 * in the leg's p_cmbs. Entry 0 has to be filled first, because each of those corrections starts as
 * a copy of it. The lmbs flags are set last, when it is known whether a point rose above the
 * source.
 */
#include "traffic/calc/terms/un_c_invent_mbs.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "traffic/calc/terms/un_c_divoverdracht.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/calc/paths/un_c_sectorbron.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr int Middenberm = 4;
constexpr int GeenCorrectie = -1;
constexpr int MaxZijpunten = 10;
constexpr float MaxZijafstand = 50;
constexpr double Tolerantie = 0.01;
constexpr double NaarGraden = 180 / std::numbers::pi;

// The state of the walk from the median screen to the receiver.
struct TMiddenberm {
  const Tgkmodel& model;
  Tseef& seef;
  int isvr;
  float zw, zb, D;
  // Distance from the source, top height and path direction at the median screen. Middenscherm
  // fills these and Q before the first call of Zijpunt.
  float Em = 0, ztm = 0, beta = 0;
  double Qx = 0, Qy = 0;
  bool boven = false;   // a side point higher than the source
  bool rijlijn = false; // a driving line between the median screen and a side point
  int q = 0;            // side entries stored
};

// A driving line's segment crosses leg i between the median screen and the
// leg's end.
bool RijlijnTussen(const TMiddenberm& m, const Tgeluidpad& pi) {
  for (const auto& rln : m.model.rijlijnen) {
    if (!rln->doetmee) continue;
    for (int j = 0; j + 1 < rln->AantalPunten(); ++j) {
      double x = 0, y = 0;
      // The intersection is that of two unbounded lines, hence the two checks that it lies on the
      // path between Q and the leg's end and on the driving line's segment.
      if (!Trekenhulp::ISNPNT(rln->lvg(j), pi.LVG, x, y, Tolerantie)) continue;
      if (Trekenhulp::KNOTSS(x, y, m.Qx, m.Qy, pi.X, pi.Y, Tolerantie) &&
          Trekenhulp::KNOTSS(x, y, rln->crd(j).x, rln->crd(j).y, rln->crd(j + 1).x, rln->crd(j + 1).y, Tolerantie)) {
        return true;
      }
    }
  }
  return false;
}

void Zijpunt(TMiddenberm& m, int c, int i) {
  Tgeluidpad& pi = *m.seef.gpaden.fpad[i];
  const float Ei = m.D - pi.D;
  if (ZijschermAfstand(m.model, m.seef, c, m.beta, Ei - m.Em) > MaxZijafstand) return;
  // One driving line is enough for the whole walk, so the search stops once it has been found.
  if (!m.rijlijn) m.rijlijn = RijlijnTussen(m, pi);
  float zti = pi.Z;
  if (pi.EIND == e_scherm) zti = static_cast<float>(zti + m.model.schermen[pi.NSG]->Z[m.isvr]);
  // BepaalCmbs may leave J untouched; the point then keeps the median screen's own effect.
  Toktaaf J = m.seef.mbs_g(0).cmbs;
  BepaalCmbs(J, m.zw, m.zb, m.ztm, zti, m.Em, Ei, m.D);
  // When the entries run out a point keeps p_cmbs at -1, but it still counts for boven below.
  if (m.q < MaxZijpunten) {
    ++m.q;
    Toktaaf& cmbs = m.seef.mbs_g(m.q).cmbs;
    for (int k = 1; k <= AantalBanden; ++k) cmbs[k] = J[k];
    pi.p_cmbs = m.q;
  }
  if (zti > m.zb) m.boven = true;
}

// The median screen next to the source: its own screen effect into entry 0.
void Middenscherm(TMiddenberm& m, const Tsectorbron& bron, int c0, int p, float hr, float hs) {
  auto& fpad = m.seef.gpaden.fpad;
  // Clears the numbers of an earlier calculation, since the walk does not give each leg a new one.
  for (int j = 1; j <= fpad.aantal(); ++j) fpad[j]->p_cmbs = GeenCorrectie;
  Tgeluidpad& pp = *fpad[p];
  m.Em = bron.D - pp.D;
  m.ztm = static_cast<float>(pp.Z + m.model.schermen[pp.NSG]->Z[m.isvr]);
  m.Qx = pp.X;
  m.Qy = pp.Y;
  const Tgkcoord bron_kant = PadlijnPunt(pp.X, pp.Y, *fpad[c0], Tolerantie);
  m.beta = static_cast<float>(Trekenhulp::Rhoek(pp.X, pp.Y, bron_kant.x, bron_kant.y, Tolerantie));
  float OM = 0, SW = 0, SB = 0;
  TdivOverdracht::omw(OM, m.ztm, bron.D, pp.D, hr, m.zw, m.zb, hs, SW, SB, true);
  Toktaaf eigen;
  // Only the bands are copied from eigen, so its linear sum in element 9 does not reach the entry.
  TdivOverdracht::schwer(OM, std::max(0.0F, m.ztm - pp.H), 0, 0, Toktaaf{}, Toktaaf{}, 1, AantalBanden, eigen);
  Toktaaf& cmbs = m.seef.mbs_g(0).cmbs;
  for (int k = 1; k <= AantalBanden; ++k) cmbs[k] = eigen[k];
  pp.p_cmbs = 0;
}

bool IsMiddenscherm(const Tgkmodel& model, const Tseef& seef, int c0, int p) {
  const Tgeluidpad& pc = *seef.gpaden.fpad[c0];
  const Tgeluidpad& pp = *seef.gpaden.fpad[p];
  // An equal reflection count on both legs means that the point is a crossing and not a
  // reflection.
  return pc.NRF == pp.NRF && pp.EIND == e_scherm && model.schermen[pp.NSG]->tiepe == Middenberm;
}

void ZetVlaggen(Tseef& seef, const Tgkmodel& model, const TMiddenberm* m, int iss) {
  if (m == nullptr) {
    seef.mbs_g(0).lmbs = false;
  } else if (!m->boven) {
    seef.mbs_g(m->q).lmbs = false;
  } else {
    seef.mbs_g(0).lmbs = true;
    seef.mbs_g(m->q).lmbs = true;
    if (!m->rijlijn) {
      // The error output is shared, so writing the hint is done under the lock.
      std::unique_lock slot(FoutSchrijfSlot);
      SchrijfFout("geen rijlijn tussen middembermscherm en 1 of meer zijbermschermen", ft_hint, o_SCH,
                  model.schermen[iss]->Zonn_Id);
    }
  }
}

}  // namespace

void Tinvent_mbs::Start(const Tgkmodel& model, Tseef& seef, int IBR, float hbb, int isvr) {
  seef.LeegMBS_g();
  const Tsectorbron& bron = *seef.gpaden.fbrn[IBR];
  const int c0 = bron.NS;
  // The order of these tests matters: the leg number is checked before the next leg is looked up.
  if (!bron.doetmee || c0 <= 1 || !IsMiddenscherm(model, seef, c0, seef.gpaden.fpad[c0]->NVS)) {
    ZetVlaggen(seef, model, nullptr, 0);
    return;
  }
  const int p = seef.gpaden.fpad[c0]->NVS;
  const TPadhoogten ph = Padhoogten(bron, hbb, seef.wp.CW.z);
  TMiddenberm m{model, seef, isvr, ph.zw, ph.zb, bron.D};
  Middenscherm(m, bron, c0, p, ph.hr, ph.hs);
  const auto& fpad = seef.gpaden.fpad;
  for (int c = p; c > 1;) {
    const int i = fpad[c]->NVS;
    // A leg pair with different counts meets at a reflection point, which is no side screen and is
    // passed over.
    if (fpad[c]->NRF == fpad[i]->NRF) Zijpunt(m, c, i);
    c = i;
  }
  ZetVlaggen(seef, model, &m, fpad[p]->NSG);
}

float ZijschermAfstand(const Tgkmodel& model, const Tseef& seef, int c, float beta, float E) {
  const Tgeluidpad& pc = *seef.gpaden.fpad[c];
  double richting = std::numbers::pi / 2;  // the fixed direction from (0, 0) to (0, 1)
  const TGKbasis* obj = pc.EIND == e_scherm      ? static_cast<const TGKbasis*>(model.schermen[pc.NSG])
                        : pc.EIND == e_bebouwing ? static_cast<const TGKbasis*>(model.Bebouwing[pc.NSG])
                                                    : nullptr;
  if (obj != nullptr) richting = Trekenhulp::Rhoek(obj->crd(pc.NGV), obj->crd(pc.NGV + 1), Tolerantie);
  // Folds the angle between path and object to 0 to 90 degrees, so the sine gives the distance
  // square to the object. At 50 degrees 60 m along the path is 46 m, within the limit of 50.
  double g = richting - beta;
  if (g < 0) g += 2 * std::numbers::pi;
  if (g > std::numbers::pi) g -= std::numbers::pi;
  if (g > std::numbers::pi / 2) g = std::numbers::pi - g;
  return static_cast<float>(std::sin(g) * E);
}

void CmbsPerBand(Toktaaf& J, float dalfa) {
  for (int k = 1; k <= AantalBanden; ++k) {
    // Up to 0 the bands are equal and fall to 0 at -6 degrees. Above it higher bands gain more, up
    // to 3 degrees: at 1.5 degrees band 4 gets 6.25 and band 8 gets 7.5. Both forms give 5 at 0.
    J[k] = dalfa <= 0 ? std::max(0.0F, 5 + 5 * dalfa / 6)
                      : std::min(5 + 5 * dalfa / 3 * k / 8.0F, 5 + 5 * k / 8.0F);
  }
}

// r is the receiver's place between the two sight lines. The value moves to a peak at r = 0.5 and
// then back to 5 at r = 1. For dalfa = 3, band 8 starts at 10 and is 10.5, 11 and 8 at r = 0.25,
// 0.5 and 0.75.
void CmbsInSchaduw(Toktaaf& J, float dalfa, float r) {
  for (int k = 1; k <= AantalBanden; ++k) {
    const float grens = 5 + 20 * k / 8.0F;
    if (r > 0 && r <= 0.5F) {
      J[k] = std::min(J[k] + (5 + 2 * dalfa * k / 8.0F - J[k]) * 2 * r, grens);
    } else if (r > 0.5F && r <= 1) {
      J[k] = std::min(5 + 4 * dalfa * (1 - r) * k / 8.0F, grens);
    }
  }
}

void BepaalCmbs(Toktaaf& J, float zw, float zb, float ztm, float zti, float Em, float Ei, float D) {
  // Rise of the curved ray at the screen; 20 m from the source on a path of 200 m it is 0.69 m.
  // Em, Ei and D must be above 0.
  const float cm = static_cast<float>(Em * (D - Em) / (TdivOverdracht::Kromming * D));
  // Hm and Hs are the heights at the receiver's distance of the sight lines over the two tops.
  const float Hm = zb + (ztm - cm - zb) * D / Em;
  const float ci = static_cast<float>(Ei * (D - Ei) / (TdivOverdracht::Kromming * D));
  const float Hs = zb + (zti - ci - zb) * D / Ei;
  // J stays as it came in when the receiver sees over both tops or the source stands above the
  // side top.
  if ((zw > Hm && zw > Hs) || zb > zti) return;
  const double am = std::atan((ztm - cm - zb) / Em + 1 / TdivOverdracht::Kromming) * NaarGraden;
  const double as = std::atan((zti - ci - zb) / Ei + 1 / TdivOverdracht::Kromming) * NaarGraden;
  const float dalfa = static_cast<float>(am - as);
  const float aw = static_cast<float>(std::atan((zw - zb) / D + 1 / TdivOverdracht::Kromming) * NaarGraden - as);
  CmbsPerBand(J, dalfa);
  // Hm above Hs means a steeper line over the median screen, so dalfa is positive here and the
  // division holds.
  if (Hm >= zw && Hs < zw) CmbsInSchaduw(J, dalfa, aw / dalfa);
}
