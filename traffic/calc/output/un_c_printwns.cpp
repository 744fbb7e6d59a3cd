#include "traffic/calc/output/un_c_printwns.h"

#include <algorithm>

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
constexpr const char* Regelformaat =
    "%6D,%6D,%8D,%6D,%6.2F,%2D,%4D,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F";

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

std::string TprintWNS::WnsRegel(const Twaarneempunt& wnp, const Tsectn& sectn, const Tsectorhoekstap& sector,
                                int k, int s, int isvr) {
  const int h = wnp.reltab[s];
  const auto niveaus = sectn[static_cast<std::size_t>(k)][static_cast<std::size_t>(h)];
  const auto Lp = [&](std::size_t p) { return std::max(niveaus[p][Met], Ondergrens); };
  // The difference has no floor: a sector without energy in either variant
  // shows 0, a variant 1 that stays empty shows -999 less the level.
  const auto corr = [&](std::size_t p) { return static_cast<double>(niveaus[p][Zonder]) - niveaus[p][Met]; };
  return platform::Formatteer(Regelformaat, {0, 0, wnp.Zonn_Id, isvr, wnp.hbm[h], s, k,
                                             sector.stap, sector.hoek, Lp(1), Lp(2), Lp(3), corr(1), corr(2),
                                             corr(3)});
}

void TprintWNS::SchrijfWNS(const Tseef& seef, int isvr) {
  if (seef.sh.ianst <= 0 || !EenPeriodeAan()) return;
  const Twaarneempunt& wnp = *seef.wp.WNP;
  TItemuitvoer& item = Itemuitvoer[seef.threadnummer];
  for (int k = 0; k < seef.sh.ianst; ++k) {
    const Tsectorhoekstap& sector = seef.sh.stap[static_cast<std::size_t>(k)];
    for (int s = 0; s <= wnp.maxreltab; ++s) {
      if (wnp.reltab[s] != -1) item.SchrijfRegel(usWns, WnsRegel(wnp, seef.sectn, sector, k, s, isvr));
    }
  }
}

void TprintWNS::SluitWNS(const std::string& bestandnaam) {
  TBestandsnamen::Geschreven(WnsBestand.Sluit(), TBestandsnamen::Resultaat(bestandnaam, Extensie));
}
