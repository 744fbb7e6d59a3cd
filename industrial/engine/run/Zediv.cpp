#include "industrial/engine/run/Zediv.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "industrial/engine/run/cal_wnp.h"
#include "industrial/engine/run/filarg.h"
#include "industrial/engine/run/herstel.h"
#include "industrial/engine/run/read_data.h"
#include "industrial/engine/run/uitvoer_sluiten.h"
#include "industrial/model/messages/vrije_regel.h"
#include "industrial/engine/run/wr_wnhfil.h"
#include "industrial/model/run/datum.h"
#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"
#include "industrial/model/run/onderbreking.h"
#include "industrial/model/run/rasterbestand.h"
#include "industrial/model/run/wind_01.h"
#include "industrial/prep/checks/chk_data.h"
#include "industrial/prep/checks/chk_wnp.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kGoed = 0;
constexpr int kFout = 1;
constexpr int kOpdrachtregel = 2;

// Unattended test runs skip the pauses that leave a console window readable,
// and a run that was asked to stop does not hold on.
void Pauzeer(int seconden) {
  const char* geen = std::getenv("GALMKERN_GEEN_PAUZE");
  if ((geen != nullptr && std::string_view(geen) == "1") || stop_gevraagd()) return;
  std::fflush(stdout);
  platform::WachtSeconden(seconden);
}

std::string Tijdstempel() { return idat.str() + " === " + itim.str(); }

void Klaar(const char* tekst) {
  datum();
  VrijeRegel(stdout, tekst + itim.str());
}

std::int32_t ActieveWaarneempunten() {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= ntalw; ++i) n += lwnp[i] ? 1 : 0;
  return n;
}

// A stop signal is looked at between the stages: once it has come, the run
// reports it and ends as after an error.
bool Gestopt() {
  if (!stop_gevraagd()) return false;
  meld_stop();
  return true;
}

// The check and preparation of the model and, when calc is 1 and no error
// was found, the receiver loop and the grid loop. True when the grid loop
// wrote the whole grid result file.
bool ControleerEnBereken(std::int32_t calc) {
  chk_data();
  if (Gestopt() || swits.lfout || calc == 0) return false;
  nntw = ActieveWaarneempunten();
  if (ntalw >= 1 && !lerr[2]) {
    chk_wnp();
    if (Gestopt() || swits.lfout) return false;
  }
  if (nntw >= 1) {
    cal_wnp();
    if (Gestopt()) return false;
    Klaar("  Klaar met berekening waarneempunten: ");
    if (swits.lfout) return false;
  } else {
    var.isw[12] = false;
  }
  if (!swits.lraster) return false;
  const bool geschreven = cal_rst();
  // A grid file cut off by a stop is no result: it goes as one not written.
  if (Gestopt()) return false;
  Klaar("  Klaar met berekening rasterpunten: ");
  return geschreven;
}

bool EenRasterActief() {
  for (std::int32_t i = 1; i <= ntalrs; ++i)
    if (lras[i]) return true;
  return false;
}

// Reading, checking and calculation; true when the grid result file was
// written. The input stays open to the end of the run: its lock tells
// another run of the model that this one is running.
bool LeesEnBereken(std::int32_t calc) {
  read_data();
  if (Gestopt() || swits.lfout) return false;
  swits.lraster = EenRasterActief();
  return ControleerEnBereken(calc);
}

// A result file that this run did not write is removed, so that no file of
// an earlier run passes for this run's result. A name that is also a file
// this run writes (the listing and the receiver result file always count as
// written), and a file that another run holds, are left alone.
void VerwijderOud(int slot, std::span<const int> geschreven) {
  const std::string naam = SlotNaam(slot);
  for (int ander : geschreven)
    if (platform::ZelfdeBestand(naam, SlotNaam(ander))) return;
  if (platform::ZelfdeBestand(naam, kDiagnostiekbestand)) return;
  platform::LeesSchrijfBestand oud;
  if (oud.Open(naam, true)) platform::VerwijderBestand(naam);
}

// A grid or row file that a failed write cut short is no result either,
// as one cut short by a stop: it goes as a file the run did not write.
void Sluiten(bool rasterGeschreven) {
  SluitUitvoer(lu_uit, SlotNaam(3));
  const bool nieuwHeel = SluitUitvoer(lu_rst, SlotNaam(4));
  const bool rasterHeel = SluitUitvoer(industrie::rasterbestand, SlotNaam(4)) && nieuwHeel;
  bool rijenHeel = lu_rai.IsOpen();
  if (rijenHeel) {
    lu_rai.SchrijfRegel("@END");
    rijenHeel = SluitUitvoer(lu_rai, SlotNaam(7));
  }
  std::vector<int> geschreven = {3, 6};
  if (rasterGeschreven && rasterHeel) geschreven.push_back(4);
  if (rijenHeel) geschreven.push_back(7);
  if (!rasterGeschreven || !rasterHeel) VerwijderOud(4, geschreven);
  if (!rijenHeel) VerwijderOud(7, geschreven);
  wr_wnhfil(6);
}

// Every run that got past the command line leaves a receiver result file
// with its header and the messages of the run, also when the title lines or
// the version check stopped it. False when that file could not be opened:
// the run goes on, but it cannot end as a success without its result.
bool Draai(std::int32_t calc) {
  init02();
  init_err();
  read_text_version();
  if (!swits.lfout) ltext();
  const bool titelsGelezen = !swits.lfout;
  wr_wnhfil(1);
  const bool resultaatOpen = swits.lwnh_open;
  const bool rasterGeschreven = titelsGelezen && LeesEnBereken(calc);
  Sluiten(rasterGeschreven);
  return resultaatOpen;
}

void Einde() {
  datum();
  deallocate_invoer_arrays();
  lu_uit.Sluit();
  lu_fouten.Sluit();
  // The model's lock goes last: a run that starts once it is free finds
  // every file of this one closed.
  industrie::invoer.Sluit();
  VrijeRegel(stdout, "");
  VrijeRegel(stdout, "Berekening geeindigd om " + Tijdstempel());
  VrijeRegel(stdout, "");
  VrijeRegel(stdout, "~~~ FIN ~~~");
  VrijeRegel(stdout, "");
  Pauzeer(5);
}

// However the run ends, also by an error thrown out of it, it leaves the
// process as it found it.
struct Herstel {
  Herstel() = default;
  Herstel(const Herstel&) = delete;
  Herstel& operator=(const Herstel&) = delete;
  ~Herstel() { herstel_run(); }
};

}  // namespace

int Zediv(std::span<const std::string> argumenten) {
  const Herstel herstel;
  zet_starttijd();
  prgnam = "Galmkern Zaruzidav";
  version = "KT.1.2.0";
  Pauzeer(1);
  wind_01(version.sv());
  init01_ind();
  datum();
  VrijeRegel(stdout, Tijdstempel());
  VrijeRegel(stdout, "");
  std::int32_t calc = 1;
  const Opdracht opdracht = filarg(argumenten, calc);
  const bool verder = opdracht == Opdracht::Verder;
  // The input is never emptied as the diagnostics file, and a refused
  // command line leaves the file of an earlier run alone.
  if (verder && !platform::ZelfdeBestand(kDiagnostiekbestand, EersteBestandsnaam(argumenten)))
    lu_fouten.Open(kDiagnostiekbestand, platform::SchrijfModus::Herschrijven);
  const bool resultaat = verder && Draai(calc);
  Einde();
  if (opdracht == Opdracht::Geweigerd) return kOpdrachtregel;
  return !verder || swits.lfout || !resultaat || !UitvoerGeschreven() ? kFout : kGoed;
}
