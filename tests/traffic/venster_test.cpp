// The main window and its console host in this process, with a calculation
// stage whose workers compute nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/consolevenster.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "traffic/calc/run/un_c_rekenthread.h"
#include "traffic/calc/output/un_c_werkvoorraad.h"
#include "traffic/calc/run/un_f_main.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/core/un_globaal.h"

namespace fs = std::filesystem;
using testhulp::Bestandsnamen;
using testhulp::LeesBytes;
using testhulp::LeesStroom;

namespace {

const fs::path Fixtures = fs::path(FIXTURE_DIR) / "verkeer" / "programma";

// A worker that computes nothing: it takes every work item that is left and
// ends, or it takes none and waits until it is asked to stop.
class NepWerker : public TRekenWerker {
 public:
  NepWerker(std::function<void()> klaar, bool wachtOpStop, bool fout, std::atomic<int>& stops)
      : fout_(fout), stops_(stops) {
    draad_ = std::thread([this, klaar = std::move(klaar), wachtOpStop] {
      while (wachtOpStop && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      while (!wachtOpStop && TRekenThread::NieuwWaarneempunt().Soort != rtsKlaar) {
      }
      klaar();
    });
  }
  ~NepWerker() override { draad_.join(); }
  void Stop() override {
    stop_ = true;
    ++stops_;
  }
  bool ItemMislukt() const override { return fout_; }

 private:
  bool fout_;
  std::atomic<int>& stops_;
  std::atomic<bool> stop_{false};
  std::thread draad_;
};

struct NepFase : TRekenfase {
  std::string emissiefout;
  std::string emissiemelding;  // an input error that the emission reports
  bool geenWerkers = false;
  bool wachtOpStop = false;
  int foutwerker = 0;
  int emissies = 0;
  std::vector<int> nummers;
  std::atomic<int> gestart{0};
  std::atomic<int> stops{0};

  void BerekenEmissie(Tgkmodel&) override {
    ++emissies;
    if (!emissiefout.empty()) throw std::runtime_error(emissiefout);
    if (!emissiemelding.empty()) SchrijfAlgemeneFout(emissiemelding, ft_invoer, 0);
  }
  std::unique_ptr<TRekenWerker> StartWerker(Tgkmodel&, Tblokken&, int nummer, std::function<void()> klaar) override {
    nummers.push_back(nummer);
    if (geenWerkers) return nullptr;
    auto werker = std::make_unique<NepWerker>(std::move(klaar), wachtOpStop, nummer == foutwerker, stops);
    ++gestart;
    return werker;
  }
};

class Venster : public ::testing::Test {
 protected:
  void SetUp() override {
    map = testhulp::TijdelijkeMap("venster_");
    uit = std::tmpfile();
    fout = std::tmpfile();
  }
  void TearDown() override {
    std::fclose(uit);
    std::fclose(fout);
    fs::remove_all(map);
    Rekensoort = 0;
    FoutGevonden = false;
    AantalThreads = 1;
    EenThread = true;
  }

  std::string Model(const std::string& fixture) {
    fs::copy_file(Fixtures / fixture, map / fixture);
    return (map / fixture).string();
  }

  // Runs the window until it closes; invoer is what the dialog reads.
  // tijdensRun, when given, runs in the event loop once every worker has
  // started.
  int Draai(std::vector<std::string> argumenten, NepFase& fase, const std::string& invoer = "",
            std::function<void(platform::ConsoleVenster&, TfrmMain&)> tijdensRun = {}) {
    int pijp[2];
    EXPECT_EQ(::pipe(pijp), 0);
    EXPECT_EQ(::write(pijp[1], invoer.data(), invoer.size()), static_cast<ssize_t>(invoer.size()));
    ::close(pijp[1]);
    int code = -1;
    {
      platform::ConsoleVenster venster(pijp[0], uit, fout);
      TfrmMain frm(venster, std::move(argumenten), &fase);
      frm.Timer1.Enabled = false;
      std::thread helper;
      if (tijdensRun) {
        helper = std::thread([&] {
          while (fase.gestart < AantalThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          venster.Post([&] { tijdensRun(venster, frm); });
        });
      }
      venster.Draai();
      if (helper.joinable()) helper.join();
      code = frm.Exitcode();
      lijst = frm.ListBox1;
    }
    ::close(pijp[0]);
    return code;
  }

  fs::path map;
  std::FILE* uit = nullptr;
  std::FILE* fout = nullptr;
  std::vector<std::string> lijst;
};

std::vector<int> Nummers(int n) {
  std::vector<int> nummers(static_cast<std::size_t>(n));
  std::iota(nummers.begin(), nummers.end(), 1);
  return nummers;
}

// The emission is computed once, the work cursor holds the receivers and the
// grid's points, every worker starts, and the run ends when the last worker
// has ended.
TEST_F(Venster, RunMetWerkersEindigtNaDeLaatste) {
  NepFase fase;
  EXPECT_EQ(Draai({Model("rekenpunten.inv")}, fase), 0) << LeesStroom(uit) << LeesStroom(fout);
  const int werkers = std::min(3, platform::AantalProcessoren());
  EXPECT_EQ(AantalThreads, werkers);
  EXPECT_EQ(fase.emissies, 1);
  EXPECT_EQ(fase.nummers, Nummers(werkers));
  EXPECT_EQ(Werkvoorraad.Totaal[0], 2);
  EXPECT_EQ(Werkvoorraad.PerVariant[0], 2);
  EXPECT_EQ(Werkvoorraad.Totaal[1], 12);
  EXPECT_EQ(Werkvoorraad.PerVariant[1], 12);
  EXPECT_EQ(Werkvoorraad.Totaal[2], 0);
  // Every item was handed out: the cursor stands at the grid's last point.
  EXPECT_EQ(Werkvoorraad.Fase, 1);
  EXPECT_EQ(Werkvoorraad.Teller, 12);
  const std::vector<std::string> aantallen = {"gebouwen:" + std::to_string(werkers),
                                              "bebouwing:0",
                                              "woonwijken:0",
                                              "schermen:0",
                                              "rijlijnen:1",
                                              "waarneempunten:2",
                                              "bodemlijnen:0",
                                              "bodemabsorptie:0",
                                              "diffractoren:0"};
  EXPECT_EQ(lijst, aantallen);
  EXPECT_NE(LeesStroom(uit).find("\ngereed\n"), std::string::npos);
  EXPECT_EQ(Bestandsnamen(map), (std::set<std::string>{"rekenpunten.inv", "rekenpunten.uit", "rekenpunten.wnh",
                                                "rekenpunten.wns", "rekenpunten.rst"}));
}

// An error of the emission ends the run as a model error: written as an
// input error, no worker started, the result files merged and the temporary
// files gone; without silent mode the window waits until the input ends.
TEST_F(Venster, EmissiefoutEindigtAlsModelfout) {
  NepFase fase;
  fase.emissiefout = "wegdektype 18 is niet toegestaan";
  EXPECT_EQ(Draai({Model("rekenpunten.inv")}, fase), 1);
  EXPECT_TRUE(fase.nummers.empty());
  std::vector<std::string> regels;
  ASSERT_TRUE(platform::LeesAlleRegels((map / "rekenpunten.wnh").string(), regels));
  EXPECT_EQ(regels.back(), "2,\"wegdektype 18 is niet toegestaan\",,0");
  const std::string tekst = LeesStroom(uit);
  EXPECT_NE(tekst.find("Fout in model. Berekening gestopt\ninvoerbestand: \n"), std::string::npos) << tekst;
  EXPECT_EQ(Bestandsnamen(map), (std::set<std::string>{"rekenpunten.inv", "rekenpunten.uit", "rekenpunten.wnh",
                                                "rekenpunten.wns", "rekenpunten.rst"}));
}

// An input error reported by the emission comes after the model's only test
// of errors: the workers still run and the run ends as usual, but with exit
// code 1; a worker's unexpected error still gives 3.
TEST_F(Venster, EmissiemeldingEindigtMetCode1) {
  NepFase fase;
  fase.emissiemelding = "snelheid hoger dan snelheidsbereik";
  EXPECT_EQ(Draai({Model("rekenpunten.inv"), "/s"}, fase), 1);
  EXPECT_EQ(fase.nummers, Nummers(AantalThreads));
  EXPECT_NE(LeesStroom(uit).find("\ngereed\n"), std::string::npos);
  NepFase metFout;
  metFout.emissiemelding = "snelheid hoger dan snelheidsbereik";
  metFout.foutwerker = 1;
  EXPECT_EQ(Draai({Model("zonder_rekenpunten.inv"), "/s"}, metFout), 3);
}

// A stage without workers: a model with receivers or grids stops with the
// message that they cannot be computed, once the emission is done; a model
// without them ends normally.
TEST_F(Venster, FaseZonderWerkers) {
  NepFase fase;
  fase.geenWerkers = true;
  EXPECT_EQ(Draai({Model("rekenpunten.inv"), "/s"}, fase), 1);
  EXPECT_EQ(fase.emissies, 1);
  EXPECT_EQ(fase.nummers, std::vector<int>{1});
  std::vector<std::string> regels;
  ASSERT_TRUE(platform::LeesAlleRegels((map / "rekenpunten.wnh").string(), regels));
  EXPECT_EQ(regels.back(), "2,\"geen rekenmodule: waarneempunten en rasters worden niet berekend\",,0");
  NepFase leeg;
  leeg.geenWerkers = true;
  EXPECT_EQ(Draai({Model("zonder_rekenpunten.inv"), "/s"}, leeg), 0);
  EXPECT_EQ(leeg.emissies, 1);
}

// The progress timer: label at every tick, the progress file at every tenth,
// holding the progress text alone; a close request during the run is
// refused and stops the workers, after which the run ends and the window of
// a command-line run closes. Items were left undone, so the run did not
// finish: exit code 3, no "gereed", and the message section says how far it
// came (these workers hand nothing to the merge).
TEST_F(Venster, VoortgangEnSluitverzoekTijdensRun) {
  NepFase fase;
  fase.wachtOpStop = true;
  const fs::path log = map / "rekenpunten.log";
  bool logVoorTiende = true;
  std::string logNaTiende, labelNaTiende, logRaster, labelRaster;
  bool geweigerd = false;
  int stopsNaVerzoek = 0;
  const int code = Draai({Model("rekenpunten.inv")}, fase, "", [&](platform::ConsoleVenster& v, TfrmMain& frm) {
    {
      std::unique_lock slot(VoortgangSlot);
      Werkvoorraad.Teller = 17;
      Werkvoorraad.Totaal[0] = 240;
    }
    for (int i = 0; i < 9; ++i) frm.Timer1.OnTimer();
    logVoorTiende = fs::exists(log);
    frm.Timer1.OnTimer();
    logNaTiende = LeesBytes(log);
    labelNaTiende = frm.lblvoortgang.Caption();
    {
      std::unique_lock slot(VoortgangSlot);
      Werkvoorraad.Fase = 1;
      Werkvoorraad.Teller = 3;
    }
    for (int i = 0; i < 10; ++i) frm.Timer1.OnTimer();
    logRaster = LeesBytes(log);
    labelRaster = frm.lblvoortgang.Caption();
    v.Sluit();
    geweigerd = !v.Gesloten();
    stopsNaVerzoek = fase.stops;
  });
  EXPECT_EQ(code, 3);
  std::string tekens;
  for (int k = 0; k < AantalThreads; ++k) tekens += "|X|";
  tekens += std::to_string(platform::AantalProcessoren());
  EXPECT_FALSE(logVoorTiende);
  EXPECT_EQ(logNaTiende, "wnp:17 van 240");
  EXPECT_EQ(labelNaTiende, "wnp:17 van 240.    Processen:" + tekens);
  EXPECT_EQ(logRaster, "rst:3 van 12");
  EXPECT_EQ(labelRaster, "rst:3 van 12.    Processen:" + tekens);
  EXPECT_TRUE(geweigerd);
  EXPECT_EQ(stopsNaVerzoek, AantalThreads);
  const std::string tekst = LeesStroom(uit);
  EXPECT_EQ(tekst.find("gereed"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\nberekening gestopt: 0 van 252 rekenpunten berekend\n"), std::string::npos) << tekst;
  std::vector<std::string> regels;
  ASSERT_TRUE(platform::LeesAlleRegels((map / "rekenpunten.wnh").string(), regels));
  EXPECT_EQ(regels.back(), "4,\"berekening gestopt: 0 van 252 rekenpunten berekend\",,0");
}

// A work item that failed gives exit code 3.
TEST_F(Venster, OnverwachteFoutVanEenWerker) {
  NepFase fase;
  fase.foutwerker = 1;
  EXPECT_EQ(Draai({Model("rekenpunten.inv"), "/s"}, fase), 3);
}

// Two runs in one process from the dialog: the second, a model error after
// a finished run, ends cleanly and sets the exit code; each run ends with
// the closing message since no run came from the command line.
TEST_F(Venster, TweeRunsNaElkaarUitDeDialoog) {
  NepFase fase;
  const std::string goed = Model("rekenpunten.inv");
  const std::string fout_ = Model("geen_rijlijn.inv");
  EXPECT_EQ(Draai({}, fase, goed + "\n" + fout_ + "\n"), 1);
  const std::string tekst = LeesStroom(uit);
  const auto gereed = tekst.find("\ngereed\nalle processen zijn gestopt. Het programma kan worden afgesloten\n");
  EXPECT_NE(gereed, std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Fout in model. Berekening gestopt\n", gereed), std::string::npos) << tekst;
  EXPECT_TRUE(fs::exists(map / "rekenpunten.wnh"));
  EXPECT_TRUE(fs::exists(map / "geen_rijlijn.wnh"));
  EXPECT_FALSE(fs::exists(map / "geen_rijlijn.wnh_fout"));
}

// The console host: labels print when they change, the dialog reads names
// until the input ends, handlers posted from another thread and timers run
// in the loop, and a refused close request keeps the window open.
TEST_F(Venster, ConsoleHost) {
  int pijp[2];
  ASSERT_EQ(::pipe(pijp), 0);
  const std::string invoer = "a.inv\r\n\nb.inv";
  ASSERT_EQ(::write(pijp[1], invoer.data(), invoer.size()), static_cast<ssize_t>(invoer.size()));
  ::close(pijp[1]);
  platform::ConsoleVenster venster(pijp[0], uit, fout);
  int activaties = 0;
  venster.OnActivate = [&] { ++activaties; };

  platform::ConsoleLabel label(venster, "begin");
  label.ZetCaption("begin");
  label.ZetCaption("een");
  label.ZetCaption("een");
  label.ZetCaption("");
  label.ZetCaption("twee");
  venster.ToonBericht("bericht");
  venster.ToonFout("fout");

  std::string naam;
  EXPECT_TRUE(venster.KiesBestand("bestand", naam));
  EXPECT_EQ(naam, "a.inv");
  EXPECT_FALSE(venster.KiesBestand("bestand", naam));
  EXPECT_TRUE(venster.KiesBestand("bestand", naam));
  EXPECT_EQ(naam, "b.inv");
  EXPECT_EQ(activaties, 3);
  EXPECT_EQ(LeesStroom(uit), "een\ntwee\nbericht\nbestand: bestand: bestand: ");
  EXPECT_EQ(LeesStroom(fout), "fout\n");

  // The end of the input is a close request, handled by the loop, which
  // first shows and activates the window.
  EXPECT_FALSE(venster.KiesBestand("bestand", naam));
  int verzoeken = 0;
  venster.OnCloseQuery = [&] { return ++verzoeken > 1; };
  platform::ConsoleTimer timer;
  timer.Interval = std::chrono::milliseconds(5);
  int tikken = 0;
  timer.OnTimer = [&] {
    if (++tikken == 3) venster.Sluit();
  };
  venster.VoegTimerToe(&timer);
  std::atomic<bool> gepost{false};
  std::thread ander([&] { venster.Post([&] { gepost = true; }); });
  venster.Draai();
  ander.join();
  ::close(pijp[0]);
  EXPECT_TRUE(venster.Gesloten());
  EXPECT_TRUE(gepost);
  // The input's end was refused; the third tick asked again.
  EXPECT_EQ(verzoeken, 2);
  EXPECT_EQ(tikken, 3);
}

// The dialog's names with their line ends removed, the last line also when
// the input ends without LF; "" stands for a cancelled dialog.
TEST_F(Venster, DialoogLeestNamenZonderRegeleinde) {
  struct Geval {
    std::string invoer;
    std::vector<std::string> namen;
  };
  const Geval gevallen[] = {
      {"a.inv\nb.inv", {"a.inv", "b.inv"}},
      {"a.inv\r\nb.inv\r", {"a.inv", "b.inv"}},
      {"\r\nb.inv\r\n", {"", "b.inv"}},
  };
  for (const Geval& g : gevallen) {
    int pijp[2];
    ASSERT_EQ(::pipe(pijp), 0);
    ASSERT_EQ(::write(pijp[1], g.invoer.data(), g.invoer.size()), static_cast<ssize_t>(g.invoer.size()));
    ::close(pijp[1]);
    std::vector<std::string> namen;
    {
      platform::ConsoleVenster venster(pijp[0], uit, fout);
      for (std::string naam; namen.size() < g.namen.size(); naam.clear()) {
        namen.push_back(venster.KiesBestand("bestand", naam) ? naam : "");
      }
      std::string naam;
      EXPECT_FALSE(venster.KiesBestand("bestand", naam)) << g.invoer;
    }
    ::close(pijp[0]);
    EXPECT_EQ(namen, g.namen) << g.invoer;
  }
}

}  // namespace
