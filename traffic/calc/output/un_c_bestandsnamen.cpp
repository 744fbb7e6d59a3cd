/*
 * Derives the file names of a run from its input name and gives the writers one way to create and
 * close a file, with failures raised as Bestandsfout. Resultaat reads the shared Bestandsuffix,
 * which BepaalSuffix only returns and does not store, so it must be set before result names are
 * asked for.
 */
#include "traffic/calc/output/un_c_bestandsnamen.h"

#include "platform/bestandsnaam.h"
#include "platform/opmaak.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/model/core/un_globaal.h"

std::string TBestandsnamen::BepaalSuffix(const std::string& invoer) {
  return platform::Extensie(invoer) == ".invx" ? "x" : "";
}

std::string TBestandsnamen::Resultaat(const std::string& invoer, std::string_view extensie) {
  return platform::MetExtensie(invoer, std::string(extensie) + Bestandsuffix);
}

std::string TBestandsnamen::Zonder(const std::string& invoer, std::string_view extensie) {
  return platform::MetExtensie(invoer, extensie);
}

std::vector<std::string> TBestandsnamen::Uitvoernamen(const std::string& invoer) {
  std::vector<std::string> namen;
  for (const char* extensie : {".uit", ".wnh", ".wns", ".rst"}) namen.push_back(Resultaat(invoer, extensie));
  for (const char* extensie : {".wnh_fout", ".log"}) namen.push_back(Zonder(invoer, extensie));
  return namen;
}

void TBestandsnamen::Maak(platform::TekstSchrijver& bestand, const std::string& naam) {
  if (!bestand.Open(naam, platform::SchrijfModus::Nieuw)) {
    throw platform::Bestandsfout("bestand kan niet aangemaakt worden: " + naam);
  }
}

platform::Bestandsfout TBestandsnamen::Schrijffout(const std::string& naam, const std::string& reden) {
  return platform::Bestandsfout("schrijven mislukt: " + naam + ": " + reden);
}

void TBestandsnamen::Sluit(platform::TekstSchrijver& bestand, const std::string& naam) {
  if (!bestand.Sluit()) throw Schrijffout(naam, bestand.Reden());
}
