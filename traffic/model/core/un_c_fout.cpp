#include "traffic/model/core/un_c_fout.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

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

// The messages of the work item the thread computes, when it keeps them.
thread_local std::vector<TItemmelding>* itemmeldingen = nullptr;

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

// Flushed per line, so that a write error is seen with the message that
// caused it and a file on disk holds every line reported so far.
void SchrijfInBestand(const std::string& regel) {
  FoutBestand.SchrijfRegel(regel);
  if (!FoutBestand.Flush()) throw platform::Bestandsfout("schrijven in het foutbestand is mislukt");
}

// A once-only warning (eenmalig not null) that was written before; the
// first call for it sets its flag.
bool AlGeschreven(bool* eenmalig) { return eenmalig != nullptr && std::exchange(*eenmalig, true); }

void SchrijfRegel(std::string_view tekst, Tfoutcode foutcode, std::string_view soortnaam, int id,
                  bool* eenmalig = nullptr) {
  std::string regel = FoutRegel(tekst, foutcode, soortnaam, id);
  if (foutcode == ft_format || foutcode == ft_invoer) FoutGevonden = true;
  if (itemmeldingen != nullptr && foutcode != ft_fataal) {
    itemmeldingen->push_back({std::move(regel), eenmalig});
    return;
  }
  if (AlGeschreven(eenmalig)) return;
  if (foutcode == ft_fataal) {
    FoutBestand.SchrijfRegel(regel);
    BeeindigFataal(regel);
  }
  SchrijfInBestand(regel);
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

void SchrijfEenmaligeWnpFout(bool& eenmalig, std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort,
                             int id) {
  std::unique_lock slot(FoutSchrijfSlot);
  SchrijfRegel(std::string(wnpvoorvoegsel) + std::string(tekst), foutcode, ObjectsoortNaam(soort), id, &eenmalig);
}

void VangItemmeldingen(std::vector<TItemmelding>* meldingen) { itemmeldingen = meldingen; }

void SchrijfItemmelding(const TItemmelding& melding) {
  if (AlGeschreven(melding.eenmalig)) return;
  FoutBestand.SchrijfRegel(melding.regel);
  FoutBestand.Flush();
}
