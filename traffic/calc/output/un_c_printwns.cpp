#include "traffic/calc/output/un_c_printwns.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <variant>

#include "platform/opmaak.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/output/un_c_bestandsnamen.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_waarneempunt.h"
#include "traffic/model/core/un_globaal.h"

namespace {

constexpr const char* Extensie = ".wns";
// The fields of a line, right-aligned and never cut, separated by commas:
// integers, and reals with a fixed number of decimals. Written field by field
// into one buffer, as the line is written for every sector of every point.
constexpr int Geheel = -1;
struct TWnsVeld {
  int breedte;
  int decimalen;  // Geheel: an integer
};
constexpr std::array<TWnsVeld, 15> Velden = {{{6, Geheel}, {6, Geheel}, {8, Geheel}, {6, Geheel}, {6, 2},
                                              {2, Geheel}, {4, Geheel}, {7, 2}, {7, 2}, {7, 2}, {7, 2}, {7, 2},
                                              {7, 2}, {7, 2}, {7, 2}}};
using TWnsWaarden = std::array<std::variant<std::int64_t, double>, Velden.size()>;

void VoegUitgelijndToe(std::string& regel, std::string_view tekst, int breedte) {
  if (static_cast<int>(tekst.size()) < breedte) regel.append(static_cast<std::size_t>(breedte) - tekst.size(), ' ');
  regel += tekst;
}

void VoegVeldToe(std::string& regel, const TWnsVeld& veld, const std::variant<std::int64_t, double>& waarde) {
  if (veld.decimalen == Geheel) {
    char cijfers[24];
    const auto eind = std::to_chars(cijfers, cijfers + sizeof cijfers, std::get<std::int64_t>(waarde)).ptr;
    VoegUitgelijndToe(regel, std::string_view(cijfers, static_cast<std::size_t>(eind - cijfers)), veld.breedte);
  } else {
    VoegUitgelijndToe(regel, platform::VastGetal(std::get<double>(waarde), veld.decimalen), veld.breedte);
  }
}

void SchrijfVelden(std::string& regel, const TWnsWaarden& waarden) {
  regel.clear();
  for (std::size_t i = 0; i < Velden.size(); ++i) {
    if (i > 0) regel.push_back(',');
    VoegVeldToe(regel, Velden[i], waarden[i]);
  }
}

// The level written is that of variant 2; corr_prog is variant 1 less it.
constexpr int Zonder = 1;
constexpr int Met = 2;
// Levels at or below -99 are written as -99; the table keeps its own values
// for the differences.
constexpr float Ondergrens = -99;

bool EenPeriodeAan() {
  for (int p = 1; p <= AantalPerioden; ++p) {
    if (Stuurvariabelen.Perioden[p]) return true;
  }
  return false;
}

}  // namespace

void TprintWNS::VerwijderWNS(const std::string& bestandnaam) {
  platform::VerwijderBestand(TBestandsnamen::Resultaat(bestandnaam, Extensie));
}

void TprintWNS::OpenWNS(const std::string& bestandnaam) {
  VerwijderWNS(bestandnaam);
  TBestandsnamen::Maak(WnsBestand, TBestandsnamen::Resultaat(bestandnaam, Extensie));
  KopWNS();
}

void TprintWNS::KopWNS() {
  WnsBestand.SchrijfRegel("[ZONNEDAL]");
  WnsBestand.SchrijfRegel("[KOP]  BIJDRAGE PER SECTORHOEK");
  WnsBestand.SchrijfRegel(
      "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
      "\"sector\",\"hoek\",\"hoek tov x-as\",\"Lp1\",\"Lp2\",\"Lp3\",\"corr_prog_p1\",\"corr_prog_p2\","
      "\"corr_prog_p3\"");
}

void TprintWNS::WnsRegel(std::string& regel, const Twaarneempunt& wnp, const Tsectn& sectn,
                         const Tsectorhoekstap& sector, int k, int s, int isvr) {
  const int h = wnp.reltab[s];
  const auto niveaus = sectn[static_cast<std::size_t>(k)][static_cast<std::size_t>(h)];
  const auto Lp = [&](std::size_t p) { return static_cast<double>(std::max(niveaus[p][Met], Ondergrens)); };
  // The difference has no floor: a sector without energy in either variant
  // shows 0, a variant 1 that stays empty shows -999 less the level.
  const auto corr = [&](std::size_t p) { return static_cast<double>(niveaus[p][Zonder]) - niveaus[p][Met]; };
  const auto geheel = [](int waarde) { return std::int64_t{waarde}; };
  SchrijfVelden(regel, {geheel(0), geheel(0), geheel(wnp.Zonn_Id), geheel(isvr), static_cast<double>(wnp.hbm[h]),
                        geheel(s), geheel(k), static_cast<double>(sector.stap), static_cast<double>(sector.hoek),
                        Lp(1), Lp(2), Lp(3), corr(1), corr(2), corr(3)});
}

void TprintWNS::SchrijfWNS(const Tseef& seef, int isvr) {
  if (seef.sh.ianst <= 0 || !EenPeriodeAan()) return;
  const Twaarneempunt& wnp = *seef.wp.WNP;
  TItemuitvoer& item = Itemuitvoer[seef.threadnummer];
  std::string regel;
  for (int k = 0; k < seef.sh.ianst; ++k) {
    const Tsectorhoekstap& sector = seef.sh.stap[static_cast<std::size_t>(k)];
    for (int s = 0; s <= wnp.maxreltab; ++s) {
      if (wnp.reltab[s] == -1) continue;
      WnsRegel(regel, wnp, seef.sectn, sector, k, s, isvr);
      item.SchrijfRegel(usWns, regel);
    }
  }
}

void TprintWNS::SluitWNS(const std::string& bestandnaam) {
  TBestandsnamen::Sluit(WnsBestand, TBestandsnamen::Resultaat(bestandnaam, Extensie));
}
