/*
 * Computes the levels of one receiver or grid point and has its result lines written. WNPNIV and
 * RSTNIV store the model, put the point into the shared Tseef state and let BerekenNiveau trace
 * and sum the sectors per facade side. The sums in Toniv and lijn_niv stay energies until
 * BepaalTotalen and BepaalWegNiveaus turn them into levels, so sides and driving lines can simply
 * be added before that. A point of nonzero kind is computed for both faces of a dummy wall picked
 * by the thread number.
 */
#include "traffic/calc/levels/un_c_wnp_niv.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "traffic/calc/terms/un_bodemprofiel.h"
#include "traffic/calc/paths/un_c_bepaalsectoren.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/calc/levels/un_c_nivo.h"
#include "traffic/calc/emission/un_c_optrektoeslagen.h"
#include "traffic/calc/output/un_c_printRST.h"
#include "traffic/calc/output/un_c_printwnh.h"
#include "traffic/calc/output/un_c_printwns.h"
#include "traffic/calc/levels/un_rastht.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_gebouw.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr int HoogsteHoogte = 10;
constexpr double Tolerantie = 0.01;
constexpr int SoortRasterpunt = 5;
constexpr float DummyBreedte = 1;   // half the length of the dummy wall, m
constexpr float DummyBoven = 1;     // the wall's top above the highest receiver position, m

// Source heights above the driving line per source-height index, by
// calculation kind; road traffic has one.
constexpr float WegBronhoogte = 0.75F;
constexpr std::array<float, Twnp_niv::RailBronhoogten> RailHoogten = {0, 0.5F, 2, 4, 5};

// A band energy as a level, the logarithm taken in double.
float Niveau(float E) { return E > 0 ? static_cast<float>(10 * std::log10(static_cast<double>(E))) : GeenNiveau; }

// Kind 0 is a facade receiver; any other kind, grid points included, has no facade of its own.
bool VrijVeld(int tiepe) { return tiepe != 0; }

}  // namespace

// TraceerSector hands the first Tmvhgtdata to the path tracing and the second to the ground
// profile, so the two steps do not share it.
Twnp_niv::Twnp_niv()
    : fseef(std::make_unique<Tseef>()),
      fgpad_mvhgtdata(std::make_unique<Tmvhgtdata>()),
      fmvh_mvhgtdata(std::make_unique<Tmvhgtdata>()) {}

// Keeps pointers, not copies: the model and the blocks must outlive the work on this item.
void Twnp_niv::BewaarModel(Tgkmodel& model, const Tblokken& blokken) {
  fmodel = &model;
  fblokken = &blokken;
}

void Twnp_niv::WNPNIV(Twaarneempunt& wnp, int isvr, int threadnummer, Tgkmodel& model, const Tblokken& blokken) {
  BewaarModel(model, blokken);
  ZetWaarneempunt(wnp, threadnummer);
  // The line sums are sized by the NHT that ZetWaarneempunt has just set, and must exist before
  // the sectors add to them.
  fseef->InitLijnNiv(model.rijlijnen.Count(), AantalPerioden, fseef->wp.NHT, AantalVarianten);
  BerekenNiveau(isvr, threadnummer, Bronhoogten());
  TprintWNH::WNP(wnp, fseef->Toniv, isvr, threadnummer);
  if (model.Wegen.Count() > 1) {
    BepaalWegNiveaus();
    TprintWNH::WEG(model, wnp, fseef->weg_toniv, isvr, threadnummer);
  }
}

void Twnp_niv::RSTNIV(Twaarneempunt& wnp, Traster& rst, int L, int K, double xw, double yw, int isvr,
                      int threadnummer, Tgkmodel& model, const Tblokken& blokken) {
  BewaarModel(model, blokken);
  // The dummy receiver serves more than one grid point, and ZetRasterpunt clears this flag for a
  // point inside a building; without the reset the next point would be skipped too.
  wnp.doetmee = true;
  ZetRasterpunt(wnp, rst, threadnummer, xw, yw);
  if (!wnp.doetmee) return;
  BerekenNiveau(isvr, threadnummer, Bronhoogten());
  TprintRST::SchrijfRST(*fseef, L, K, isvr);
}

int Twnp_niv::Bronhoogten() const { return Rekensoort == Railverkeer ? RailBronhoogten : 1; }

void Twnp_niv::ZetWaarneempunt(Twaarneempunt& wnp, int threadnummer) {
  TactiefWnp& wp = fseef->wp;
  wp.WNP = &wnp;
  wp.CW = wnp.crd(0);
  wp.NHT = wnp.NRH;
  wp.TIEPE = wnp.tiepe;
  wp.T_GEB = wnp.T_geb;
  wp.NRRFL = wnp.NRRFL;
  // The dummy building of a free-field receiver is the worker's own.
  wp.IGBW = VrijVeld(wnp.tiepe) ? threadnummer : wnp.NRgeb;
  // The 0 of a free-field point is provisional: ZetGevelzijde replaces it by face 1 or 3.
  wp.IGVW = VrijVeld(wnp.tiepe) ? 0 : wnp.NRgev;
}

void Twnp_niv::ZetRasterpunt(Twaarneempunt& wnp, Traster& rst, int threadnummer, double xw, double yw) {
  wnp.hbm[0] = rst.hbm;
  wnp.tiepe = SoortRasterpunt;
  wnp.NRH = 1;
  wnp.crd(0).x = xw;
  wnp.crd(0).y = yw;
  wnp.w_dh_min[0] = 0;

  TactiefWnp& wp = fseef->wp;
  wp.WNP = &wnp;
  wp.RST = &rst;
  wp.CW = wnp.crd(0);
  wp.NRP = 0;
  wp.NHT = 1;
  wp.TIEPE = SoortRasterpunt;
  wp.IGBW = threadnummer;
  wp.IGVW = 0;
  fseef->InitLijnNiv(fmodel->rijlijnen.Count(), AantalPerioden, 1, AantalVarianten);
  // The ground height has to come before the building test, which works at the absolute height:
  // ground at 12 m and hbm 5 m test the point at 17 m.
  rastht(*fmodel, rst, wp.CW.m, xw, yw);
  wp.NRRFL = Stuurvariabelen.NRRFL;
  const float z = wp.CW.m + rst.hbm;
  if (fmodel->Punt_In_Gebouwen3D(xw, yw, z) >= 0 || fmodel->Punt_In_Bebouwing3D(xw, yw, z) >= 0) {
    wnp.doetmee = false;
  }
}

// The last AantalThreads buildings of the model are the dummies, one per worker numbered from 1.
// With 100 buildings and 4 threads, worker 1 gets index 96 and worker 4 index 99.
Tgebouw& Twnp_niv::DummyGebouw(int threadnummer) const {
  return *fmodel->Gebouwen[fmodel->Gebouwen.Count() - AantalThreads + threadnummer - 1];
}

// Builds a wall without thickness through the point: corners 0 and 1 coincide, as do 2 and 3, so
// only the faces 1 to 2 and 3 to 0 have length and get a line. With ground at 3 m and receiver
// heights of 1.5 and 5 m the highest position is 8 m and the wall's top 9 m.
void Twnp_niv::VormDummyGebouw(int threadnummer) {
  const TactiefWnp& wp = fseef->wp;
  float top = GeenHoogte;
  for (int i = 0; i < wp.NHT; ++i) top = std::max(top, wp.CW.m + wp.WNP->hbm[i]);
  Tgebouw& gebouw = DummyGebouw(threadnummer);
  const double x = wp.CW.x;
  const double y = wp.CW.y;
  const std::array<double, 4> hoekx = {x - DummyBreedte, x - DummyBreedte, x + DummyBreedte, x + DummyBreedte};
  for (int i = 0; i < 4; ++i) {
    gebouw.crd(i) = Tgkcoord(hoekx[static_cast<std::size_t>(i)], y, top + DummyBoven, wp.CW.m);
  }
  Trekenhulp::LVG_IDIF_R(gebouw.crd(1), gebouw.crd(2), gebouw.lvg(1));
  Trekenhulp::LVG_IDIF_R(gebouw.crd(3), gebouw.crd(0), gebouw.lvg(3));
}

void Twnp_niv::ZetGevelzijde(int zijde, int threadnummer) {
  TactiefWnp& wp = fseef->wp;
  if (wp.TIEPE == 0) {
    wp.CLW = wp.WNP->CRD_L;
    wp.CRW = wp.WNP->CRD_R;
  } else {
    // Side 1 is the face from corner 1 to corner 2, side 2 the face back
    // from corner 3 to corner 0.
    const Tgebouw& gebouw = DummyGebouw(threadnummer);
    const bool eerste = zijde == 1;
    wp.IGVW = eerste ? 1 : 3;
    wp.CLW = &gebouw.crd(eerste ? 1 : 3);
    wp.CRW = &gebouw.crd(eerste ? 2 : 0);
  }
  Trekenhulp::LVG_IDIF_R(wp.CLW->x, wp.CLW->y, wp.CRW->x, wp.CRW->y, wp.AGW, wp.BGW, wp.CGW, wp.DIFW);
  // A free-field point already lies on its dummy wall, halfway between the corners, so the step
  // below is for facade receivers only.
  if (wp.TIEPE != 0) return;
  double AL = 0;
  int BL = 0;
  double CL = 0;
  Trekenhulp::LOODL(wp.AGW, wp.BGW, wp.CGW, wp.CW.x, wp.CW.y, AL, BL, CL, wp.CW.x, wp.CW.y, Tolerantie);
}

// The index j counts from 1: for rail, j = 3 takes entry 2 of the table, 2 m. For road j has no
// influence.
void Twnp_niv::ZetBronhoogte(int j) {
  if (Rekensoort == Wegverkeer) fhbb = WegBronhoogte;
  if (Rekensoort == Railverkeer) fhbb = RailHoogten[static_cast<std::size_t>(j - 1)];
}

// Slant distance from the plan distance and the height difference, so CW.z and fhbb must be
// current. With D 40 m, the receiver at 35 m and a source at 4.25 + 0.75 m, the height difference
// is 30 m and DS 50 m.
void Twnp_niv::BerekenBronafstanden() {
  const TactiefWnp& wp = fseef->wp;
  auto& fbrn = fseef->gpaden.fbrn;
  for (int l = 1; l <= fbrn.aantal(); ++l) {
    Tsectorbron& bron = *fbrn[l];
    const double dz = static_cast<double>(wp.CW.z) - bron.Z - fhbb;
    bron.DS = static_cast<float>(std::sqrt(static_cast<double>(bron.D) * bron.D + dz * dz));
  }
}

void Twnp_niv::BerekenNiveau(int isvr, int threadnummer, int nBronhoogten) {
  fseef->threadnummer = threadnummer;
  int zijden = 1;
  if (VrijVeld(fseef->wp.TIEPE)) {
    VormDummyGebouw(threadnummer);
    zijden = 2;
  }
  if (Rekensoort == Wegverkeer) ZetOptrektoeslagen();
  for (int s = 1; s <= zijden; ++s) {
    // Each side starts from empty sums; the first side's energies survive in Bewaar, where
    // TelZijdenOp puts them.
    fseef->LeegToniv();
    ZetGevelzijde(s, threadnummer);
    Tbepaalsectoren::Start(*fseef);
    Tbepaalsectoren::MiniSector(*fmodel, *fseef);
    fseef->InitSectN(fseef->sh.ianst, HoogsteHoogte, AantalPerioden, AantalVarianten);
    for (int k = 0; k < fseef->sh.ianst; ++k) BerekenSector(k, isvr, nBronhoogten);
    TelZijdenOp(VrijVeld(fseef->wp.TIEPE) ? s : 0);
    // Written inside the loop, so a free-field point gets its sector output once per side.
    if (Stuurvariabelen.UitvoerSectoren) TprintWNS::SchrijfWNS(*fseef, isvr);
  }
  BepaalTotalen();
}

// A facade receiver's surcharges look only at points in front of its facade
// line; every point lies before a free-field receiver or grid point.
void Twnp_niv::ZetOptrektoeslagen() {
  TactiefWnp& wp = fseef->wp;
  const Tgklijnvg* gevel = wp.TIEPE == 0 ? &fmodel->Bebouwing[wp.IGBW]->lvg(wp.IGVW) : nullptr;
  BepaalOptrektoeslagen(*fmodel, wp.CW.x, wp.CW.y, gevel, wp.T_OPTREK);
}

// One sector: its paths and ground with the first receiver height and
// source height, then every receiver height and source height over the
// sector's sources. A reflection on a tilted screen depends on both heights:
// such a sector is traced again for every further combination.
void Twnp_niv::BerekenSector(int k, int isvr, int nBronhoogten) {
  TactiefWnp& wp = fseef->wp;
  const Twaarneempunt& wnp = *wp.WNP;
  bool hellend = false;
  wp.HZW = wnp.hbm[0];
  wp.CW.z = wp.CW.m + wp.HZW;
  ZetBronhoogte(1);
  TraceerSector(k, isvr, hellend);
  // Tracing has just produced the sector sources, which still need their DS for the first pair of
  // heights.
  BerekenBronafstanden();
  for (int i = 0; i < wp.NHT; ++i) {
    wp.HZW = wnp.hbm[i];
    wp.W_DH_MIN = wnp.w_dh_min[i];
    wp.CW.z = wp.CW.m + wp.HZW;
    for (int j = 1; j <= nBronhoogten; ++j) {
      ZetBronhoogte(j);
      if (hellend && (j > 1 || i > 0)) {
        // The retrace reports into a flag of its own, so hellend keeps the answer of the first
        // trace. With 3 receiver heights and 5 source heights a tilted sector is traced 15 times,
        // once above and 14 times here.
        bool opnieuw = false;
        TraceerSector(k, isvr, opnieuw);
      }
      // Has to follow both the height changes and a retrace, as each of them makes the earlier DS
      // values out of date.
      BerekenBronafstanden();
      NiveauPerSectorbron(*fmodel, *fseef, k, i, j, fhbb, isvr);
    }
  }
}

// The paths and sector sources of sector k at the current heights, then
// their ground profile and zones.
void Twnp_niv::TraceerSector(int k, int isvr, bool& hellend) {
  Tseef& seef = *fseef;
  TactiefWnp& wp = seef.wp;
  seef.gpaden.Start(*fmodel, *fblokken, *fgpad_mvhgtdata, seef.sh, wp, k, isvr, fhbb, hellend);
  // Works on the paths and sources that the call above has filled, so the order is fixed.
  BodemprofielEnZones(*fmodel, *fblokken,
                      {seef.gpaden.fpad, seef.gpaden.fbrn, wp.CW, wp.NRP, seef.dstn, seef.K1, seef.gpaden.fbeencellen},
                      *fmvh_mvhgtdata);
}

// With a = 1 the side's energies are saved, otherwise the saved ones are added to the current
// side; side 1 must therefore come first. Two sides of 60 dB in a band add up as energies to 63
// dB.
void Twnp_niv::TelZijdenOp(int a) {
  if (!VrijVeld(fseef->wp.TIEPE)) return;
  TToniv& toniv = fseef->Toniv;
  TToniv& bewaar = fseef->Bewaar;
  for (int h = 0; h < fseef->wp.NHT; ++h) {
    for (int b = 1; b <= AantalBanden; ++b) {
      for (int p = 1; p <= AantalPerioden; ++p) {
        if (!Stuurvariabelen.Perioden[p]) continue;
        for (int v = 1; v <= AantalVarianten; ++v) {
          if (a == 1) {
            bewaar[h][b][p][v] = toniv[h][b][p][v];
          } else {
            toniv[h][b][p][v] += bewaar[h][b][p][v];
          }
        }
      }
    }
  }
}

// Replaces the energies in place by levels, so it may run only once per item and after the last
// side has been added.
void Twnp_niv::BepaalTotalen() {
  TToniv& toniv = fseef->Toniv;
  for (int v = 1; v <= AantalVarianten; ++v) {
    for (int h = 0; h < fseef->wp.NHT; ++h) {
      for (int p = 1; p <= AantalPerioden; ++p) {
        if (!Stuurvariabelen.Perioden[p]) {
          // A period that is switched off gets the no-level value in all bands and the total, so
          // its sums are not mistaken for levels.
          for (int b = 1; b <= Totaalband; ++b) toniv[h][b][p][v] = GeenNiveau;
          continue;
        }
        Toktaaf banden;
        for (int b = 1; b <= AantalBanden; ++b) {
          toniv[h][b][p][v] = Niveau(toniv[h][b][p][v]);
          banden[b] = toniv[h][b][p][v];
        }
        toniv[h][Totaalband][p][v] = Trekenhulp::TOTNIV(banden, GeenNiveau);
      }
    }
  }
}

void Twnp_niv::BepaalWegNiveaus() {
  const int nWegen = fmodel->Wegen.Count();
  const int NHT = fseef->wp.NHT;
  fseef->InitWegToniv(nWegen, AantalPerioden, NHT, AantalVarianten);
  Tweg_toniv& weg = fseef->weg_toniv;
  const Tlijn_niv& lijn = fseef->lijn_niv;
  for (int l = 0; l < fmodel->rijlijnen.Count(); ++l) {
    const int w = fmodel->rijlijnen[l]->wegnr;
    // A driving line without a valid road number adds to no road.
    if (w < 0 || w >= nWegen) continue;
    for (std::size_t p = 1; p <= AantalPerioden; ++p) {
      for (std::size_t h = 0; h < static_cast<std::size_t>(NHT); ++h) {
        for (int v = 1; v <= AantalVarianten; ++v) {
          weg[w][p][h][static_cast<std::size_t>(v)] += lijn[l][p][h][static_cast<std::size_t>(SomVariant(v))];
        }
      }
    }
  }
  // A second pass, since several driving lines can belong to one road and the logarithm may be
  // taken only of their complete sum.
  for (int w = 0; w < nWegen; ++w) {
    for (std::size_t p = 1; p <= AantalPerioden; ++p) {
      for (std::size_t h = 0; h < static_cast<std::size_t>(NHT); ++h) {
        for (std::size_t v = 1; v <= AantalVarianten; ++v) weg[w][p][h][v] = Niveau(weg[w][p][h][v]);
      }
    }
  }
}
