/*
 * Computes the noise emission of rail sections per period, octave band and source height, and a
 * total over the bands. For each section and period the loads are turned into levels as a base
 * term plus corrections in dB; these become energies, are summed per source height, and are turned
 * back into levels. The small functions of Tberekenemissie_rail_2019 each supply one term, and the
 * helper that adds up one load decides which terms apply to which height and category. The emis
 * table of a section is both input and output: a band level already there is counted in before the
 * result overwrites it.
 */
#include "traffic/calc/emission/un_c_berekenemissierail.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "traffic/calc/emission/un_c_emissiewaarde.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

using emissiewaarde::AantalRailbronhoogten;
using emissiewaarde::EnergieVanNiveau;
using emissiewaarde::Geen;

constexpr int AantalGolflengten = 29;
constexpr int TertsenPerOctaaf = 3;
constexpr int Hogesnelheidscategorie = 9;
constexpr int Tramcategorie = 10;
constexpr int Lightrailcategorie = 12;

using Tbanden = std::array<double, AantalBanden>;
using Tgolflengten = std::array<double, AantalGolflengten>;

// Tables count from 0, but categories, bands and codes count from 1, so 1 gives 0. An argument of
// 0 would wrap round to a huge index; callers must check the range first.
std::size_t Index(int vanaf1) { return static_cast<std::size_t>(vanaf1 - 1); }

// A term A + B·lg V + 10·lg Q per band.
struct Tterm {
  // Level in dB at V = 1 and Q = 1, where both logarithms are 0.
  Tbanden a;
  // Rise in dB when the speed becomes ten times as high; 10 means energy proportional to speed, a
  // negative value a level that falls with speed.
  Tbanden b;
};

// V and Q must be above 0, or the logarithm gives minus infinity or NaN; Lastenergie filters the
// loads for this. Category 1, band 1, V = 100, Q = 10: 20 + 19 * 2 + 10 * 1 = 68 dB.
float Term(const Tterm& term, int band, float V, float Q) {
  const std::size_t i = Index(band);
  return static_cast<float>(term.a[i] + term.b[i] * std::log10(static_cast<double>(V)) +
                            10 * std::log10(static_cast<double>(Q)));
}

// Base emission per category below its speed threshold.
constexpr std::array<Tterm, Tberekenemissie_rail_2019::AantalCategorieen> Basis = {{
    {{20, 55, 86, 86, 46, 33, 40, 29}, {19, 8, 0, 3, 26, 32, 25, 24}},
    {{51, 76, 91, 84, 46, 15, 24, 36}, {5, 0, 0, 7, 26, 41, 33, 20}},
    {{54, 50, 66, 86, 68, 68, 45, 39}, {0, 10, 10, 0, 10, 10, 20, 20}},
    {{30, 74, 91, 72, 49, 36, 52, 52}, {15, 0, 0, 12, 25, 31, 20, 13}},
    {{41, 90, 89, 76, 59, 58, 51, 40}, {10, -10, 0, 10, 20, 20, 20, 20}},
    {{54, 50, 66, 86, 68, 68, 45, 39}, {0, 10, 10, 0, 10, 10, 20, 20}},
    {{56, 62, 53, 57, 37, 36, 41, 38}, {2, 7, 18, 18, 31, 30, 25, 23}},
    {{31, 62, 87, 81, 55, 35, 39, 35}, {15, 5, 0, 6, 19, 28, 23, 19}},
    {{56, 78, 100, 106, 75, 73, 88, 58}, {5, 1, -4, -4, 13, 13, 3, 16}},
    {{7, 50, 62, 69, 42, 43, 30, 14}, {20, 10, 9, 8, 24, 23, 25, 28}},
    {{57, 30, 59, 71, 45, 66, 22, 18}, {0, 24, 16, 10, 24, 14, 34, 32}},
    {{23.5, 60.8, 70.7, 55.5, 46.0, 51.2, 60.6, 53.8}, {17.8, 7.5, 6.8, 16.4, 19.7, 17.8, 10.9, 11.2}},
}};

// At or above the threshold: categories 3 and 6, 5 and 9 change.
constexpr Tterm Snel36{{36, 15, 66, 68, 51, 51, 27, 21}, {10, 30, 10, 10, 20, 20, 30, 30}};
constexpr Tterm Snel5{{41, 72, 89, 94, 76, 58, 51, 40}, {10, 0, 0, 0, 10, 20, 20, 20}};
constexpr Tterm Snel9{{38, 69, 92, 87, 62, 43, 48, 46}, {15, 5, 0, 6, 19, 28, 23, 19}};

constexpr double Snelheidsdrempel = 60;
constexpr double SnelheidsdrempelHogesnelheid = 120;

// A speed exactly at the threshold already takes the fast table. Category 9 at 100 km/h still uses
// its row in Basis and changes at 120, while 3, 5 and 6 change at 60. The other categories keep
// one row at every speed.
const Tterm& BasisTerm(int categorie, float V) {
  const double drempel = categorie == Hogesnelheidscategorie ? SnelheidsdrempelHogesnelheid : Snelheidsdrempel;
  if (V >= drempel) {
    if (categorie == 3 || categorie == 6) return Snel36;
    if (categorie == 5) return Snel5;
    if (categorie == Hogesnelheidscategorie) return Snel9;
  }
  return Basis[Index(categorie)];
}

constexpr Tterm ASextraLangzaam36{{72, 88, 85, 51, 62, 54, 25, 15}, {-10, -10, 0, 20, 10, 20, 30, 30}};
constexpr Tterm ASextraSnel36{{72, 35, 50, 68, 9, 71, 7, -3}, {-10, 20, 20, 10, 40, 10, 40, 40}};
// The speed factor is -10 in every band, so at equal Q twice the speed lowers this term by 3 dB.
constexpr Tterm ASextra5{{88, 95, 107, 113, 109, 104, 98, 91}, {-10, -10, -10, -10, -10, -10, -10, -10}};
constexpr Tterm Hoog1{{54, 69, 79, 84, 84, 83, 82, 78}, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr Tterm Hoog2{{-45, -35, -27, -25, -26, -25, -25, -30}, {50, 50, 50, 50, 50, 50, 50, 50}};
constexpr Tterm ASbasis10{{25, 78, 51, 39, 29, 26, 25, 18}, {13, -8, 9, 20, 25, 29, 31, 28}};
constexpr Tterm ASbasis12{{18.9, 55.9, 67.3, 50.6, 43.2, 47.4, 57.3, 50.0},
                          {18.1, 7.5, 6.7, 17.7, 19.7, 17.8, 10.4, 11.0}};

// Height corrections BS and AS per category; category 9 follows the speed.
struct Thoogtecorrectie {
  // Added to the base level for the first source height. With the pair -1 and -7 the energy is
  // split into shares of about 0.79 and 0.20; with -3 and -3 into two halves.
  double bs;
  // Added for the second source height. Categories 10 and 12 have 0 here because their level at
  // that height comes from a base table of its own.
  double as;
};
// The zeros of category 9 are not used as corrections: BS_correctie and AS_correctie compute its
// values from the speed.
constexpr std::array<Thoogtecorrectie, Tberekenemissie_rail_2019::AantalCategorieen> Hoogtecorrecties = {{
    {-1, -7}, {-1, -7}, {-1, -7}, {-3, -3}, {-3, -3}, {-1, -7}, {-1, -7}, {-1, -7}, {0, 0}, {0, 0}, {-3, -3}, {0, 0},
}};

// Equals -3.2 dB at 200 km/h and falls as the speed rises. The arctangent keeps it between about
// -5.6 and -0.8, so it stays below 0, which AS_correctie relies on.
double Hogesnelheidscorrectie(float V) { return -3.2 - 1.5 * std::atan((V - 200.0) / 50.0); }

// The check comes before the table is indexed. Lastenergie skips loads with an unknown category,
// so within a run the exception does not occur; it guards direct calls.
const Thoogtecorrectie& Hoogtecorrectie(int categorie, const char* routine) {
  if (categorie < 1 || categorie > Tberekenemissie_rail_2019::AantalCategorieen) {
    throw std::runtime_error("voertuigcategorie:" + std::to_string(categorie) + " onbekend in routine " + routine);
  }
  return Hoogtecorrecties[Index(categorie)];
}

// Track construction correction per construction code 1 to 16, and for
// switches whatever the code.
constexpr std::array<Tbanden, 16> Bovenbouw = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 5, 2, 1, 1, 1},
    {1, 3, 3, 7, 4, 2, 3, 4},
    {6, 8, 7, 10, 8, 5, 4, 0},
    {6, 8, 8, 9, 2, 1, 1, 1},
    {3, 4, -1, 3, 7, 4, 3, 3},
    {6, 1, 0, 0, 0, 0, 0, 0},
    {5, 4, 3, 6, 2, 1, 0, 0},
    {7, 2, 1, 4, 7, 9, 5, 1},
    {0, 0, -1, -2, -4, -3, -2, -1},
    {0, 0, 0, 7, 7, 3, 2, 0},
    {0, 0, -2, 4, 5, -5, -3, -4},
    {8.6, 5.4, 2.6, 3.3, 3.5, 0.7, -3.5, -2.7},
    {3.8, -0.3, 2.9, -0.7, 5.1, 2.0, -1.0, -2.6},
    {7.9, 3.1, 1.0, 0.3, 4.6, 1.0, -1.4, -1.1},
    {4.0, 3.4, 0.0, -1.3, 0.5, -1.7, 2.0, -4.1},
}};
constexpr Tbanden Wissel{1, 3, 3, 7, 4, 2, 3, 4};

// Rail joint codes.
constexpr int Ruwheidsvoeg = 1;
constexpr int Voeg = 2;
constexpr int EnkelWissel = 3;
constexpr int DubbelWissel = 4;
constexpr int Voeg5dB = 5;
constexpr int Voeg3dB = 6;
constexpr double Voegafstand = 30;  // m, the rail length between two joints
// Divided by the rail length: in band 2 a joint every 30 m gives 10 lg(1 + 40/30) = 3.7 dB. Bands
// 5 to 8 get 0 dB.
constexpr Tbanden Voegfactor{3, 40, 20, 3, 0, 0, 0, 0};

// Braking term per category.
constexpr Tbanden RemmenA{-20, -20, -20, -2, 2, 3, 8, 9};
constexpr Tbanden RemmenB{-20, -20, -20, 0, 1, 2, 5, 5};
constexpr Tbanden Remmen7{-8, -7, -20, -20, -20, -20, -20, -5};
constexpr Tbanden Remmen10{2, -1, 0, 2, 5, 4, 4, 3};
// The values are relative to the rolling level, so -20 still adds 1 percent of the rolling energy
// when braking, not nothing.
constexpr Tbanden GeenRemmen{-20, -20, -20, -20, -20, -20, -20, -20};
constexpr std::array<const Tbanden*, Tberekenemissie_rail_2019::AantalCategorieen> Remterm = {
    &RemmenA, &RemmenB, &GeenRemmen, &RemmenA, &RemmenA, &GeenRemmen,
    &Remmen7, &GeenRemmen, &GeenRemmen, &Remmen10, &GeenRemmen, &GeenRemmen,
};

// Share of a bridge in its own emission.
constexpr Tbanden Brugaandeel{-0.1, -0.1, -0.5, -1, -2, -10, -30, -50};
// A level so low that its energy is negligible, while it can still be converted like any other
// level. TelLastOp returns before it would ask for this value.
constexpr float GeenBrugAS = -99;

// Roughness per wavelength, 630 mm down to 1 mm.
constexpr Tgolflengten Golflengte{630, 500, 400, 315, 250, 200, 160, 125, 100, 80, 63, 50, 40, 31.5, 25,
                                  20,  16,  12.5, 10, 8,  6.3, 5,   4,   3.15, 2.5, 2, 1.6, 1.25, 1};
constexpr Tgolflengten Referentierail{13, 12, 11, 10, 9,  8,  7,  6,  5,   4,   3,   2,   1,   0,  -1,
                                      -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15};
constexpr Tgolflengten RailTot200{1,   1,  1,     1,     1,     5.5,   4,     2.5,   1,     -0.5,
                                  -2,  -3.5, -5,  -6.5,  -8,    -9.5,  -11,   -11.3, -11.6, -11.9,
                                  -12.2, -12.5, -12.8, -13.1, 1, 1, 1, 1, 1};
constexpr Tgolflengten RailVanaf200{13, 12, 5,  4,  3,  2,  1,  0,  -1,  -1.5, -2,  -2.5, -3, -3.5, -4,
                                    -4.5, -5, -5, -5, -6, -7, -8, -9, -10, -11, -12, -13, 1,  1};
constexpr std::array<Tgolflengten, 5> Wiel = {{
    {16, 15, 14, 13, 12, 11, 11, 12, 13, 14, 16, 15, 12, 11, 10, 6, 3, -2, -5, -7, -8, -9, -10, -11, -12, -13, -14,
     -15, -16},
    {2, 1, 0, -1, -2, -3, -4, -3, -2, -1, -2, -1, -2, -2, -3, -3, -3, -4, -5, -7, -8, -9, -10, -11, -12, -13, -14, -15,
     -16},
    {10, 9, 8, 7, 6, 5, 6, 7, 9, 11, 13, 12, 10, 8, 6, 5, 0, -1, -1, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12},
    {13, 12, 11, 10, 9, 8, 7, 7, 6, 6, 3, 1, -1, -2, -3, -3, -4, -4, -5, -7, -8, -9, -10, -11, -12, -13, -14, -15,
     -16},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
}};
// Wheel column (1 to 5) per category.
constexpr std::array<int, Tberekenemissie_rail_2019::AantalCategorieen> Wielkolom = {3, 1, 4, 3, 3, 4,
                                                                                     4, 4, 4, 4, 5, 4};

// The nominal third-octave centre frequencies of each octave band, Hz.
constexpr std::array<std::array<double, TertsenPerOctaaf>, AantalBanden> Tertsen = {{
    {50, 63, 80},
    {100, 125, 160},
    {200, 250, 315},
    {400, 500, 630},
    {800, 1000, 1250},
    {1600, 2000, 2500},
    {3150, 4000, 5000},
    {6300, 8000, 10000},
}};

// Takes two levels and returns an energy, not a level: 10 and 10 dB give 20, which the caller
// turns into 13 dB.
double Energiesom(double a, double b) { return EnergieVanNiveau(a) + EnergieVanNiveau(b); }

// Difference of the section's rail plus the wheel against the reference
// rail plus the wheel, per wavelength; false when there is none.
bool Ruwheidsverschil(const Tgkmodel& model, const Trijlijn& sectie, int categorie, Tgolflengten& D) {
  // The section's RRcode picks a fixed rail spectrum or a measured one. Codes without a spectrum,
  // and a measured code with an index below 1, return false, which the caller turns into a
  // correction of 0.
  Tgolflengten rail{};
  switch (sectie.RRcode) {
    case rr_lt200: rail = RailTot200; break;
    case rr_gt200: rail = RailVanaf200; break;
    case rr_gemeten: {
      if (sectie.rr < 1) return false;
      const auto& gemeten = (*model.r_spec[sectie.rr]).ruwheid;
      for (int j = 1; j <= AantalGolflengten; ++j) rail[Index(j)] = gemeten[j];
      break;
    }
    default: return false;
  }
  // Two lookups: category to wheel column, then column to spectrum; category 3 gives column 4.
  const Tgolflengten& wiel = Wiel[Index(Wielkolom[Index(categorie)])];
  for (std::size_t j = 0; j < D.size(); ++j) {
    // The wheel is added on both sides, so a rough wheel masks part of the rail's difference.
    // Category 1 at 400 mm with the rr_gt200 rail: rail 5, reference 11, wheel 8 give 9.8 - 12.8 =
    // -3 dB, not -6.
    D[j] = 10 * std::log10(Energiesom(rail[j], wiel[j])) - 10 * std::log10(Energiesom(Referentierail[j], wiel[j]));
  }
  return true;
}

// The difference at frequency fc, linear in the logarithm of the frequency
// between the wavelengths around it; 0 outside the covered range.
double RuwheidBijFrequentie(const Tgolflengten& D, float V, double fc) {
  // Frequency is speed divided by wavelength, and the wavelengths are in mm. At 100 km/h this is
  // 27778 mm/s, so 630 mm lies at 44 Hz and 1000 Hz falls between 31.5 and 25 mm.
  const double snelheid = V * (1000 / 3.6);  // mm/s
  for (std::size_t j = 0; j + 1 < D.size(); ++j) {
    const double f1 = snelheid / Golflengte[j];
    const double f2 = snelheid / Golflengte[j + 1];
    // Golflengte runs from long to short, so the frequencies rise with j. The half-open interval
    // gives each fc at most one match. At 200 km/h the range starts at 88 Hz, so all three thirds
    // of band 1 fall outside and get 0 dB.
    if (f1 <= fc && fc < f2) {
      const double deel = (std::log10(fc) - std::log10(f1)) / (std::log10(f2) - std::log10(f1));
      return D[j] + deel * (D[j + 1] - D[j]);
    }
  }
  return 0;
}

}  // namespace

float Tberekenemissie_rail_2019::Emissie_basis(int categorie, int band, float V, float Q) {
  return Term(BasisTerm(categorie, V), band, V, Q);
}

float Tberekenemissie_rail_2019::BS_correctie(int categorie, float V) {
  const Thoogtecorrectie& correctie = Hoogtecorrectie(categorie, "BS_correctie");
  if (categorie == Hogesnelheidscategorie) return static_cast<float>(Hogesnelheidscorrectie(V));
  return static_cast<float>(correctie.bs);
}

float Tberekenemissie_rail_2019::AS_correctie(int categorie, float V) {
  const Thoogtecorrectie& correctie = Hoogtecorrectie(categorie, "AS_correctie");
  if (categorie == Hogesnelheidscategorie) {
    // The first height takes the share given by the correction, and this is the share that
    // remains. At 200 km/h: 1 - 0.479 = 0.521, or -2.8 dB.
    return static_cast<float>(10 * std::log10(1 - EnergieVanNiveau(Hogesnelheidscorrectie(V))));
  }
  return static_cast<float>(correctie.as);
}

// Every category other than 5 falls through to the tables of 3 and 6, so the caller must select
// the category; TelLastOp asks only for 3, 5 and 6.
float Tberekenemissie_rail_2019::Emissie_AS_extra(int categorie, int band, float V, float Q) {
  if (categorie == 5) return Term(ASextra5, band, V, Q);
  return Term(V < Snelheidsdrempel ? ASextraLangzaam36 : ASextraSnel36, band, V, Q);
}

float Tberekenemissie_rail_2019::Emissie_hoog_1(int band, float V, float Q) { return Term(Hoog1, band, V, Q); }
float Tberekenemissie_rail_2019::Emissie_hoog_2(int band, float V, float Q) { return Term(Hoog2, band, V, Q); }
float Tberekenemissie_rail_2019::Emissie_AS_cat10(int band, float V, float Q) { return Term(ASbasis10, band, V, Q); }
float Tberekenemissie_rail_2019::Emissie_AS_cat12(int band, float V, float Q) { return Term(ASbasis12, band, V, Q); }

// A switch takes precedence over the construction code. An unknown code counts as no correction,
// the same as code 1.
float Tberekenemissie_rail_2019::Bovenbouw_correctie(int baan, int rail, int band) {
  if (rail == EnkelWissel || rail == DubbelWissel) return static_cast<float>(Wissel[Index(band)]);
  if (baan < 1 || baan > static_cast<int>(Bovenbouw.size())) return 0;
  return static_cast<float>(Bovenbouw[Index(baan)][Index(band)]);
}

// For both switch codes LenWissel is a divisor and must be above 0. A double switch counts three
// times the factor: at 30 m, band 2 gives 3.7 dB for a single and 7.0 dB for a double one.
float Tberekenemissie_rail_2019::Railonderbreking_correctie(const Tgkmodel& model, const Trijlijn& sectie, float V,
                                                            int categorie, int band) {
  const double T = Voegfactor[Index(band)];
  switch (sectie.rail) {
    case Ruwheidsvoeg: return Ruwheid_correctie(model, sectie, V, categorie, band);
    case Voeg: return static_cast<float>(10 * std::log10(1 + T / Voegafstand));
    case EnkelWissel: return static_cast<float>(10 * std::log10(1 + T / sectie.LenWissel));
    case DubbelWissel: return static_cast<float>(10 * std::log10(1 + 3 * T / sectie.LenWissel));
    case Voeg5dB: return 5;
    case Voeg3dB: return 3;
    default: return 0;
  }
}

float Tberekenemissie_rail_2019::Ruwheid_correctie(const Tgkmodel& model, const Trijlijn& sectie, float V,
                                                   int categorie, int band) {
  Tgolflengten D{};
  if (!Ruwheidsverschil(model, sectie, categorie, D)) return 0;
  double som = 0;
  for (double fc : Tertsen[Index(band)]) som += EnergieVanNiveau(RuwheidBijFrequentie(D, V, fc));
  // The three thirds are averaged as energies, not as levels: 0, 0 and 10 dB give (1 + 1 + 10) / 3
  // = 4, or 6 dB.
  return static_cast<float>(10 * std::log10(som / TertsenPerOctaaf));
}

float Tberekenemissie_rail_2019::Brugtoeslag_correctie(const Tgkmodel& model, const Trijlijn& sectie, int categorie,
                                                       int band, int hoogte, double E_BS, double E_AS) {
  const double E = hoogte == 0 ? E_BS : E_AS;
  // An index of -1 means no bridge addition and must be tested before the table is read; the level
  // then passes unchanged.
  if (sectie.btindex == -1) return static_cast<float>(E);
  const double t = (*model.Brugtoeslagen[sectie.btindex]).toeslag[categorie][band];
  const double Tb = Brugaandeel[Index(band)];
  // The section keeps what the bridge share leaves. In band 4 the share is -1 dB, or 0.79, so 0.21
  // remains: -6.9 dB. Together with the bridge's own part below, this adds up to the full energy
  // plus the addition t.
  if (sectie.brontiepe == 0) return static_cast<float>(E + t + 10 * std::log10(1 - EnergieVanNiveau(Tb)));
  if (hoogte != 0) return GeenBrugAS;
  // The bridge radiates from the first height only, so the energies of both heights are combined
  // before its share is taken.
  return static_cast<float>(10 * std::log10(Energiesom(E_BS, E_AS)) + t + Tb);
}

namespace {

using Rail = Tberekenemissie_rail_2019;
using Thoogte_energie = std::array<double, AantalRailbronhoogten>;

// The energies that one load adds at one speed and braking state in one band
// to the five source heights.
void TelLastOp(const Tgkmodel& model, const Trijlijn& sectie, int c, int b, float V, float Q, bool remmend,
               Thoogte_energie& s) {
  const float E = Rail::Emissie_basis(c, b, V, Q);
  const double Cbb = Rail::Bovenbouw_correctie(sectie.baan, sectie.rail, b);
  const double Cr = Rail::Railonderbreking_correctie(model, sectie, V, c, b);
  const double E_BS = Rail::BS_correctie(c, V) + static_cast<double>(E) + Cbb + Cr;
  double Eas = E;
  if (c == Tramcategorie) Eas = Rail::Emissie_AS_cat10(b, V, Q);
  if (c == Lightrailcategorie) Eas = Rail::Emissie_AS_cat12(b, V, Q);
  // Braking is derived from the rolling level at the second height, without track or joint
  // corrections. In band 8 RemmenA gives 9 dB, almost eight times the rolling energy, on top of
  // the rolling part itself.
  const double Pr = remmend ? EnergieVanNiveau((*Remterm[Index(c)])[Index(b)] + Eas) : 0;
  // Category 9 leaves out the track construction correction at this height; the joint correction
  // does apply.
  const double E_AS = c == Hogesnelheidscategorie ? Rail::AS_correctie(c, V) + static_cast<double>(E) + Cr
                                                  : Rail::AS_correctie(c, V) + Eas + Cbb + Cr;
  s[0] += EnergieVanNiveau(Rail::Brugtoeslag_correctie(model, sectie, c, b, 0, E_BS, E_AS));
  // Other source types put everything in the first height, so braking and the extra terms are left
  // out for them.
  if (sectie.brontiepe != 0) return;
  double Px = 0;
  const double H2 = c == Hogesnelheidscategorie ? Rail::Emissie_hoog_2(b, V, Q) : 0;
  if (c == 3 || c == 5 || c == 6) Px = EnergieVanNiveau(Rail::Emissie_AS_extra(c, b, V, Q));
  if (c == Hogesnelheidscategorie) Px = EnergieVanNiveau(H2);
  // Braking and extra energy are added after the bridge correction, so that correction does not
  // change them.
  s[1] += EnergieVanNiveau(Rail::Brugtoeslag_correctie(model, sectie, c, b, 1, E_BS, E_AS)) + Pr + Px;
  if (c != Hogesnelheidscategorie) return;
  const double H1 = Rail::Emissie_hoog_1(b, V, Q);
  // Only category 9 reaches the three upper heights. The -3 dB below halves an energy, so H1
  // counts one and a half times in all over these heights and H2 twice.
  s[2] += EnergieVanNiveau(H1) + EnergieVanNiveau(H2);
  s[3] += EnergieVanNiveau(H1 - 3) + EnergieVanNiveau(H2 - 3);
  s[4] += EnergieVanNiveau(H2 - 3);
}

// The energies of every load of the section in period i and band b.
Thoogte_energie Lastenergie(const Tgkmodel& model, const Trijlijn& sectie, int i, int b) {
  Thoogte_energie s{};
  // Both bounds are included; a first index above the last means no loads and leaves all energies
  // at 0.
  for (int k = sectie.tl_bel[0]; k <= sectie.tl_bel[1]; ++k) {
    const Tbaanbelasting& last = *model.BaanBelastingen[k];
    const int c = last.vtg[i];
    // The category is set per period, so one load can count in one period and be skipped in
    // another. The test also protects the table lookups, which do not all check their index.
    if (c < 1 || c > Rail::AantalCategorieen) continue;
    for (int l = 1; l <= 2; ++l) {
      for (int j = 1; j <= 2; ++j) {
        const float Q = last.BEL[i][l][j];
        const float V = static_cast<float>(last.SP[i][l]);
        // Both must be positive because Term takes their logarithms. The second value of j is the
        // braking part of the load.
        if (Q > 0 && V > 0) TelLastOp(model, sectie, c, b, V, Q, j == 2, s);
      }
    }
  }
  return s;
}

double Correctie(const Trijlijn& sectie) { return static_cast<double>(sectie.cc) + sectie.cplafond; }

void BerekenPeriode(const Tgkmodel& model, Trijlijn& sectie, int i) {
  Thoogte_energie totaal{};
  // With the section or the period off, the band levels keep what they had; only the total is
  // reset below.
  if (sectie.doetmee && sectie.per[i]) {
    for (int b = 1; b <= AantalBanden; ++b) {
      Thoogte_energie s = Lastenergie(model, sectie, i, b);
      for (int h = 1; h <= AantalRailbronhoogten; ++h) {
        std::int16_t& waarde = sectie.emis[i][h][b];
        double& energie = s[Index(h)];
        // This must happen before the assignment below, because waarde refers to the table entry
        // itself.
        if (waarde != Geen) energie += emissiewaarde::Energie(waarde);
        // Written as a negation so that NaN is skipped as well as 0; the entry then stays as it
        // was.
        if (!(energie > 0)) continue;
        waarde = emissiewaarde::Honderdsten(emissiewaarde::Decibel(energie) + Correctie(sectie));
        // The total sums the energies before correction and conversion to 16 bits, so the
        // correction is applied to it once and rounding does not build up.
        totaal[Index(h)] += energie;
      }
    }
  }
  for (int h = 1; h <= AantalRailbronhoogten; ++h) {
    const double energie = totaal[Index(h)];
    // Written in every case, so a period without energy cannot keep an old total.
    sectie.emis[i][h][Totaalband] =
        energie > 0 ? emissiewaarde::Honderdsten(emissiewaarde::Decibel(energie) + Correctie(sectie)) : Geen;
  }
}

}  // namespace

// Run this once on freshly filled emission tables: a second run takes the first result as input. A
// band at 60 dB from loads alone, with no correction, would then become 63 dB.
void Tberekenemissie_rail_2019::start(Tgkmodel& model) {
  for (const auto& sectie : model.rijlijnen) {
    for (int i = 1; i <= AantalPerioden; ++i) BerekenPeriode(model, *sectie, i);
  }
}

void BerekenEmissieRail(Tgkmodel& model) { Tberekenemissie_rail_2019::start(model); }
