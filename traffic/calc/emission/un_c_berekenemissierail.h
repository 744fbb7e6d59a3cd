#pragma once
// Rail emission: once per run, before the workers, the emission of every
// track section of a rail model per period, source height and octave band,
// from its track loads with the corrections for construction, rail joints or
// roughness and bridges, added to the values the input gave directly.
class Tgkmodel;
class Trijlijn;

// Source heights of a track section, as emis numbers them.
enum Tbronhoogte : int { hBS = 1, hAS = 2, h2 = 3, h4 = 4, h5 = 5 };

class Tberekenemissie_rail_2019 {
 public:
  static constexpr int AantalCategorieen = 12;

  // Fills emis of every track section of the model.
  static void start(Tgkmodel& model);

  // The terms, each in dB for one vehicle category (1 to 12) and band (1 to
  // 8) at speed V (km/h) and number of trains Q.
  static float Emissie_basis(int categorie, int band, float V, float Q);
  // Raise an error for a category outside 1 to 12.
  static float BS_correctie(int categorie, float V);
  static float AS_correctie(int categorie, float V);
  // Categories 3, 5 and 6.
  static float Emissie_AS_extra(int categorie, int band, float V, float Q);
  // Category 9.
  static float Emissie_hoog_1(int band, float V, float Q);
  static float Emissie_hoog_2(int band, float V, float Q);
  static float Emissie_AS_cat10(int band, float V, float Q);
  static float Emissie_AS_cat12(int band, float V, float Q);
  static float Bovenbouw_correctie(int baan, int rail, int band);
  static float Railonderbreking_correctie(const Tgkmodel& model, const Trijlijn& sectie, float V, int categorie,
                                          int band);
  static float Ruwheid_correctie(const Tgkmodel& model, const Trijlijn& sectie, float V, int categorie, int band);
  // hoogte: 0 for BS, 1 for AS.
  static float Brugtoeslag_correctie(const Tgkmodel& model, const Trijlijn& sectie, int categorie, int band,
                                     int hoogte, double E_BS, double E_AS);
};

void BerekenEmissieRail(Tgkmodel& model);
