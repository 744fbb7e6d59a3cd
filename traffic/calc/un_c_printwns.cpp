/*
 * Manages the .wns result file with the contributions per sector angle, together with one
 * temporary file per thread number. OpenWNS clears old output and writes the column head, the
 * temporaries are opened and filled, SamenvoegenWNS merges them and SluitWNS closes everything and
 * deletes them. The merge therefore has to come before SluitWNS.
 */
#include "traffic/calc/un_c_printwns.h"

#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/un_c_bestandsnamen.h"
#include "traffic/model/un_globaal.h"

namespace {

constexpr const char* Extensie = ".wns";
constexpr const char* Staart = "_tmp";

}  // namespace

void TprintWNS::VerwijderWNS(const std::string& bestandnaam) {
  platform::VerwijderBestand(TBestandsnamen::Resultaat(bestandnaam, Extensie));
}

void TprintWNS::VerwijderTijdelijkeWNSbestanden(const std::string& bestandnaam) {
  TBestandsnamen::VerwijderTijdelijke(bestandnaam, Extensie, Staart);
}

void TprintWNS::OpenWNS(const std::string& bestandnaam) {
  VerwijderWNS(bestandnaam);
  VerwijderTijdelijkeWNSbestanden(bestandnaam);
  TBestandsnamen::Maak(WnsBestand, TBestandsnamen::Resultaat(bestandnaam, Extensie));
  // The head is written at opening because SamenvoegenWNS adds to this same open file without
  // creating it again.
  KopWNS();
}

void TprintWNS::OpenTijdelijkeWNSbestanden(const std::string& bestandnaam) {
  // Numbers start at 1, and the same number selects both the writer and the file name, which the
  // merge relies on to pair them.
  for (int k = 1; k <= AantalThreads; ++k) {
    TBestandsnamen::Maak(WnsTmpBestanden[k], TBestandsnamen::Tijdelijk(bestandnaam, Extensie, k, Staart));
  }
}

// The column names are one line of quoted, comma-separated text; the data rows have to keep this
// order.
void TprintWNS::KopWNS() {
  WnsBestand.SchrijfRegel("[ZONNEDAL]");
  WnsBestand.SchrijfRegel("[KOP]  BIJDRAGE PER SECTORHOEK");
  WnsBestand.SchrijfRegel(
      "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
      "\"sector\",\"hoek\",\"hoek tov x-as\",\"Lp1\",\"Lp2\",\"Lp3\",\"corr_prog_p1\",\"corr_prog_p2\","
      "\"corr_prog_p3\"");
}

void TprintWNS::SamenvoegenWNS(const std::string& bestandnaam) {
  TBestandsnamen::KopieerInItemvolgorde(WnsTmpBestanden, bestandnaam, Extensie, Staart, tsWns, WnsBestand);
}

void TprintWNS::SluitWNS(const std::string& bestandnaam) {
  // The outcome is kept until the temporaries are closed and deleted, so the exception for a
  // failed close does not skip the clean-up.
  const bool gelukt = WnsBestand.Sluit();
  for (auto& tijdelijk : WnsTmpBestanden) tijdelijk.Sluit();
  VerwijderTijdelijkeWNSbestanden(bestandnaam);
  TBestandsnamen::Geschreven(gelukt, TBestandsnamen::Resultaat(bestandnaam, ".wns"));
}
