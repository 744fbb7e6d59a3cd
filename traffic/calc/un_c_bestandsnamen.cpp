/*
 * Derives the output file names of a run from the input file's name by exchanging its extension,
 * and holds the create, check and copy steps shared by the writers. Result names carry
 * Bestandsuffix after the extension; temporary names and those from Zonder do not. A number
 * between extension and tail keeps the temporary files of one run apart.
 */
#include "traffic/calc/un_c_bestandsnamen.h"

#include "platform/bestandsnaam.h"
#include "platform/opmaak.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/model/un_globaal.h"

std::string TBestandsnamen::BepaalSuffix(const std::string& invoer) {
  return platform::Extensie(invoer) == ".invx" ? "x" : "";
}

// With suffix "x", input "a.invx" and extension ".rst" give "a.rstx".
std::string TBestandsnamen::Resultaat(const std::string& invoer, std::string_view extensie) {
  return platform::MetExtensie(invoer, std::string(extensie) + Bestandsuffix);
}

std::string TBestandsnamen::Zonder(const std::string& invoer, std::string_view extensie) {
  return platform::MetExtensie(invoer, extensie);
}

std::string TBestandsnamen::Tijdelijk(const std::string& invoer, std::string_view extensie, int nummer,
                                      std::string_view staart) {
  // I2.2 pads to two digits: number 3 with ".rst" and "_tmp" ends the name in ".rst03_tmp".
  const std::string nn = platform::FortranOpmaak("I2.2", {nummer});
  return platform::MetExtensie(invoer, std::string(extensie) + nn + std::string(staart));
}

void TBestandsnamen::VerwijderTijdelijke(const std::string& invoer, std::string_view extensie,
                                         std::string_view staart) {
  // Runs over the whole number range, not just up to AantalThreads, so that files left by an
  // earlier run with more threads go too.
  for (int nummer = EersteTijdelijk; nummer <= LaatsteTijdelijk; ++nummer) {
    platform::VerwijderBestand(Tijdelijk(invoer, extensie, nummer, staart));
  }
}

std::vector<std::string> TBestandsnamen::Uitvoernamen(const std::string& invoer) {
  std::vector<std::string> namen;
  for (const char* extensie : {".uit", ".wnh", ".wns", ".rst"}) namen.push_back(Resultaat(invoer, extensie));
  for (const char* extensie : {".wnh_fout", ".log"}) namen.push_back(Zonder(invoer, extensie));
  for (int nummer = EersteTijdelijk; nummer <= LaatsteTijdelijk; ++nummer) {
    namen.push_back(Tijdelijk(invoer, ".wnh", nummer, "_wnp"));
    namen.push_back(Tijdelijk(invoer, ".wnh", nummer, "_weg"));
    namen.push_back(Tijdelijk(invoer, ".rst", nummer, "_tmp"));
  }
  return namen;
}

void TBestandsnamen::Maak(platform::TekstSchrijver& bestand, const std::string& naam) {
  if (!bestand.Open(naam, platform::SchrijfModus::Nieuw)) {
    throw platform::Bestandsfout("bestand kan niet aangemaakt worden: " + naam);
  }
}

// Buffered text may fail to reach the disk as late as the flush or close, so callers pass that
// call's result here.
void TBestandsnamen::Geschreven(bool gelukt, const std::string& naam) {
  if (!gelukt) throw platform::Bestandsfout("schrijven mislukt: " + naam);
}

void TBestandsnamen::KopieerTijdelijk(platform::TekstSchrijver& tijdelijk, const std::string& naam,
                                      platform::TekstSchrijver& doel) {
  // Closing comes before reading back, as lines still in the writer's buffer would otherwise be
  // missing from the copy.
  if (!tijdelijk.Sluit()) return;
  platform::TekstLezer lezer;
  if (!lezer.Open(naam)) return;
  std::string regel;
  while (lezer.VolgendeRegel(regel)) doel.SchrijfRegel(regel);
}
