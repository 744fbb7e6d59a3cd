/*
 * Manages the .rst result file and one temporary file per thread number, from 1 to AantalThreads.
 * OpenRST clears old output, the temporaries are then opened and filled, SamenvoegenRST merges
 * them and SluitRST closes and deletes them. Merging must precede SluitRST, which removes its
 * sources.
 */
#include "traffic/calc/un_c_printRST.h"

#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/un_c_bestandsnamen.h"
#include "traffic/model/un_globaal.h"

namespace {

std::string Naam(const std::string& bestandnaam) { return TBestandsnamen::Resultaat(bestandnaam, ".rst"); }

std::string TijdelijkeNaam(const std::string& bestandnaam, int k) {
  return TBestandsnamen::Tijdelijk(bestandnaam, ".rst", k, "_tmp");
}

}  // namespace

void TprintRST::VerwijderRST(const std::string& bestandnaam) { platform::VerwijderBestand(Naam(bestandnaam)); }

void TprintRST::VerwijderTijdelijkeRSTbestanden(const std::string& bestandnaam) {
  TBestandsnamen::VerwijderTijdelijke(bestandnaam, ".rst", "_tmp");
}

void TprintRST::OpenRST(const std::string& bestandnaam) {
  // Old temporaries are removed before new ones exist; calling this after
  // OpenTijdelijkeRSTbestanden would delete files in use.
  VerwijderRST(bestandnaam);
  VerwijderTijdelijkeRSTbestanden(bestandnaam);
  TBestandsnamen::Maak(RstBestand, Naam(bestandnaam));
}

void TprintRST::OpenTijdelijkeRSTbestanden(const std::string& bestandnaam) {
  for (int k = 1; k <= AantalThreads; ++k) {
    TBestandsnamen::Maak(RstTmpBestanden[k], TijdelijkeNaam(bestandnaam, k));
  }
}

void TprintRST::SamenvoegenRST(const std::string& bestandnaam) {
  // The result file is closed and created again, so the merge writes to a newly opened file.
  RstBestand.Sluit();
  TBestandsnamen::Maak(RstBestand, Naam(bestandnaam));
  TBestandsnamen::KopieerInItemvolgorde(RstTmpBestanden, bestandnaam, ".rst", "_tmp", tsRst, RstBestand);
  TBestandsnamen::Geschreven(RstBestand.Flush(), Naam(bestandnaam));
}

void TprintRST::SluitRST(const std::string& bestandnaam) {
  const bool gelukt = RstBestand.Sluit();
  // The temporaries are closed before they are deleted, since some platforms refuse to delete an
  // open file. The result of the close is checked last, so that a failure still leaves the
  // temporaries cleaned up.
  for (auto& tijdelijk : RstTmpBestanden) tijdelijk.Sluit();
  VerwijderTijdelijkeRSTbestanden(bestandnaam);
  TBestandsnamen::Geschreven(gelukt, Naam(bestandnaam));
}
