#include "traffic/model/core/un_c_fout.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/opmaak.h"
#include "platform/tekstbestand.h"

namespace {

// Names by Tobjectsoort; the driving line's name depends on the run.
constexpr std::array<const char*, AantalObjectsoorten> soortnamen = {
    "bebouwing",      // o_BEB
    "gebouw",         // o_GEB
    "wijk",           // o_WYK
    nullptr,          // o_RLN
    "bodemabsorptie", // o_AGB
    "scherm",         // o_SCH
    "bodemlijn",      // o_BDL
    "waarneempunt",   // o_WNP
    "raster",         // o_RST
    "o_OPT",          // o_OPT
    "o_DFR",          // o_DFR
};

constexpr std::string_view wnpvoorvoegsel = "WNP melding:";

// The text is written unchanged between the quotes, without escaping.
std::string FoutRegel(std::string_view tekst, Tfoutcode foutcode, std::string_view soortnaam,
                      int id) {
  return platform::Formatteer("%d,\"%s\",%s,%d",
                              {static_cast<int>(foutcode), tekst, soortnaam, id});
}

// A fatal message ends the run at once: the workers may still be running and
// the lock may be held, so no destructor and no exit handler may run. The
// message file is flushed first and the line repeated on the console, and the
// exit code tells the caller that the run died.
[[noreturn]] void BeeindigFataal(const std::string& regel) {
  FoutBestand.Flush();
  std::fwrite(regel.data(), 1, regel.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::_Exit(3);
}

void SchrijfRegel(std::string_view tekst, Tfoutcode foutcode, std::string_view soortnaam, int id) {
  const std::string regel = FoutRegel(tekst, foutcode, soortnaam, id);
  FoutBestand.SchrijfRegel(regel);
  // Flushed per line, so that a write error is seen with the message that
  // caused it and a file on disk holds every line reported so far.
  const bool geschreven = FoutBestand.Flush();
  if (foutcode == ft_format || foutcode == ft_invoer) FoutGevonden = true;
  if (foutcode == ft_fataal) BeeindigFataal(regel);
  if (!geschreven) throw platform::Bestandsfout("schrijven in het foutbestand is mislukt");
}

}  // namespace

std::string ObjectsoortNaam(Tobjectsoort soort) {
  if (soort == o_RLN) return Rekensoort == 1 ? "wegvak" : "baanvak";
  return soortnamen[static_cast<std::size_t>(soort)];
}

void SchrijfFout(std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort, int id) {
  SchrijfRegel(tekst, foutcode, ObjectsoortNaam(soort), id);
}

void SchrijfAlgemeneFout(std::string_view tekst, Tfoutcode foutcode, int id) {
  SchrijfRegel(tekst, foutcode, {}, id);
}

void SchrijfWnpFout(std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort, int id) {
  std::unique_lock slot(FoutSchrijfSlot);
  SchrijfFout(std::string(wnpvoorvoegsel) + std::string(tekst), foutcode, soort, id);
}

void SchrijfAlgemeneWnpFout(std::string_view tekst, Tfoutcode foutcode, int id) {
  std::unique_lock slot(FoutSchrijfSlot);
  SchrijfAlgemeneFout(std::string(wnpvoorvoegsel) + std::string(tekst), foutcode, id);
}
