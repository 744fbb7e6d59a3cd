#include "industrial/engine/run/filarg.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

#include "industrial/engine/run/uitvoer_sluiten.h"
#include "industrial/model/messages/vrije_regel.h"
#include "industrial/model/run/fil_bdwn.h"
#include "industrial/model/run/gkn_strings.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoerbestand.h"
#include "platform/proces.h"

namespace {

using namespace gkn_wri_mod;

constexpr std::size_t kNaamLengte = 256;
// The slots of the first, second and third file name on the command line.
constexpr int kNaamSlots[] = {1, 3, 4};
// The result files of a run, by slot, which must never be the input file.
constexpr int kUitvoerSlots[] = {3, 4, 6, 7};

void Fout(std::string_view tekst) {
  VrijeRegel(stderr, tekst);
  esc = true;
}

bool IsOptie(std::string_view argument) { return argument.starts_with("--"); }

bool IsBestandsnaam(const std::string& argument) {
  return argument.size() <= kNaamLengte && !IsOptie(argument);
}

void LeesOptie(std::string optie, std::int32_t& calc) {
  gkn_strings::downcase(optie);
  if (optie.substr(2, 5) != "calc=") return Fout("onbekend argument genegeerd");
  const std::string_view waarde = std::string_view(optie).substr(7);
  if (waarde.starts_with("yes")) {
    calc = 1;
  } else if (waarde.starts_with("no")) {
    calc = 0;
  } else {
    Fout("onbekende waarde voor calc=inlezen argumenten");
  }
}

// The input's path without its extension, followed by the extension.
std::string Afgeleid(std::string_view extensie) {
  return std::string(wd.stam.Bijgesneden()) + std::string(extensie);
}

bool InvoerGevonden(int aantalNamen) {
  if (aantalNamen == 0) {
    Fout("Geen invoerbestand opgegeven.");
    return false;
  }
  if (platform::BestandBestaat(SlotNaam(1))) return true;
  VrijeRegel(stderr, "invoerbestand niet gevonden");
  Fout("Galmkern kan niet verder gaan zonder goed invoerbestand.");
  return false;
}

// Another process holds the lock that a run keeps on its input from its
// start to its end. Asked before anything is opened for writing, so that a
// refused run leaves every file of the running one alone; the lock is given
// back at once and taken for the run when the input is opened.
bool InGebruik(const std::string& naam) {
  const int fd = ::open(naam.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool bezet = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return bezet;
}

bool OpenInvoer() {
  if (!industrie::invoer.Open(SlotNaam(1))) {
    Fout("invoerbestand kan niet worden geopend");
    return false;
  }
  fil_bdwn(SlotNaam(1));
  fname[6] = Afgeleid(".WNH");
  return true;
}

// A result file that is the input file would destroy the model it is made
// from: the run is refused before anything is opened for writing.
bool UitvoerIsInvoer() {
  std::vector<std::string> namen{kDiagnostiekbestand};
  for (int slot : kUitvoerSlots) namen.push_back(SlotNaam(slot));
  for (const std::string& naam : namen) {
    if (platform::ZelfdeBestand(naam, SlotNaam(1))) {
      Fout("uitvoerbestand is gelijk aan het invoerbestand: " + naam);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string SlotNaam(int slot) { return std::string(gkn_wri_mod::fname[slot].Bijgesneden()); }

std::string EersteBestandsnaam(std::span<const std::string> argumenten) {
  for (const std::string& argument : argumenten)
    if (IsBestandsnaam(argument)) return argument;
  return {};
}

Opdracht filarg(std::span<const std::string> argumenten, std::int32_t& calc) {
  calc = 1;
  int aantalNamen = 0;
  for (const std::string& argument : argumenten) {
    if (argument.size() > kNaamLengte) {
      Fout("Command line argument is afgekapt. Gebruik kortere filename.");
    } else if (IsOptie(argument)) {
      LeesOptie(argument, calc);
    } else if (aantalNamen < 3) {
      fname[kNaamSlots[aantalNamen++]] = argument;
    }
  }
  const bool gevonden = InvoerGevonden(aantalNamen);
  if (gevonden && !esc && InGebruik(SlotNaam(1))) {
    Fout("het model wordt door een ander proces doorgerekend: " + SlotNaam(1));
    return Opdracht::InGebruik;
  }
  if (gevonden) OpenInvoer();
  if (aantalNamen < 2 || !gevonden) fname[3] = Afgeleid(".uit");
  if (aantalNamen < 3) fname[4] = Afgeleid(".rst");
  fname[7] = Afgeleid(".rai");
  // A refused command line, or an input that another run holds, leaves every
  // file alone, the listing of an earlier run included.
  if (esc || UitvoerIsInvoer()) return Opdracht::Geweigerd;
  if (!lu_uit.Open(SlotNaam(3), platform::SchrijfModus::Herschrijven, true))
    UitvoerNietGeopend("bestand kan niet worden geopend", SlotNaam(3));
  return Opdracht::Verder;
}
