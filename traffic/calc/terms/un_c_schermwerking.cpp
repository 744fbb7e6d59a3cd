#include "traffic/calc/terms/un_c_schermwerking.h"

#include <algorithm>
#include <array>

#include "traffic/calc/paths/un_c_bron_wp.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/calc/terms/un_c_divoverdracht.h"
#include "traffic/calc/paths/un_c_printdebug.h"
#include "traffic/calc/paths/un_c_sectorbron.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr float BodemCP = 2;         // CP of a raised ground-profile point
constexpr double Tolerantie = 0.01;
constexpr int EersteBand = EersteVergelekenBand;
constexpr int LaatsteBand = LaatsteVergelekenBand;
constexpr float TopVerhoging = 0.65F;  // the diffractor on a screen top, road traffic

// A screen candidate and what it adds to the screen effect.
struct TKandidaat {
  float S = 0;   // linear sum over bands 3 to 6
  float zt = 0;
  float OM = GeenScherm;
  float ht = 0;
  float CP = 0;
  float CT = 0;
  float SW = 1;
  float SB = 1;
  Toktaaf Cmbs{};
  Toktaaf csdiff{};
  float Di = 0;
  Toktaaf banden{};  // the screen effect in bands 3 to 6
};

// CP of the screen types 0 to 5; other types count as type 0.
constexpr std::array<float, 6> SchermCP = {0, 2, 5, 0, 0, 0};

struct TWandeling {
  const Tgkmodel& model;
  Tseef& seef;
  int isvr;
  float hr, zb, hs, D, zw, HMB;
  TKandidaat beste{};
  // The best screen on the source side (0) and on the receiver side (1) of
  // the first diffractor met from the source.
  std::array<TKandidaat, 2> zijde{};
  int s = 0;  // the side the walk is on: 1 once it has passed a diffractor

  // Path difference and screen effect of a candidate; it replaces the
  // decisive screen and its side's best when its sum is larger.
  void Vergelijk(TKandidaat k) {
    TdivOverdracht::omw(k.OM, k.zt, D, k.Di, hr, zw, zb, hs, k.SW, k.SB, true);
    Toktaaf& DSCH = seef.ovd.DSCH;
    TdivOverdracht::schwer(k.OM, k.ht, k.CP, k.CT, k.csdiff, k.Cmbs, EersteBand, LaatsteBand, DSCH);
    k.S = DSCH[Totaalband];
    k.banden = DSCH;
    k.banden[Totaalband] = 0;
    if (k.S > beste.S) beste = k;
    if (k.S > zijde[static_cast<std::size_t>(s)].S) zijde[static_cast<std::size_t>(s)] = k;
  }

  // A screen crossing at the end of leg i, c the leg behind it towards the
  // source; false when the screen is passed over.
  bool Scherm(const Tgeluidpad& pi, const Tgeluidpad& pc, TKandidaat& k) {
    const Tscherm& sch = *model.schermen[pi.NSG];
    k.zt = static_cast<float>(pi.Z + sch.Z[isvr]);
    k.ht = std::max(0.0F, k.zt - pi.H);
    k.Di = pi.D;
    if (ZwevendSchermBovenBron(model, pi.NSG, pi.NGV, pi.X, pi.Y, zb)) return false;
    if (sch.tiepe >= 0 && sch.tiepe < static_cast<int>(SchermCP.size())) {
      k.CP = SchermCP[static_cast<std::size_t>(sch.tiepe)];
    }
    switch (sch.tiepe) {
      case 3: {
        const Tgkcoord ei = PadlijnPunt(pi.X, pi.Y, pc, Tolerantie);
        TdivOverdracht::T_TOP_CT(model, zb, k.zt, D, zw - HMB, k.Di, pi.X, pi.Y, ei.x, ei.y, pi.NSG, pi.NGV, k.CT);
        break;
      }
      case 4:
        if (seef.mbs_g(pi.p_cmbs).lmbs) return false;
        k.Cmbs = Toktaaf{};
        break;
      case 5: SchermtopDiffractor(sch.Adiff, k.csdiff, k.zt, D, k.Di, hr, zw, zb, hs); break;
      default: break;
    }
    return true;
  }

  void Punt(const Tgeluidpad& pi, const Tgeluidpad& pc) {
    TKandidaat k;
    const Tschermen_mbs& m = seef.mbs_g(pi.p_cmbs);
    if (m.lmbs) k.Cmbs = m.cmbs;
    if (pi.EIND == e_diffractor) {
      s = 1;
      return;
    }
    if (pi.EIND == e_scherm) {
      if (!pi.KAF || !Scherm(pi, pc, k)) return;
    } else if (pi.EIND == e_bebouwing) {
      if (!pi.KAF) return;
      k.zt = pi.Z;
      k.ht = std::max(0.0F, k.zt - pi.H);
      k.Di = pi.D;
    } else {
      return;
    }
    Vergelijk(k);
  }

  void Bodempunten(int NS) {
    const auto& fpad = seef.gpaden.fpad;
    for (int k = NS; k >= 1; k = fpad[k]->NVS) {
      for (int j = seef.K1[k]; j < seef.K1[k + 1]; ++j) {
        const Tafst_hz& p = *seef.dstn[j];
        if (p.tiepe != SoortBodemlijn1 || p.afst >= D) continue;
        TKandidaat kand;
        kand.zt = p.hgt;
        kand.ht = p.hgt - p.hgm;
        if (kand.ht <= 0) continue;
        kand.Di = p.afst;
        kand.CP = BodemCP;
        Vergelijk(kand);
      }
    }
  }
};

// Walks the legs of sector source NS towards the receiver and calls doe(i,
// c) for each path point i reached from leg c of the same reflection count.
template <class Doe>
void LoopPadpunten(const Tseef& seef, int NS, Doe doe) {
  const auto& fpad = seef.gpaden.fpad;
  for (int c = NS; c > 1;) {
    const int i = fpad[c]->NVS;
    if (fpad[c]->NRF == fpad[i]->NRF) doe(*fpad[i], *fpad[c]);
    c = i;
  }
}

void BewaarScherm(Tbron_wp& brw, const TWandeling& w) {
  const TKandidaat& b = w.beste;
  brw.sw.waarden.fill(b.SW);
  brw.sb.waarden.fill(b.SB);
  brw.omw = b.OM;
  brw.htt = b.ht;
  brw.ztop = b.zt;
  brw.cp = b.CP;
  brw.ct = b.CT;
  brw.dwnp = b.Di;
  brw.cmbs = b.Cmbs;
  brw.cmbs[Totaalband] = 0;
  brw.Csdiff = b.csdiff;
  brw.Csdiff[Totaalband] = 0;
  brw.vergelekenBanden = b.banden;
  for (int s = 1; s <= 2; ++s) {
    const TKandidaat& z = w.zijde[static_cast<std::size_t>(s - 1)];
    brw.omw_dfr[s] = z.OM;
    brw.ztop_dfr[s] = z.zt;
    brw.dwnp_dfr[s] = z.Di;
  }
}

}  // namespace

void Schermwerking(const Tgkmodel& model, Tseef& seef, int IB, float hbb, int isvr) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[IB];
  const TPadhoogten ph = Padhoogten(bron, hbb, seef.wp.CW.z);
  TWandeling w{model, seef, isvr, ph.hr, ph.zb, ph.hs, bron.D, ph.zw, bron.HMB};
  if (bron.doetmee) {
    LoopPadpunten(seef, bron.NS, [&w](const Tgeluidpad& pi, const Tgeluidpad& pc) { w.Punt(pi, pc); });
    w.Bodempunten(bron.NS);
  }
  BewaarScherm(seef.brw, w);
  if (Stuurvariabelen.UitvoerDebug) Tprintdebug::Debug_Omwegen(hbb, IB, isvr, seef.brw);
}

void WoonwijkSchermwerking(const Tgkmodel& model, Tseef& seef, int IB, float hbb, int) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[IB];
  const TPadhoogten ph = Padhoogten(bron, hbb, seef.wp.CW.z);
  float OM = GeenScherm, S = 0, ht = 0, Di = 0;
  int DH = 0;
  Toktaaf Cmbs{};
  if (bron.doetmee) {
    LoopPadpunten(seef, bron.NS, [&](const Tgeluidpad& pi, const Tgeluidpad&) {
      if (pi.EIND != e_woonwijk) return;
      const Toktaaf& cmbs = seef.mbs_g(pi.p_cmbs).cmbs;
      const float h = std::max(0.0F, pi.Z - pi.H);
      const int dh = model.Woonwijken[pi.NSG]->d_elb;
      if (h <= 0 || dh < 1) return;
      float om = 0, sw = 0, sb = 0;
      TdivOverdracht::omw(om, pi.Z, bron.D, pi.D, ph.hr, ph.zw, ph.zb, ph.hs, sw, sb, true);
      TdivOverdracht::schwer_wk(om, h, 0, 0, cmbs, dh, EersteBand, LaatsteBand, seef.ovd.DSCW);
      if (seef.ovd.DSCW[Totaalband] <= S) return;
      S = seef.ovd.DSCW[Totaalband];
      OM = om;
      ht = h;
      Di = pi.D;
      DH = dh;
      Cmbs = cmbs;
    });
  }
  Tbron_wp& brw = seef.brw;
  brw.omww = OM;
  brw.dwnpW = Di;
  brw.httw = ht;
  brw.cpw = 0;
  brw.ctw = 0;
  brw.p_dh = DH;
  brw.cmbsw = Cmbs;
  brw.cmbsw[Totaalband] = 0;
}

void SchermtopDiffractor(const Toktaaf& Adiff, Toktaaf& csdiff, float zt, float D, float Di, float hr, float zw,
                         float zb, float hs) {
  const float top = Rekensoort == Wegverkeer ? zt + TopVerhoging : zt;
  float OM = 0, SW = 0, SB = 0;
  TdivOverdracht::omw(OM, top, D, Di, hr, zw, zb, hs, SW, SB, false);
  TdivOverdracht::schermdiffractorwerking(OM, Adiff, 1, AantalBanden, csdiff);
}

bool ZwevendSchermBovenBron(const Tgkmodel& model, int iss, int cd, double x, double y, double zb) {
  const Tscherm& sch = *model.schermen[iss];
  if (!sch.zwevend) return false;
  const Tgkcoord& a = sch.crd(cd);
  const Tgkcoord& b = sch.crd(cd + 1);
  float onder = 0;
  Trekenhulp::HGTSNP(a.x, a.y, a.m, b.x, b.y, b.m, x, y, onder, Tolerantie);
  return onder > zb;
}
