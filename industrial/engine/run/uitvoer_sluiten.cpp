/*
 * Closes output files and keeps one process-wide flag of failure: both close overloads share a
 * template, and the flag stays set until vergeet_uitvoerfouten clears it.
 */
#include "industrial/engine/run/uitvoer_sluiten.h"

#include <atomic>
#include <cstdio>

#include "industrial/model/messages/vrije_regel.h"

namespace {

std::atomic<bool> mislukt{false};

template <class Bestand>
bool Sluit(Bestand& bestand, const std::string& naam) {
  if (!bestand.IsOpen() || bestand.Sluit()) return true;
  VrijeRegel(stderr, "schrijven mislukt: " + naam + ": " + bestand.Reden());
  // Remembered here as well as returned, because a caller such as SluitAlles in wr_wnhfil.cpp
  // drops the result.
  mislukt = true;
  return false;
}

}  // namespace

bool SluitUitvoer(platform::TekstSchrijver& bestand, const std::string& naam) { return Sluit(bestand, naam); }

bool SluitUitvoer(platform::LeesSchrijfBestand& bestand, const std::string& naam) { return Sluit(bestand, naam); }

void UitvoerNietGeopend(const std::string& tekst, const std::string& naam) {
  VrijeRegel(stderr, tekst);
  VrijeRegel(stderr, naam);
  mislukt = true;
}

bool UitvoerGeschreven() { return !mislukt; }

void vergeet_uitvoerfouten() { mislukt = false; }
