#include "traffic/calc/output/un_c_bestandsnamen.h"

#include <deque>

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

std::string TBestandsnamen::Tijdelijk(const std::string& invoer, std::string_view extensie, int nummer,
                                      std::string_view staart) {
  const std::string nn = platform::FortranOpmaak("I2.2", {nummer});
  return platform::MetExtensie(invoer, std::string(extensie) + nn + std::string(staart));
}

void TBestandsnamen::VerwijderTijdelijke(const std::string& invoer, std::string_view extensie,
                                         std::string_view staart) {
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
    namen.push_back(Tijdelijk(invoer, ".wns", nummer, "_tmp"));
  }
  return namen;
}

void TBestandsnamen::Maak(platform::TekstSchrijver& bestand, const std::string& naam) {
  if (!bestand.Open(naam, platform::SchrijfModus::Nieuw)) {
    throw platform::Bestandsfout("bestand kan niet aangemaakt worden: " + naam);
  }
}

void TBestandsnamen::Geschreven(bool gelukt, const std::string& naam) {
  if (!gelukt) throw platform::Bestandsfout("schrijven mislukt: " + naam);
}

namespace {

// One worker's temporary file while it is merged.
struct TSamenvoegbron {
  const std::vector<TItemregels>* items = nullptr;
  std::size_t volgend = 0;  // the next item to copy
  platform::TekstLezer lezer;
  bool leesbaar = false;
  bool heel = true;  // every line written was read

  bool HeeftItem() const { return volgend < items->size(); }
  const TItemregels& Item() const { return (*items)[volgend]; }
};

bool Eerder(const TItemregels& a, const TItemregels& b) {
  return a.fase < b.fase || (a.fase == b.fase && a.teller < b.teller);
}

// Copies n lines, or every line left when n is negative. A file that ends
// before an item's lines, or on a read error, has lost lines.
void Kopieer(TSamenvoegbron& bron, long n, platform::TekstSchrijver& doel) {
  std::string regel;
  for (long i = 0; bron.leesbaar && (n < 0 || i < n); ++i) {
    bron.leesbaar = bron.lezer.VolgendeRegel(regel);
    if (bron.leesbaar) doel.SchrijfRegel(regel);
  }
  if ((!bron.leesbaar && n > 0) || bron.lezer.Leesfout()) bron.heel = false;
}

// The source whose next item was handed out first; none when every item is
// copied.
TSamenvoegbron* Volgende(std::deque<TSamenvoegbron>& bronnen) {
  TSamenvoegbron* eerste = nullptr;
  for (TSamenvoegbron& bron : bronnen) {
    if (bron.HeeftItem() && (eerste == nullptr || Eerder(bron.Item(), eerste->Item()))) eerste = &bron;
  }
  return eerste;
}

}  // namespace

std::vector<std::string> TBestandsnamen::KopieerInItemvolgorde(TReeks<platform::TekstSchrijver, 1, 99>& tijdelijk,
                                                               const std::string& invoer, std::string_view extensie,
                                                               std::string_view staart, Ttijdelijksoort soort,
                                                               platform::TekstSchrijver& doel) {
  std::deque<TSamenvoegbron> bronnen(static_cast<std::size_t>(AantalThreads));
  for (int k = 1; k <= AantalThreads; ++k) {
    TSamenvoegbron& bron = bronnen[static_cast<std::size_t>(k - 1)];
    bron.items = &Itemregels[k];
    // A run stopped before its workers started has no worker files to miss.
    const bool gebruikt = tijdelijk[k].IsOpen() || !bron.items->empty();
    bron.leesbaar = tijdelijk[k].Sluit() && bron.lezer.Open(Tijdelijk(invoer, extensie, k, staart));
    bron.heel = bron.leesbaar || !gebruikt;
  }
  while (TSamenvoegbron* bron = Volgende(bronnen)) {
    Kopieer(*bron, bron->Item().regels[soort], doel);
    ++bron->volgend;
  }
  std::vector<std::string> verloren;
  for (int k = 1; k <= AantalThreads; ++k) {
    TSamenvoegbron& bron = bronnen[static_cast<std::size_t>(k - 1)];
    Kopieer(bron, -1, doel);
    if (!bron.heel) verloren.push_back(Tijdelijk(invoer, extensie, k, staart));
  }
  return verloren;
}
