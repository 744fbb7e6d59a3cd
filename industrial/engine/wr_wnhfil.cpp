/*
 * Writes the receiver result file in two calls that share lu_wnh, the flag lwnh_open and the
 * scratch file. The first call opens the file and writes the header; the last copies the collected
 * message lines into it and closes both files. Every route through the last call ends in
 * SluitAlles, also when there is nothing to copy.
 */
#include "industrial/engine/wr_wnhfil.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "industrial/engine/filarg.h"
#include "industrial/engine/uitvoer_sluiten.h"
#include "industrial/model/vrije_regel.h"
#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/process_err.h"

namespace {

using namespace gkn_wri_mod;

constexpr std::size_t kBreedteTitel1 = 60;

void Sectiekop(std::string_view kop, std::string_view kolommen) {
  lu_wnh.SchrijfRegel("[Galmkern]");
  lu_wnh.SchrijfRegel(kop);
  lu_wnh.SchrijfRegel(kolommen);
}

void Kop() {
  if (!lu_wnh.Open(SlotNaam(6), platform::SchrijfModus::Herschrijven, true)) {
    UitvoerNietGeopend("bestand xxx.WNH kan niet worden geopend", SlotNaam(6));
    return;
  }
  // Set only after a successful open; Meldingen writes nothing without it.
  swits.lwnh_open = true;
  lu_wnh.SchrijfRegel(prgnam.str() + " " + version.str());
  lu_wnh.SchrijfRegel("Datum " + idat.str() + "   Tijd " + itim.str());
  lu_wnh.SchrijfRegel(itext[1].sv().substr(0, kBreedteTitel1));
  lu_wnh.SchrijfRegel(itext[2].sv());
  lu_wnh.SchrijfRegel(itext[3].sv());
}

// The next line of the scratch file without its line end; false at its end.
bool LeesMeldregel(std::string& regel) {
  regel.clear();
  int c;
  while ((c = std::getc(lu_scratch)) != EOF && c != '\n') regel.push_back(static_cast<char>(c));
  // A last line without a line end still counts, and an empty line in between gives true because c
  // is then the line end, not EOF.
  return c != EOF || !regel.empty();
}

void SluitAlles() {
  SluitUitvoer(lu_wnh, SlotNaam(6));
  swits.lwnh_open = false;
  if (lu_scratch != nullptr) std::fclose(lu_scratch);
  // Cleared so that a later call neither reads nor closes the same handle again.
  lu_scratch = nullptr;
}

void Meldingen() {
  if (!swits.lmeld || !swits.lwnh_open || lu_scratch == nullptr) return SluitAlles();
  std::rewind(lu_scratch);
  // The flag can still be set while the handle is closed; appending then keeps the header already
  // written.
  if (!lu_wnh.IsOpen() && !lu_wnh.Open(SlotNaam(6), platform::SchrijfModus::Toevoegen, true)) return SluitAlles();
  Sectiekop("[KOP]   FOUTMELDINGEN",
            "\"type\",\"foutcode\",\"foutmelding\"" + std::string(94, ' ') + ",\"bloknaam\",\"nr_element\",\"ID\"");
  std::string regel;
  while (LeesMeldregel(regel)) {
    // Gives every line the same width: shorter ones are filled with spaces, longer ones cut off.
    regel.resize(kMeldregelLengte, ' ');
    lu_wnh.SchrijfRegel(regel);
  }
  SluitAlles();
}

}  // namespace

void wr_wnhfil(std::int32_t mode) {
  switch (mode) {
    case 1:
      return Kop();
    case 6:
      return Meldingen();
    default:
      return;
  }
}
