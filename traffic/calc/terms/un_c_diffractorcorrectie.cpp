/*
 * Corrects the noise level per octave band for a sound path that crosses a diffractor.
 * DiffractorCorrectie runs the steps in order: find the crossing, settle the distances and heights
 * around it, take the ground absorption on both sides, then the angle and the detours, and combine
 * these into CDFR. Distances along the path count from the receiver, so the source side has the
 * larger values. The screen results in seef.brw are read here and must be filled beforehand.
 */
#include "traffic/calc/terms/un_c_diffractorcorrectie.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "traffic/calc/terms/un_bodemprofiel.h"
#include "traffic/calc/paths/un_c_bron_wp.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/calc/terms/un_c_divoverdracht.h"
#include "traffic/calc/paths/un_c_printdebug.h"
#include "traffic/calc/paths/un_c_sectorbron.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;
constexpr float TopBovenLijn = 0.65F;   // the diffractor's top above its line
constexpr float TopOnderBron = 0.1F;    // and at least this below the source
constexpr float Bodemstrook = 10;       // ground counted beyond either edge, m

bool Gelijk(float a, float b) { return std::fabs(a - b) < Tolerantie; }

void MeldOnverwacht(const Tdiffractor& dfr) {
  std::unique_lock slot(FoutSchrijfSlot);
  SchrijfFout("onverwachte fout in diffractorberekening", ft_hint, o_DFR, dfr.Zonn_Id);
}

// The first diffractor crossing met from the source, with the leg behind it;
// 0 when there is none.
int EersteDiffractor(const Tseef& seef, int NS, int& c) {
  // Walks from the source's leg NS towards the receiver through NVS. A crossing counts only if
  // both legs share the same NRF; otherwise the walk goes on past it.
  const auto& fpad = seef.gpaden.fpad;
  for (c = NS; c > 1;) {
    const int p = fpad[c]->NVS;
    if (fpad[c]->NRF == fpad[p]->NRF && fpad[p]->EIND == e_diffractor) return p;
    c = p;
  }
  return 0;
}

// The absorbing fraction of the stretch a..e, 0 for a stretch shorter than
// 0.01 m.
float Fractie(const Tseef& seef, int IB, float hk, float a, float e) {
  return e - a > Tolerantie ? AbsorberendeLengteZones(seef, IB, hk, a, e) / (e - a) : 0;
}

}  // namespace

bool DiffractorGeometrie(const Tgkmodel& model, const Tseef& seef, int p, double& Rnieuw, double& Rwaar,
                         double& ZWnieuw, double& ZBnieuw, double zb, double zw, double D) {
  const Tbron_wp& brw = seef.brw;
  const Tgeluidpad& pp = *seef.gpaden.fpad[p];
  const float Dp = pp.D;
  if (brw.omw <= GeenScherm && brw.dwnp <= 0) {
    Rnieuw = D;
    Rwaar = Dp;
    ZWnieuw = zw;
    ZBnieuw = zb;
    return true;
  }
  // A governing edge within 0.01 m of the diffractor's own distance gives no geometry, so the
  // caller stops without a correction.
  if (Gelijk(brw.dwnp, Dp)) return false;
  // Edge 1 takes the place of the source: the span runs from the receiver to that edge, at the
  // edge's top height.
  if (Gelijk(brw.omw, brw.omw_dfr[1]) && Gelijk(brw.dwnp, brw.dwnp_dfr[1])) {
    Rnieuw = brw.dwnp_dfr[1];
    Rwaar = Dp;
    ZWnieuw = zw;
    ZBnieuw = brw.ztop_dfr[1];
    return true;
  }
  if (Gelijk(brw.omw, brw.omw_dfr[2]) && Gelijk(brw.dwnp, brw.dwnp_dfr[2])) {
    // Edge 2 takes the place of the receiver, so distances restart there. With D = 100, the
    // diffractor at 80 and edge 2 at 30, Rwaar is 50 and Rnieuw 70; an edge 1 at 90 makes Rnieuw
    // 60.
    Rwaar = Dp - brw.dwnp_dfr[2];
    ZWnieuw = brw.ztop_dfr[2];
    const bool bronzijde = brw.omw_dfr[1] > GeenScherm;
    Rnieuw = bronzijde ? brw.dwnp_dfr[1] - brw.dwnp_dfr[2] : D - brw.dwnp_dfr[2];
    ZBnieuw = bronzijde ? brw.ztop_dfr[1] : zb;
    return true;
  }
  MeldOnverwacht(*model.Diffractoren[pp.NSG]);
  return false;
}

float AbsorberendeLengteZones(const Tseef& seef, int IB, float hk, float start, float eind) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[IB];
  const auto& zones = bron.bodeminfos;
  if (zones.aantal() == 0) return bron.B_ABS * (eind - start);
  // The source itself begins the first stretch.
  const Tbodeminfo bronpunt{bron.D, bron.B_ABS, 0};
  // Index 0 is the source point and index i is zone i - 1, so the last index equals the number of
  // zones.
  return AbsorberendeLengteLangs(
      zones.aantal(), [&](int i) -> const Tbodeminfo& { return i == 0 ? bronpunt : *zones[i - 1]; }, hk, start,
      eind);
}

void BodemRondDiffractor(const Tseef& seef, int p, int IB, float& Bna, float& Bvoor, const Tdiffractor& dfr) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[IB];
  const float Dp = seef.gpaden.fpad[p]->D;
  const float hk = static_cast<float>(bron.hardlengte);
  // With the line at 50 m and a width of 4 m, the source side covers 52 to 62 and the receiver
  // side 38 to 48. Both are cut off at the path's ends, and the fraction is taken over the
  // shortened stretch.
  const float a = Dp + dfr.breedte / 2;
  Bvoor = Fractie(seef, IB, hk, a, std::min(a + Bodemstrook, bron.D));
  const float e = Dp - dfr.breedte / 2;
  Bna = Fractie(seef, IB, hk, std::max(0.0F, e - Bodemstrook), e);
}

float DiffractorHoek(const Tdiffractor& dfr, int segment, int& fout, double XA, double YA, double XB, double YB) {
  const Tgkcoord* C = &dfr.crd(segment + 1);
  // The segment's end can coincide with the crossing point and then gives no direction, so its
  // start is used instead.
  if (Trekenhulp::VGLKP(C->x, C->y, XA, YA, Tolerantie)) C = &dfr.crd(segment);
  double alfa = 0;
  fout = 0;
  Trekenhulp::ZICHT_H(XA, YA, XB, YB, C->x, C->y, alfa, Tolerantie, fout);
  if (fout > 0) return 0;
  if (alfa > 180) alfa -= 180;
  // The result is the deviation from perpendicular: 250 folds to 70 and gives 20, while 120 gives
  // 30. As 0 is also a valid angle, callers must test fout.
  return static_cast<float>(alfa <= 90 ? 90 - alfa : alfa - 90);
}

void DiffractorOmwegen(Toktaaf& omwa, Toktaaf& SW, Toktaaf& SB, float zt, float Rnieuw, float Rwaar, float hr,
                       float ZWnieuw, float ZBnieuw, float hs, Toktaaf& deltaha) {
  for (int i = 1; i <= AantalBanden; ++i) {
    const float bereik = i <= 5 ? 15 : 30;
    // The extra height grows from 0 at 5 m to 2 m at 20 m for bands 1 to 5, and at 35 m for the
    // higher bands. At 12.5 m it is 1 m and 0.5 m respectively.
    const float g = std::max(0.0F, std::min(Rnieuw - 5, bereik) * 2 / bereik);
    deltaha[i] = g;
    TdivOverdracht::omw(omwa[i], zt + g, Rnieuw, Rwaar, hr, ZWnieuw, ZBnieuw + g, hs, SW[i], SB[i], false);
  }
}

void DiffractorCorrectie(const Tgkmodel& model, Tseef& seef, int IB, float hbb, int isvr) {
  Toktaaf& CDFR = seef.ovd.CDFR;
  // Reset before any early return, so a source without a correction keeps no values from an
  // earlier one.
  CDFR = Toktaaf{};
  const Tsectorbron& bron = *seef.gpaden.fbrn[IB];
  if ((seef.brw.omww > GeenScherm && seef.brw.dwnpW > 0) || !bron.doetmee) return;
  const TPadhoogten ph = Padhoogten(bron, hbb, seef.wp.CW.z);
  int c = 0;
  const int p = EersteDiffractor(seef, bron.NS, c);
  if (p == 0) return;
  double Rnieuw = 0, Rwaar = 0, ZWnieuw = 0, ZBnieuw = 0;
  if (!DiffractorGeometrie(model, seef, p, Rnieuw, Rwaar, ZWnieuw, ZBnieuw, ph.zb, ph.zw, bron.D)) return;
  const Tgeluidpad& pp = *seef.gpaden.fpad[p];
  const Tgeluidpad& pc = *seef.gpaden.fpad[c];
  const Tdiffractor& dfr = *model.Diffractoren[pp.NSG];
  // For a line at height 1 and a source at 0.75, the top is held at 0.65 instead of 1.65.
  const float zt = std::min(pp.Z + TopBovenLijn, ph.zb - TopOnderBron);
  const float Rrlndfr = static_cast<float>(static_cast<double>(bron.D) - pp.D);
  float Bvoor = 0, Bna = 0;
  BodemRondDiffractor(seef, p, IB, Bna, Bvoor, dfr);
  int fout = 0;
  const Tgkcoord bron_kant = PadlijnPunt(pp.X, pp.Y, pc, Tolerantie);
  const float hoek = DiffractorHoek(dfr, pp.NGV, fout, pp.X, pp.Y, bron_kant.x, bron_kant.y);
  if (fout > 0) return;
  Toktaaf omwa, SW, SB, deltaha;
  DiffractorOmwegen(omwa, SW, SB, zt, static_cast<float>(Rnieuw), static_cast<float>(Rwaar), ph.hr,
                    static_cast<float>(ZWnieuw), static_cast<float>(ZBnieuw), ph.hs, deltaha);
  TdivOverdracht::dfrwerkingA(omwa, dfr.breedte, hoek, Rrlndfr, Bvoor, Bna, dfr.Adiff, 1, AantalBanden, CDFR);
  if (Stuurvariabelen.UitvoerDebug) {
    Tprintdebug::Debug_DiffractorCorrectie(ph.zw, ph.zb, zt, IB, isvr, seef, omwa, deltaha, static_cast<float>(Rnieuw),
                                           static_cast<float>(Rwaar), static_cast<float>(ZWnieuw),
                                           static_cast<float>(ZBnieuw), hoek, Rrlndfr, Bvoor, Bna);
  }
}
