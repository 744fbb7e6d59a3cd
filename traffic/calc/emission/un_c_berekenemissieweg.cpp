#include "traffic/calc/emission/un_c_berekenemissieweg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "traffic/calc/emission/un_c_emissiewaarde.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using emissiewaarde::AantalWegcategorieen;
using emissiewaarde::Geen;

constexpr int HoogsteType = 99;
constexpr int Wegrijlijn = 1;  // tiepe of a road driving line
constexpr float LaagsteSnelheid = 30;
constexpr double Drempel = 0.01;            // least speed and intensity that count
constexpr double Profielmarge = 0.01;       // km/h on both bounds of a profile
constexpr double MinimaalHoogteverschil = 6;  // m, for a slope correction

// Road-surface types: built in up to 17, not used from 18 to 89, the input's
// own from 90.
constexpr int HoogsteIngebouwd = 17;
constexpr int LaagsteEigen = 90;
constexpr const char* OngebruiktWegdek = "wegdektypes 18..89 worden niet gebruikt, 90+ is zelf in te stellen";

using Tbanden = std::array<double, AantalBanden>;

// Per vehicle category 1 to 4.
struct Tcategorie {
  Tbanden alpha;          // emission coefficient, dB
  Tbanden beta;           // speed coefficient
  double vref;            // reference speed, km/h
  float vbovengrens;      // upper end of the speed range, km/h
  double hellingfactor;   // slope correction: max(0, factor·s − aftrek)
  double hellingaftrek;
};

constexpr std::array<Tcategorie, AantalWegcategorieen> Categorieen = {{
    {{69.8, 80.1, 86.6, 94.5, 103.3, 98.5, 89.5, 77.7},
     {15.2, 27.6, 23.1, 29.1, 40.4, 40.1, 37.0, 34.8}, 80, 160, 0.25, 0.75},
    {{77.9, 87.1, 94.6, 103.8, 105.3, 99.1, 92.9, 83.9},
     {29.7, 26.6, 32.2, 44.1, 42.9, 35.9, 29.8, 29.3}, 70, 110, 0.5, 1.5},
    {{79.3, 89.1, 96.3, 105.9, 107.6, 100.6, 94.3, 84.6},
     {10.8, 18.1, 24.3, 33.0, 36.1, 28.0, 20.2, 17.8}, 70, 110, 0.5, 1.5},
    {{82.0, 90.0, 97.0, 99.0, 96.0, 96.0, 93.0, 87.0},
     {29.0, 29.0, 29.0, 29.0, 29.0, 29.0, 29.0, 29.0}, 80, 160, 0, 0},
}};

const Tcategorie& Categorie(int k) { return Categorieen[static_cast<std::size_t>(k - 1)]; }

// The findings of one driving line, reported once each after its bands, in
// this order.
enum Tvlag : int { OnderProfiel, BovenProfiel, Onder30, BovenBereik, AantalVlaggen };

struct Tvlagmelding {
  const char* tekst;
  Tfoutcode foutcode;
};

constexpr std::array<Tvlagmelding, AantalVlaggen> Vlagmeldingen = {{
    {"snelheid lager dan opgegeven profiel", ft_waarschuwing},
    {"snelheid hoger dan opgegeven profiel", ft_invoer},
    {"snelheid lager dan 30 km", ft_waarschuwing},
    {"snelheid hoger dan snelheidsbereik", ft_invoer},
}};

using Tvlaggen = std::array<bool, AantalVlaggen>;

// The speed range of every road-surface type and category: the built-in
// one, replaced where the input gave its own. Type 0 (no type) has none.
struct Tsnelheidsprofiel {
  TReeks<TReeks<float, 0, HoogsteType>, 1, AantalWegcategorieen> vmin{};
  TReeks<TReeks<float, 0, HoogsteType>, 1, AantalWegcategorieen> vmax{};
};

bool IsIngebouwdOfEigen(int type) {
  return (type >= 1 && type <= HoogsteIngebouwd) || type >= LaagsteEigen;
}

Tsnelheidsprofiel BepaalSnelheidsprofiel(const Tgkmodel& model) {
  Tsnelheidsprofiel profiel;
  for (int k = 1; k <= AantalWegcategorieen; ++k) {
    for (int type = 1; type <= HoogsteType; ++type) {
      if (IsIngebouwdOfEigen(type)) {
        profiel.vmin[k][type] = LaagsteSnelheid;
        profiel.vmax[k][type] = Categorie(k).vbovengrens;
      }
      if (model.vmax_wdc[k][type] != 0) {
        profiel.vmin[k][type] = static_cast<float>(model.vmin_wdc[k][type]);
        profiel.vmax[k][type] = static_cast<float>(model.vmax_wdc[k][type]);
      }
    }
  }
  return profiel;
}

// The gradient in percent of the first segment; 0, with a message, when its
// height difference is under 6 m.
double Hellingpercentage(const Trijlijn& rln) {
  if (rln.AantalPunten() > 2) {
    SchrijfFout("rijlijn met hellingcorrectie mag max 2 coordinaten hebben", ft_invoer, o_RLN, rln.Zonn_Id);
  }
  if (rln.AantalPunten() < 2) return 0;
  const Tgkcoord& p1 = rln.crd(0);
  const Tgkcoord& p2 = rln.crd(1);
  const double dz = std::fabs(static_cast<double>(p1.z) - p2.z);
  const double d = Trekenhulp::afst(p1.x, p1.y, 0, p2.x, p2.y, 0);
  if (dz < MinimaalHoogteverschil) {
    SchrijfFout("Hellingcorrectie alleen vanaf 6 m hoogteverschil", ft_invoer, o_RLN, rln.Zonn_Id);
    return 0;
  }
  return 100 * dz / d;
}

TReeks<double, 1, AantalWegcategorieen> Hellingcorrecties(const Trijlijn& rln) {
  TReeks<double, 1, AantalWegcategorieen> correctie{};
  if (!rln.hell) return correctie;
  const double s = Hellingpercentage(rln);
  for (int k = 1; k <= AantalWegcategorieen; ++k) {
    correctie[k] = std::max(0.0, Categorie(k).hellingfactor * s - Categorie(k).hellingaftrek);
  }
  return correctie;
}

// Everything one value of a driving line needs besides its period, category
// and band.
struct Tlijnwerk {
  const Tgkmodel& model;
  const Tsnelheidsprofiel& profiel;
  const Trijlijn& rln;
  TReeks<double, 1, AantalWegcategorieen> helling;
  Tvlaggen vlaggen{};
};

void ToetsProfiel(Tlijnwerk& werk, int k, float v) {
  if (v < werk.profiel.vmin[k][werk.rln.dek] - Profielmarge) werk.vlaggen[OnderProfiel] = true;
  if (v > werk.profiel.vmax[k][werk.rln.dek] + Profielmarge) werk.vlaggen[BovenProfiel] = true;
}

// The road-surface correction of category k in band i at speed v.
double Wegdekcorrectie(Tlijnwerk& werk, int k, int i, float v) {
  const int dek = werk.rln.dek;
  if (dek > HoogsteIngebouwd && dek < LaagsteEigen) throw std::runtime_error(OngebruiktWegdek);
  const Twegdekcorrectie& wdc = *werk.model.Wdc[dek];
  const double vref = Categorie(k).vref;
  if (dek <= HoogsteIngebouwd) {
    ToetsProfiel(werk, k, v);
    const float vbegrensd = std::min(v, werk.profiel.vmax[k][dek]);
    return wdc.sigma[k][i] + wdc.tauw[k] * std::log10(vbegrensd / vref);
  }
  if (!wdc.doetmee[k]) return 0;
  ToetsProfiel(werk, k, v);
  return wdc.sigma[k][i] + wdc.tauw[k] * std::log10(v / vref);
}

// One value of period j, category k and band i computed from the traffic.
std::int16_t BerekenWaarde(Tlijnwerk& werk, int j, int k, int i) {
  const Tcategorie& cat = Categorie(k);
  float v = werk.rln.sp[j][k];
  if (v > 0 && v < LaagsteSnelheid) {
    v = LaagsteSnelheid;
    werk.vlaggen[Onder30] = true;
  }
  if (v > cat.vbovengrens) werk.vlaggen[BovenBereik] = true;
  const float q = werk.rln.bel[j][k];
  if (!(v > Drempel && q > Drempel)) return Geen;
  const std::size_t b = static_cast<std::size_t>(i - 1);
  const double e0 = 10 * std::log10(static_cast<double>(q) / v) + cat.alpha[b] + cat.beta[b] * std::log10(v / cat.vref);
  const float e = static_cast<float>(e0 + Wegdekcorrectie(werk, k, i, v) + werk.helling[k]);
  if (!(e > 0)) return Geen;
  return emissiewaarde::Honderdsten(static_cast<double>(e) + werk.rln.cplafond);
}

// Band i of period j from a given emission record: category 1 alone.
void NeemEmissierecord(const Tgkmodel& model, Trijlijn& rln, int j, int i) {
  for (int k = 1; k <= AantalWegcategorieen; ++k) rln.emis[j][k][i] = Geen;
  const Temissie& ems = *model.Ems[rln.n_em];
  if (rln.per[j] && ems.isGedefinieerd[j] && ems.L[j][i] != Geen) {
    rln.emis[j][1][i] = static_cast<std::int16_t>(ems.L[j][i]);
  }
}

void BerekenBanden(Tlijnwerk& werk, Trijlijn& rln) {
  for (int i = 1; i <= AantalBanden; ++i) {
    for (int j = 1; j <= AantalPerioden; ++j) {
      if (rln.n_em > 0) {
        NeemEmissierecord(werk.model, rln, j, i);
      } else if (rln.per[j] && rln.tiepe == Wegrijlijn) {
        for (int k = 1; k <= AantalWegcategorieen; ++k) rln.emis[j][k][i] = BerekenWaarde(werk, j, k, i);
      }
    }
  }
}

void MeldVlaggen(const Trijlijn& rln, const Tvlaggen& vlaggen) {
  for (int v = 0; v < AantalVlaggen; ++v) {
    const Tvlagmelding& melding = Vlagmeldingen[static_cast<std::size_t>(v)];
    if (vlaggen[static_cast<std::size_t>(v)]) SchrijfFout(melding.tekst, melding.foutcode, o_RLN, rln.Zonn_Id);
  }
}

// The energetic sum of the bands of one period and category; Geen without
// any energy.
std::int16_t Bandtotaal(const TReeks<std::int16_t, 1, 9>& waarden) {
  double som = 0;
  for (int i = 1; i <= AantalBanden; ++i) {
    if (waarden[i] != Geen) som += emissiewaarde::Energie(waarden[i]);
  }
  return som > 0 ? emissiewaarde::Honderdsten(emissiewaarde::Decibel(som)) : Geen;
}

void BerekenTotalen(Trijlijn& rln) {
  for (int j = 1; j <= AantalPerioden; ++j) {
    for (int k = 1; k <= AantalWegcategorieen; ++k) {
      auto& waarden = rln.emis[j][k];
      waarden[Totaalband] = Stuurvariabelen.Perioden[j] ? Bandtotaal(waarden) : Geen;
    }
  }
}

void BerekenLijn(const Tgkmodel& model, const Tsnelheidsprofiel& profiel, Trijlijn& rln) {
  Tlijnwerk werk{model, profiel, rln, Hellingcorrecties(rln)};
  BerekenBanden(werk, rln);
  MeldVlaggen(rln, werk.vlaggen);
  BerekenTotalen(rln);
}

}  // namespace

void BerekenEmissieWeg(Tgkmodel& model) {
  const Tsnelheidsprofiel profiel = BepaalSnelheidsprofiel(model);
  for (const auto& rln : model.rijlijnen) {
    if (rln->doetmee) BerekenLijn(model, profiel, *rln);
  }
}
