#include "traffic/calc/un_c_printwns.h"

#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/un_c_bestandsnamen.h"
#include "traffic/model/un_globaal.h"

void TprintWNS::VerwijderWNS(const std::string& bestandnaam) {
  platform::VerwijderBestand(TBestandsnamen::Resultaat(bestandnaam, ".wns"));
}

void TprintWNS::OpenWNS(const std::string& bestandnaam) {
  VerwijderWNS(bestandnaam);
  TBestandsnamen::Maak(WnsBestand, TBestandsnamen::Resultaat(bestandnaam, ".wns"));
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

void TprintWNS::SluitWNS(const std::string& bestandnaam) {
  TBestandsnamen::Geschreven(WnsBestand.Sluit(), TBestandsnamen::Resultaat(bestandnaam, ".wns"));
}
