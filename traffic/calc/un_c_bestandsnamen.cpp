#include "traffic/calc/un_c_bestandsnamen.h"

#include "platform/bestandsnaam.h"
#include "platform/opmaak.h"
#include "platform/proces.h"
#include "traffic/model/un_globaal.h"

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
