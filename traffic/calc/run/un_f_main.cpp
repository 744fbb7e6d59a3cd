#include "traffic/calc/run/un_f_main.h"

#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <utility>

#include "platform/opmaak.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/output/un_c_bestandsnamen.h"
#include "traffic/calc/output/un_c_printRST.h"
#include "traffic/calc/output/un_c_printwnh.h"
#include "traffic/calc/output/un_c_printwns.h"
#include "traffic/calc/output/un_c_samenvoeging.h"
#include "traffic/calc/output/un_c_werkvoorraad.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/prep/un_c_initialisatie.h"
#include "traffic/model/reader/un_c_inlezenmodel.h"
#include "traffic/model/core/un_globaal.h"

#ifndef GALMKERN_VERSIE_MAJOR
#define GALMKERN_VERSIE_MAJOR 0
#define GALMKERN_VERSIE_MINOR 0
#define GALMKERN_VERSIE_RELEASE 0
#define GALMKERN_VERSIE_BUILD 0
#endif

namespace {

constexpr const char* Banner = "Zwerkin galmkern geluid ";
constexpr const char* Modelfouttekst = "Fout in model. Berekening gestopt";
constexpr const char* Gereedtekst = "gereed";
constexpr const char* Gestopttekst = "berekening gestopt: ";
constexpr const char* Sluittekst = "alle processen zijn gestopt. Het programma kan worden afgesloten";
constexpr int LogElkeTiende = 10;
constexpr const char* Dialoogtitel = "invoerbestand";
constexpr const char* NietTeOpenentekst = "invoerbestand kan niet geopend worden: ";
constexpr const char* InGebruiktekst = "het model wordt door een ander proces doorgerekend: ";
constexpr int BlokkenPerModel = 2000;

// Captions of the calculation kind; an empty method keeps its caption.
struct Trekensoorttekst {
  const char* galmkern;
  const char* rekenmethode;
};
constexpr std::array<Trekensoorttekst, 4> Rekensoortteksten = {{
    {"GEEN GALMKERN OPGEGEVEN", ""},
    {"wegverkeerslawaai", "Omgevingsregeling (1-1-2024)"},
    {"railverkeerslawaai", "Omgevingsregeling (1-1-2024)"},
    {"industrielawaai", "-"},
}};

// The input must be a file that can be read before any result file next to
// it is touched, and no file of the run may be the input itself: the run
// would empty or delete the model it reads. An input that another process
// holds under its lock, as while it runs the model, opens without the lock
// only; this run holds the lock in slot from here on.
void ControleerInvoer(const std::string& naam, platform::TekstLezer& slot) {
  if (naam.empty() || !slot.Open(naam, true)) {
    platform::TekstLezer zonderSlot;
    const bool bezet = !naam.empty() && zonderSlot.Open(naam);
    throw std::runtime_error(std::string(bezet ? InGebruiktekst : NietTeOpenentekst) + naam);
  }
  for (const std::string& uitvoer : TBestandsnamen::Uitvoernamen(naam)) {
    if (platform::ZelfdeBestand(uitvoer, naam)) {
      throw std::runtime_error("uitvoerbestand is gelijk aan het invoerbestand: " + uitvoer);
    }
  }
}

// A message of the main thread, while workers may be writing theirs. A
// write that fails, as on a full disk, leaves the message file cut short:
// closing it names the result file that it ends.
void SchrijfRunmelding(const std::string& tekst, Tfoutcode foutcode) {
  std::unique_lock slot(FoutSchrijfSlot);
  try {
    SchrijfAlgemeneFout(tekst, foutcode, 0);
  } catch (const std::exception&) {
    // Shown when the message file is closed.
  }
}

void SchrijfStartfout(const std::exception& fout) { SchrijfRunmelding(fout.what(), ft_invoer); }

// Work items of a phase: points times screen variants, refused when the
// counter of the work cursor cannot hold them.
int Werkitems(std::int64_t punten, const char* wat) {
  const std::int64_t items = punten * Stuurvariabelen.AantalVarianten;
  if (punten < 0 || items < 0 || items > std::numeric_limits<int>::max()) {
    throw std::runtime_error(std::string("te veel rekenpunten in ") + wat);
  }
  return static_cast<int>(items);
}

}  // namespace

TfrmMain::TfrmMain(platform::ConsoleVenster& venster, std::vector<std::string> argumenten,
                   TRekenfase* rekenfase)
    : lbGalmkern(venster, "Galmkern Zidadu Zwerkin"),
      lbrekenmethode(venster, "rekenmethode"),
      Label2(venster, "Zwerkin Galmkern Zidadu"),
      Toelichting1(venster, "Galmkern voor Zidadu"),
      Toelichting2(venster, "Omgevingsregeling 1-1-2024"),
      lblvoortgang(venster, "..."),
      fvenster(venster),
      fargumenten(std::move(argumenten)),
      frekenfase(rekenfase) {
  sbStart.Caption = "invoerbestand";
  sbStart.OnClick = [this] { sbStartClick(); };
  Timer1.Interval = std::chrono::milliseconds(2000);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  fvenster.OnShow = [this] { FormShow(); };
  fvenster.OnActivate = [this] { FormActivate(); };
  fvenster.OnCloseQuery = [this] { return FormCloseQuery(); };
  fvenster.ZetStandaardKnop(&sbStart);
  fvenster.VoegTimerToe(&Timer1);
}

TfrmMain::~TfrmMain() {
  fvenster.OnShow = nullptr;
  fvenster.OnActivate = nullptr;
  fvenster.OnCloseQuery = nullptr;
  fvenster.ZetStandaardKnop(nullptr);
}

std::string TfrmMain::BepaalVersie() {
  return std::to_string(GALMKERN_VERSIE_MAJOR) + "." + std::to_string(GALMKERN_VERSIE_MINOR) + "." +
         std::to_string(GALMKERN_VERSIE_RELEASE) + "    (build " + std::to_string(GALMKERN_VERSIE_BUILD) + ")";
}

int TfrmMain::Exitcode() const { return static_cast<int>(fuitkomst); }

void TfrmMain::FormShow() {
  Versietekst = std::string(Banner) + BepaalVersie();
  Label2.ZetCaption(Versietekst);
  fparambestand = fargumenten.empty() ? std::string() : fargumenten[0];
  fstillemodus = fargumenten.size() > 1 && platform::KleineLetters(fargumenten[1]) == "/s";
  sbStart.Enabled = true;
}

void TfrmMain::FormActivate() {
  fmeldinglatenzien = true;
  if (fparambestand.empty()) return;
  // The file of the command line is taken once, at the first activation.
  fmeldinglatenzien = false;
  fbestandnaam = fparambestand;
  fparambestand.clear();
  StartRun();
}

bool TfrmMain::FormCloseQuery() {
  if (!ThreadsActief()) return true;
  // The workers finish their current item; the run then ends as usual.
  StopRekenThreads();
  return false;
}

void TfrmMain::sbStartClick() {
  std::string naam;
  if (!fvenster.KiesBestand(Dialoogtitel, naam)) return;
  fbestandnaam = naam;
  StartRun();
}

void TfrmMain::StartRun() {
  try {
    Bestandsuffix = TBestandsnamen::BepaalSuffix(fbestandnaam);
    ControleerInvoer(fbestandnaam, finvoerslot);
  } catch (const std::exception& fout) {
    // Nothing of the run exists yet, so nothing is closed or deleted.
    NietGestart(fout.what());
    return;
  }
  try {
    StartBerekening();
  } catch (const std::exception& fout) {
    RuimOp();
    NietGestart(fout.what());
  }
}

void TfrmMain::NietGestart(const std::string& fout) {
  finvoerslot.Sluit();
  fuitkomst = Tuitkomst::NietGestart;
  fvenster.ToonFout(fout);
  // Silent mode never waits for a user, also not after a run that could not
  // start.
  if (fstillemodus) fvenster.Sluit();
}

// Bestandsuffix is set, and the input checked, by StartRun.
void TfrmMain::StartBerekening() {
  flogteller = 0;
  TBestandsnamen::Maak(UitBestand, TBestandsnamen::Resultaat(fbestandnaam, ".uit"));
  sbStart.Caption = fbestandnaam;
  TprintWNH::OpenHoofdbestanden(fbestandnaam);
  TprintWNS::OpenWNS(fbestandnaam);
  TprintRST::OpenRST(fbestandnaam);

  Rekensoort = 0;
  FoutGevonden = false;
  fmodelfout = false;
  fitemmislukt = false;
  femissiefout = false;
  fmodel = std::make_unique<Tgkmodel>();
  fblokken = std::make_unique<Tblokken>(fmodel.get());
  sbStart.Enabled = false;
  AantalBlokken = BlokkenPerModel;

  try {
    LeesEnBereidVoor();
  } catch (const std::exception& fout) {
    SchrijfStartfout(fout);
  }
  fmodelfout = FoutGevonden;
  if (!fmodelfout) {
    try {
      StartRekenThreads();
    } catch (const std::exception& fout) {
      SchrijfStartfout(fout);
      fmodelfout = true;
    }
  }
  if (fmodelfout) lblvoortgang.ZetCaption(Modelfouttekst);
  // With workers running, the last one to end ends the run.
  if (!ThreadsActief()) EindeRun();
}

void TfrmMain::LeesEnBereidVoor() {
  const TVoortgangMelder voortgang = [this](const std::string& tekst) { lblvoortgang.ZetCaption(tekst); };
  TinlezenModel lezer;
  lezer.Start(fbestandnaam, *fmodel, voortgang);
  if (FoutGevonden) return;
  fmodel->MaakDummyGebouwen();
  Tinitialisatie voorbereiding;
  voorbereiding.Start(*fmodel, *fblokken, voortgang);
  ToonAantallen();
  ZetRekensoortCaptions();
}

void TfrmMain::StartRekenThreads() {
  if (frekenfase != nullptr) frekenfase->BerekenEmissie(*fmodel);
  // The emission reports its input errors after the model's test of them;
  // the run goes on, but ends as a model error does.
  femissiefout = FoutGevonden;
  VulWerkvoorraad();
  Samenvoeging.Begin(*fmodel, fbestandnaam);
  frekenthreadlijst.emplace();
  try {
    for (int k = 1; k <= AantalThreads && frekenfase != nullptr; ++k) {
      const std::size_t slot = frekenthreadlijst->size();
      auto klaar = [this, slot] { fvenster.Post([this, slot] { RekenThreadKlaar(slot); }); };
      auto werker = frekenfase->StartWerker(*fmodel, *fblokken, k, std::move(klaar));
      if (!werker) break;
      frekenthreadlijst->push_back(std::move(werker));
    }
  } catch (...) {
    StopRekenThreads();
    throw;
  }
  if (frekenthreadlijst->empty()) ZonderWerkers();
}

void TfrmMain::ZonderWerkers() {
  frekenthreadlijst.reset();
  // Phase 0 without receivers is passed over; an empty first grid phase ends
  // the hand-out.
  const bool werk = Werkvoorraad.Totaal[0] > 0 || Werkvoorraad.Totaal[1] > 0;
  if (werk) throw std::runtime_error("geen rekenmodule: waarneempunten en rasters worden niet berekend");
}

void TfrmMain::VulWerkvoorraad() {
  const int rasters = fmodel->rasters.Count();
  if (rasters > TWerkvoorraad::HoogsteFase) {
    throw std::runtime_error("te veel rasters: " + std::to_string(rasters) + ", hoogstens " +
                             std::to_string(TWerkvoorraad::HoogsteFase));
  }
  Werkvoorraad.Totaal.Vul(0);
  Werkvoorraad.PerVariant.Vul(0);
  Werkvoorraad.Fase = 0;
  Werkvoorraad.Teller = 0;
  Werkvoorraad.Uitgegeven = 0;
  const int waarneempunten = fmodel->Waarneempunten.Count();
  Werkvoorraad.Totaal[0] = Werkitems(waarneempunten, "de waarneempunten");
  Werkvoorraad.PerVariant[0] = waarneempunten;
  for (int g = 1; g <= rasters; ++g) {
    const Traster& rst = *fmodel->rasters[g - 1];
    const std::int64_t punten = (static_cast<std::int64_t>(rst.nrs_x) + 1) * (static_cast<std::int64_t>(rst.nrs_y) + 1);
    Werkvoorraad.Totaal[g] = Werkitems(punten, "een raster");
    Werkvoorraad.PerVariant[g] = static_cast<int>(punten);
  }
}

void TfrmMain::RekenThreadKlaar(std::size_t slot) {
  if (!frekenthreadlijst || slot >= frekenthreadlijst->size()) return;
  auto& werker = (*frekenthreadlijst)[slot];
  if (werker && werker->ItemMislukt()) fitemmislukt = true;
  werker.reset();
  if (ThreadsActief()) return;
  EindeRun();
}

void TfrmMain::EindeRun() {
  // A run stopped by a close request before every item was handed out is
  // no finished run; its message section says how far it came.
  const bool gestopt = !fmodelfout && !WerkvoorraadOp(Werkvoorraad);
  if (gestopt) MeldGestopt();
  // Every file that could not be written completely is named; the closing
  // rules still hold, so that no unattended run waits for a user.
  const std::vector<std::string> fouten = BeeindigBerekening();
  for (const std::string& fout : fouten) fvenster.ToonFout(fout);
  const bool beeindigd = fouten.empty();
  finvoerslot.Sluit();
  // A result file that could not be written completely is no success and no
  // plain model error either.
  if (fmodelfout) {
    fuitkomst = beeindigd ? Tuitkomst::Modelfout : Tuitkomst::OnverwachteFout;
    if (fstillemodus) fvenster.Sluit();
    return;
  }
  if (!gestopt) lblvoortgang.ZetCaption(beeindigd ? Gereedtekst : Stopregel());
  const bool onvolledig = !beeindigd || gestopt || fitemmislukt;
  fuitkomst = onvolledig ? Tuitkomst::OnverwachteFout : femissiefout ? Tuitkomst::Modelfout : Tuitkomst::Gereed;
  if (!fmeldinglatenzien || fstillemodus) {
    fvenster.Sluit();
  } else {
    fvenster.ToonBericht(Sluittekst);
  }
}

std::string TfrmMain::Stopregel() {
  return Gestopttekst + std::to_string(Samenvoeging.Geschreven()) + " van " +
         std::to_string(TotaalWerkitems(Werkvoorraad)) + " rekenpunten berekend";
}

void TfrmMain::MeldGestopt() {
  const std::string tekst = Stopregel();
  lblvoortgang.ZetCaption(tekst);
  SchrijfRunmelding(tekst, ft_overgeslagen);
}

std::vector<std::string> TfrmMain::BeeindigBerekening() {
  // Every step runs, so that no file stays open and no temporary file stays
  // behind; the errors are passed on afterwards, in the order of the steps.
  std::vector<std::string> fouten;
  const auto stap = [&fouten](const auto& uitvoeren) {
    try {
      uitvoeren();
    } catch (const std::exception& fout) {
      fouten.emplace_back(fout.what());
    }
  };
  stap([this] { Samenvoeging.Einde(*fmodel, fbestandnaam); });
  fblokken.reset();
  fmodel.reset();
  stap([this] { TBestandsnamen::Sluit(UitBestand, TBestandsnamen::Resultaat(fbestandnaam, ".uit")); });
  stap([this] { TprintWNH::SluitBestanden(fbestandnaam); });
  stap([this] { TprintWNS::SluitWNS(fbestandnaam); });
  stap([this] { TprintRST::SluitRST(fbestandnaam); });
  sbStart.Enabled = true;
  frekenthreadlijst.reset();
  return fouten;
}

void TfrmMain::RuimOp() {
  if (ThreadsActief()) return;  // the last worker ends the run
  // The run's own error is the one shown.
  if (fmodel) {
    BeeindigBerekening();
    return;
  }
  UitBestand.Sluit();
  WnsBestand.Sluit();
  try {
    TprintWNH::SluitBestanden(fbestandnaam);
    TprintRST::SluitRST(fbestandnaam);
    TprintWNS::SluitWNS(fbestandnaam);
  } catch (const std::exception&) {
  }
  sbStart.Enabled = true;
}

void TfrmMain::StopRekenThreads() {
  if (!frekenthreadlijst) return;
  for (const auto& werker : *frekenthreadlijst) {
    if (werker) werker->Stop();
  }
}

bool TfrmMain::ThreadsActief() const {
  if (!frekenthreadlijst) return false;
  for (const auto& werker : *frekenthreadlijst) {
    if (werker) return true;
  }
  return false;
}

void TfrmMain::ToonAantallen() {
  const std::array<std::pair<const char*, int>, 9> aantallen = {{
      {"gebouwen:", fmodel->Gebouwen.Count()},
      {"bebouwing:", fmodel->Bebouwing.Count()},
      {"woonwijken:", fmodel->Woonwijken.Count()},
      {"schermen:", fmodel->schermen.Count()},
      {"rijlijnen:", fmodel->rijlijnen.Count()},
      {"waarneempunten:", fmodel->Waarneempunten.Count()},
      {"bodemlijnen:", fmodel->Bodemlijnen.Count()},
      {"bodemabsorptie:", fmodel->Absorptie.Count()},
      {"diffractoren:", fmodel->Diffractoren.Count()},
  }};
  for (const auto& [label, aantal] : aantallen) ListBox1.push_back(label + std::to_string(aantal));
}

void TfrmMain::ZetRekensoortCaptions() {
  const std::size_t soort = Rekensoort < Rekensoortteksten.size() ? Rekensoort : 0;
  const Trekensoorttekst& tekst = Rekensoortteksten[soort];
  lbGalmkern.ZetCaption(tekst.galmkern);
  if (*tekst.rekenmethode != '\0') lbrekenmethode.ZetCaption(tekst.rekenmethode);
}

void TfrmMain::Timer1Timer() {
  if (!frekenthreadlijst) return;
  std::string processen;
  for (const auto& werker : *frekenthreadlijst) processen += werker ? "|X|" : "|_|";
  processen += std::to_string(platform::AantalProcessoren());

  std::shared_lock slot(VoortgangSlot);
  ++flogteller;
  const int fase = Werkvoorraad.Fase;
  const std::string voortgang = std::string(fase != 0 ? "rst:" : "wnp:") + std::to_string(Werkvoorraad.Teller) +
                                " van " + std::to_string(Werkvoorraad.Totaal[fase]);
  lblvoortgang.ZetCaption(voortgang + ".    Processen:" + processen);
  if (flogteller % LogElkeTiende == 0) {
    flogteller = 0;
    SchrijfLog(voortgang);
  }
}

void TfrmMain::SchrijfLog(const std::string& voortgang) const {
  // The progress file is only informative: a failure to write it is ignored.
  platform::TekstSchrijver log;
  if (!log.Open(TBestandsnamen::Zonder(fbestandnaam, ".log"), platform::SchrijfModus::Nieuw)) return;
  log.Schrijf(voortgang);
  log.Sluit();
}
