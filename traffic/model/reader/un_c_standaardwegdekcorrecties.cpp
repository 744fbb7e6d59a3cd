#include "traffic/model/reader/un_c_standaardwegdekcorrecties.h"

#include <array>
#include <optional>

#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

constexpr int AantalCategorieen = 4;
constexpr int AantalBanden = 8;

// One category of one type: corrections 63 Hz to 8 kHz (dB) and the speed
// coefficient.
struct TwegdekRij {
  std::array<float, AantalBanden> sigma{};
  float tauw = 0;
};

// The values of one type. Categories 2 and 3 always share one row and
// category 4 is 0 for every type; a row that is absent is not yet known.
struct TwegdekType {
  std::optional<TwegdekRij> categorie1;
  std::optional<TwegdekRij> categorie23;
};

constexpr TwegdekRij Nul{};
constexpr TwegdekRij Type2Cat1{{0.5f, 3.3f, 2.4f, 3.2f, -1.3f, -3.5f, -2.6f, 0.5f}, -6.5f};
constexpr TwegdekRij Type2Cat23{{0.9f, 1.4f, 1.8f, -0.4f, -5.2f, -4.6f, -3.0f, -1.4f}, 0.2f};
constexpr TwegdekRij Type7Cat1{{0.3f, 0.0f, 0.0f, -0.1f, -0.7f, -1.3f, -0.8f, -0.8f}, -1.0f};
constexpr TwegdekRij Type14{{12.3f, 11.9f, 9.7f, 7.1f, 7.1f, 2.8f, 4.7f, 4.5f}, 2.9f};
constexpr TwegdekRij Type17Cat1{{3.6f, 0.4f, -2.7f, -2.0f, -5.2f, -5.4f, -2.7f, -2.5f}, -9.8f};
constexpr TwegdekRij Type17Cat23{{0.7f, -0.1f, -0.4f, -1.4f, -2.7f, -2.7f, -1.7f, -1.9f}, -8.5f};

// By type 1 to 17. Types 6 and 7 have values for category 1 only (categories
// 2 and 3 are 0); in types 13 and 14 categories 1, 2 and 3 share one row.
const std::array<TwegdekType, TstandaardWegdekcorrecties::HoogsteType> Ingebouwd = {{
    {Nul, Nul},                    // 1, the reference surface
    {Type2Cat1, Type2Cat23},       // 2
    {},                            // 3
    {},                            // 4
    {},                            // 5
    {std::nullopt, Nul},           // 6
    {Type7Cat1, Nul},              // 7
    {},                            // 8
    {},                            // 9
    {},                            // 10
    {},                            // 11
    {},                            // 12
    {},                            // 13
    {Type14, Type14},              // 14
    {},                            // 15
    {},                            // 16
    {Type17Cat1, Type17Cat23},     // 17
}};

// The row of (type, category); none when the table does not know it.
std::optional<TwegdekRij> Rij(int type, int categorie) {
  if (type < 1 || type > TstandaardWegdekcorrecties::HoogsteType) return std::nullopt;
  if (categorie < 1 || categorie > AantalCategorieen) return std::nullopt;
  if (categorie == 4) return Nul;
  const TwegdekType& t = Ingebouwd[static_cast<std::size_t>(type - 1)];
  return categorie == 1 ? t.categorie1 : t.categorie23;
}

void Leeg(Twegdekcorrectie& wdc) {
  for (int c = 1; c <= AantalCategorieen; ++c) {
    wdc.sigma[c].Vul(0);
    wdc.tauw[c] = 0;
    wdc.doetmee[c] = false;
  }
}

}  // namespace

void TstandaardWegdekcorrecties::VulStandaardWegdekcorrecties(Tgkmodel& model) {
  for (const auto& wdc : model.Wdc) Leeg(*wdc);
  for (int t = 1; t <= HoogsteType; ++t) {
    Twegdekcorrectie& wdc = *model.Wdc[t];
    for (int c = 1; c <= AantalCategorieen; ++c) {
      const TwegdekRij rij = Rij(t, c).value_or(Nul);
      for (int band = 1; band <= AantalBanden; ++band) {
        wdc.sigma[c][band] = rij.sigma[static_cast<std::size_t>(band - 1)];
      }
      wdc.tauw[c] = rij.tauw;
    }
  }
  for (int c = 1; c <= AantalCategorieen; ++c) {
    model.vmin_wdc[c].Vul(0);
    model.vmax_wdc[c].Vul(0);
  }
}

bool TstandaardWegdekcorrecties::HeeftIngebouwdeWaarden(int type, int categorie) {
  return Rij(type, categorie).has_value();
}
