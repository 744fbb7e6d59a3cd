#include "traffic/calc/levels/un_c_nivo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "traffic/calc/terms/un_c_diffractorcorrectie.h"
#include "traffic/calc/terms/un_c_divoverdracht.h"
#include "traffic/calc/emission/un_c_emissiewaarde.h"
#include "traffic/calc/terms/un_c_invent_mbs.h"
#include "traffic/calc/output/un_c_printuitvoer.h"
#include "traffic/calc/terms/un_c_schermwerking.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr float GeenEnergie = -300;   // a level at or below this adds no energy
constexpr float LegeSector = -499;    // a stored sector level at or below this is empty
constexpr double KleinsteGeometrie = 1e-10;
constexpr double Graad = std::numbers::pi / 180;
constexpr int Brugbronlijn = 1;
constexpr int Wegrijlijn = 1;          // driving line tiepe of road traffic
constexpr int DetailVariant = 2;

using emissiewaarde::AantalWegcategorieen;
using emissiewaarde::EnergieVanNiveau;

// Energies [band][period][variant] of the sector's sources.
using TAccu = std::array<std::array<std::array<double, AantalVarianten + 1>, AantalPerioden + 1>, AantalBanden + 1>;
// Energies per band, 1 to 8.
using TBandenergie = std::array<double, AantalBanden + 1>;

float Niveau(double E) { return static_cast<float>(10 * std::log10(E)); }

bool MetOptrektoeslag(int v, const Trijlijn& rln, int categorie) {
  return (v == 2 || v == 4) && rln.tiepe == Wegrijlijn && (categorie == 2 || categorie == 3);
}

// The emission spectrum of driving line rln for variant v and period p, its
// energetic total in E[9]; false when no emission value was used.
bool Emissiespectrum(const Trijlijn& rln, int p, int v, int bronhoogte, const TactiefWnp& wp, Toktaaf& E) {
  bool gebruikt = false;
  double totaal = 0;
  for (int b = 1; b <= AantalBanden; ++b) {
    double som = 0;
    const auto tel = [&](std::int16_t e, double t) {
      if (e == emissiewaarde::Geen) return;
      som += EnergieVanNiveau(e / 100.0 + t);
      gebruikt = true;
    };
    if (Rekensoort == Wegverkeer) {
      for (int k = 1; k <= AantalWegcategorieen; ++k) {
        tel(rln.emis[p][k][b], MetOptrektoeslag(v, rln, k) ? wp.T_OPTREK[rln.wegnr] : 0);
      }
    } else if (Rekensoort == Railverkeer) {
      tel(rln.emis[p][bronhoogte][b], 0);
    }
    E[b] = som > 0 ? Niveau(som) : GeenNiveau;
    if (som > 0) totaal += som;
  }
  E[Totaalband] = totaal > 0 ? Niveau(totaal) : GeenNiveau;
  return gebruikt;
}

// The details listing, written by a run with one worker that asks for it,
// is the only reader of the single-number summaries: the summaries of the
// transfer terms in their element 9, the total transfer and the source's
// total level. Without it they are not formed.
bool MetDetails() { return Stuurvariabelen.UitvoerDetails && EenThread; }

// The acceleration surcharge of the receiver on driving line rln: only a
// road's driving line gets one.
float Optrektoeslag(const Trijlijn& rln, const TactiefWnp& wp) {
  return Rekensoort == Wegverkeer && rln.tiepe == Wegrijlijn ? wp.T_OPTREK[rln.wegnr] : 0;
}

// The spectrum of Emissiespectrum for line l (rln), formed the first time
// the item asks for it and again only when the line's surcharge changed;
// its summary of a term without effect only when the item forms summaries.
const TEmissiespectrum& Spectrum(Tseef& seef, int l, const Trijlijn& rln, int p, int v, int bronhoogte) {
  const float toeslag = Optrektoeslag(rln, seef.wp);
  TEmissiespectrum& s = seef.emissies.Plek(l, p, v, bronhoogte);
  if (!s.gevormd || s.toeslag != toeslag) {
    s.gebruikt = Emissiespectrum(rln, p, v, bronhoogte, seef.wp, s.E);
    if (MetDetails()) s.zonderTerm = TdivOverdracht::Samenvatting(s.E, Toktaaf{}, false);
    s.toeslag = toeslag;
    s.gevormd = true;
  }
  return s;
}

bool BandTelt(const Toktaaf& E, const Toverdr& o, int b) { return E[b] > GeenNiveau && o.DRFL[b] > GeenNiveau; }

// The transfer of band b (b = 9: the summaries) in period p.
float Overdracht(const Toverdr& o, int b, int p) {
  return static_cast<float>(static_cast<double>(o.DLU[b]) - o.DGEO + o.DBOD[b] + o.CM[p] + o.DSCH[b] - o.DRFL[b] +
                            TdivOverdracht::Restterm);
}

// The source's level per band for spectrum E into BRNIV, the energy of
// each band level above -999 into energie, and the transfer spectrum T.
void Bandniveaus(Toverdr& o, const Toktaaf& E, int p, int v, Toktaaf& T, TBandenergie& energie) {
  for (int b = 1; b <= AantalBanden; ++b) {
    float& L = o.BRNIV[p][b][v];
    T[b] = BandTelt(E, o, b) ? Overdracht(o, b, p) : GeenNiveau;
    L = BandTelt(E, o, b) ? std::max(GeenNiveau, E[b] - T[b]) : GeenNiveau;
    energie[b] = L > GeenNiveau ? EnergieVanNiveau(L) : 0;
  }
}

// The total transfer into T[9] and the source's total level into BRNIV,
// from the band energies of Bandniveaus and the summaries of the terms.
void Totaalniveau(Toverdr& o, const Toktaaf& E, int p, int v, const TBandenergie& energie, Toktaaf& T) {
  double som = 0;
  for (int b = 1; b <= AantalBanden; ++b) som += energie[b];
  T[Totaalband] = Overdracht(o, Totaalband, p);
  float& tot = o.BRNIV[p][Totaalband][v];
  tot = som > 0 ? Niveau(som) : GeenNiveau;
  if (E[Totaalband] > GeenNiveau) tot = std::max(GeenNiveau, E[Totaalband] - T[Totaalband]);
}

void SchrijfDetails(const Tseef& seef, int l, int sector, const Toktaaf& E, const Toktaaf& T, int p, int rln) {
  Toktaaf bijdrage;
  for (int b = 1; b <= Totaalband; ++b) bijdrage[b] = seef.ovd.BRNIV[p][b][DetailVariant];
  SchrijfOverdrachtstermen(seef, 1, l, sector, E, p, rln);
  SchrijfOverdrachtstermen(seef, 2, l, sector, T, p, rln);
  SchrijfOverdrachtstermen(seef, 3, l, sector, bijdrage, p, rln);
}

bool VariantBerekend(int v) { return Rekensoort == Wegverkeer || v == 2 || v == 4; }

// Per variant v, the variant whose emission, and so whose levels, it
// repeats: 3 and 4 repeat 1 and 2, and 2 repeats 1 where the line gets no
// surcharge. The same for every period of a source.
using TGelijkeVarianten = std::array<int, AantalVarianten + 1>;
TGelijkeVarianten GelijkeVarianten(const Trijlijn& rln, const TactiefWnp& wp) {
  const bool toeslag = Optrektoeslag(rln, wp) != 0;
  TGelijkeVarianten gelijk{};
  for (int v = 1; v <= AantalVarianten; ++v) {
    const int w = SomVariant(v);
    gelijk[static_cast<std::size_t>(v)] = w == 2 && Rekensoort == Wegverkeer && !toeslag ? 1 : w;
  }
  return gelijk;
}

// The levels of source l in period p for every variant, added into acc and
// the line's energies. A variant that repeats an earlier one takes its
// levels as they are.
void Periode(Tseef& seef, const Trijlijn& rln, const Tsectorbron& bron, int l, int sector, int hoogte,
             int bronhoogte, int p, const TGelijkeVarianten& gelijk, TAccu& acc) {
  Toverdr& o = seef.ovd;
  Toktaaf E, T;
  bool gebruikt = false;
  std::array<TBandenergie, AantalVarianten + 1> G{};
  for (int v = 1; v <= AantalVarianten; ++v) {
    if (!VariantBerekend(v)) continue;
    const int w = gelijk[static_cast<std::size_t>(v)];
    if (w == v) {
      const TEmissiespectrum& spectrum = Spectrum(seef, bron.RLN, rln, p, v, bronhoogte);
      E = spectrum.E;
      gebruikt = spectrum.gebruikt;
      TBandenergie energie{};
      Bandniveaus(o, E, p, v, T, energie);
      if (MetDetails()) {
        TdivOverdracht::GEM_OVD(seef, E, spectrum.zonderTerm);
        Totaalniveau(o, E, p, v, energie, T);
      }
      for (int b = 1; b <= AantalBanden; ++b) G[v][b] = o.BRNIV[p][b][v] > GeenEnergie ? energie[b] : 0;
    } else {
      for (int b = 1; b <= Totaalband; ++b) o.BRNIV[p][b][v] = o.BRNIV[p][b][w];
      G[v] = G[w];
    }
    if (v == DetailVariant && MetDetails() && gebruikt) {
      SchrijfDetails(seef, l, sector, E, T, p, bron.RLN);
    }
    if (SomVariant(v) != v) continue;
    for (int b = 1; b <= AantalBanden; ++b) {
      acc[b][p][v] += G[v][b];
      seef.lijn_niv[bron.RLN][p][hoogte][v] += static_cast<float>(G[v][b]);
    }
  }
}

void Bron(const Tgkmodel& model, Tseef& seef, int l, int sector, int hoogte, int bronhoogte, float hbb, int isvr,
          TAccu& acc) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[l];
  const Trijlijn& rln = *model.rijlijnen[bron.RLN];
  if (Rekensoort == Wegverkeer) Tinvent_mbs::Start(model, seef, l, hbb, isvr);
  Schermwerking(model, seef, l, hbb, isvr);
  WoonwijkSchermwerking(model, seef, l, hbb, isvr);
  if (Rekensoort == Wegverkeer) {
    OverdrachtWeg(model, seef, l, sector, hbb, isvr);
  } else {
    OverdrachtRail(model, seef, l, sector, hbb);
  }
  const TGelijkeVarianten gelijk = GelijkeVarianten(rln, seef.wp);
  for (int p = 1; p <= AantalPerioden; ++p) {
    if (Stuurvariabelen.Perioden[p]) Periode(seef, rln, bron, l, sector, hoogte, bronhoogte, p, gelijk, acc);
  }
}

void TelSectorOp(Tseef& seef, const TAccu& acc, int sector, int hoogte) {
  for (int v = 1; v <= AantalVarianten; ++v) {
    for (int p = 1; p <= AantalPerioden; ++p) {
      if (!Stuurvariabelen.Perioden[p]) continue;
      double S = 0;
      for (int b = 1; b <= AantalBanden; ++b) {
        const double a = acc[b][p][SomVariant(v)];
        seef.Toniv[hoogte][b][p][v] = static_cast<float>(seef.Toniv[hoogte][b][p][v] + a);
        S += a;
      }
      if (S <= 0) continue;
      float& sectn = seef.sectn[sector][hoogte][p][v];
      if (sectn > LegeSector) S += EnergieVanNiveau(sectn);
      sectn = Niveau(S);
    }
  }
}

template <class Treeks>
bool Eindig(const Treeks& t) {
  return std::all_of(t.begin(), t.end(), [](float w) { return std::isfinite(w); });
}

// A term that is no number would end up in the result files; the work item
// fails instead, as a floating-point fault would end it.
void ControleerEindig(const Toverdr& o) {
  const bool eindig = std::isfinite(o.DGEO) && Eindig(o.CM) && Eindig(o.DRFL) && Eindig(o.DLU) && Eindig(o.DSCH) &&
                      Eindig(o.CDFR) && Eindig(o.DBOD);
  if (!eindig) throw std::domain_error("overdrachtsterm is geen getal");
}

double Kijkhoek(const Tseef& seef, const Tsectorbron& bron, int k) {
  return bron.PHI != 0 ? bron.PHI : seef.sh.stap[static_cast<std::size_t>(k)].stap;
}

// The terms that road and rail share after the geometric term and the
// screen effect: air, ground and meteo, reflection.
void GemeenschappelijkeTermen(const Tgkmodel& model, Tseef& seef, int l, float hbb) {
  TdivOverdracht::OVDRLU(seef, seef.gpaden.fbrn[l]->DS);
  TdivOverdracht::OVDRDE(seef, l, hbb);
  TdivOverdracht::BRRFL(model, seef, l, hbb);
  ControleerEindig(seef.ovd);
}

// Band levels up to this many dB keep the energy sum of the eight bands
// within single precision.
constexpr float EindigeEnergiesom = 370;

// Bands M1..M2 of the screen effect of the terms in brw into DSCH.
void Schermbanden(const Tbron_wp& brw, int M1, int M2, Toktaaf& DSCH) {
  Toktaaf T;
  TdivOverdracht::schwerBanden(brw.omw, brw.htt, brw.cp, brw.ct, brw.Csdiff, brw.cmbs, M1, M2, T);
  for (int b = M1; b <= M2; ++b) DSCH[b] = T[b];
}

// The screen effect per band: the compared bands as the screen comparison
// computed them from the same terms, the others here. Its energy sum
// (element 9) is read by no one here: the details listing forms its own
// summary. It is formed only where it could overflow, as such a term ends
// the work item in ControleerEindig.
void Schermeffect(Tseef& seef) {
  const Tbron_wp& brw = seef.brw;
  Toktaaf& DSCH = seef.ovd.DSCH;
  DSCH = brw.vergelekenBanden;
  Schermbanden(brw, 1, EersteVergelekenBand - 1, DSCH);
  Schermbanden(brw, LaatsteVergelekenBand + 1, AantalBanden, DSCH);
  const bool kanOverlopen =
      std::any_of(DSCH.begin(), DSCH.end(), [](float w) { return !(w <= EindigeEnergiesom); });
  if (kanOverlopen) DSCH[Totaalband] = TdivOverdracht::Energiesom(DSCH, 1, AantalBanden);
}

}  // namespace

float GeometrischeTermWeg(double Phi, float D, float DS, double HK) {
  return static_cast<float>(
      10 * std::log10(std::max(Phi * D / DS / (static_cast<double>(DS) * std::sin(HK * Graad)), KleinsteGeometrie)));
}

float GeometrischeTermRail(double Phi, float D, float DS, double HK) {
  return static_cast<float>(
      10 * std::log10(std::max(std::sin(HK * Graad) * Phi * D / DS / DS, KleinsteGeometrie)));
}

void OverdrachtWeg(const Tgkmodel& model, Tseef& seef, int l, int k, float hbb, int isvr) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[l];
  seef.ovd.DGEO = GeometrischeTermWeg(Kijkhoek(seef, bron, k), bron.D, bron.DS, bron.HK);
  Schermeffect(seef);
  DiffractorCorrectie(model, seef, l, hbb, isvr);
  for (int b = 1; b <= AantalBanden; ++b) seef.ovd.DSCH[b] += seef.ovd.CDFR[b];
  GemeenschappelijkeTermen(model, seef, l, hbb);
}

void OverdrachtRail(const Tgkmodel& model, Tseef& seef, int l, int k, float hbb) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[l];
  const double Phi = Kijkhoek(seef, bron, k);
  seef.ovd.DGEO = model.rijlijnen[bron.RLN]->brontiepe == Brugbronlijn
                      ? GeometrischeTermWeg(Phi, bron.D, bron.DS, bron.HK)
                      : GeometrischeTermRail(Phi, bron.D, bron.DS, bron.HK);
  Schermeffect(seef);
  GemeenschappelijkeTermen(model, seef, l, hbb);
}

void NiveauPerSectorbron(const Tgkmodel& model, Tseef& seef, int sector, int hoogte, int bronhoogte, float hbb,
                         int isvr) {
  const auto& fbrn = seef.gpaden.fbrn;
  if (fbrn.aantal() == 0) return;
  TAccu acc{};
  for (int l = 1; l <= fbrn.aantal(); ++l) {
    if (fbrn[l]->doetmee) Bron(model, seef, l, sector, hoogte, bronhoogte, hbb, isvr, acc);
  }
  TelSectorOp(seef, acc, sector, hoogte);
}
