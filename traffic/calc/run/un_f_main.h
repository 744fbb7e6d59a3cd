#pragma once
// The main window of the traffic core: takes the input file from the command
// line or its open-file dialog, runs it through reading, preparation and the
// workers, shows the progress, merges the result files and decides at the
// end of a run whether the program closes. It holds at most one run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/consolevenster.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/run/un_c_rekenfase.h"
#include "traffic/calc/run/un_c_rekenwerker.h"

class Tgkmodel;
class Tblokken;

class TfrmMain {
 public:
  // argumenten: the command-line arguments after the program name.
  // rekenfase: the calculation stage; without one only a model with nothing
  // to compute can run to its end.
  TfrmMain(platform::ConsoleVenster& venster, std::vector<std::string> argumenten, TRekenfase* rekenfase);
  TfrmMain(const TfrmMain&) = delete;
  TfrmMain& operator=(const TfrmMain&) = delete;
  ~TfrmMain();

  // Controls of the window that the program uses.
  platform::ConsoleKnop sbStart;
  platform::ConsoleLabel lbGalmkern;
  platform::ConsoleLabel lbrekenmethode;
  platform::ConsoleLabel Label2;
  platform::ConsoleLabel Toelichting1;
  platform::ConsoleLabel Toelichting2;
  platform::ConsoleLabel lblvoortgang;
  platform::ConsoleTimer Timer1;
  // A list box that is never shown; it collects the object counts of a run.
  std::vector<std::string> ListBox1;

  // "major.minor.release    (build N)" of this program.
  static std::string BepaalVersie();

  // 0 finished, 1 model error, 2 not started, 3 an unexpected error: a work
  // item failed, the run was stopped before every item was handed out, or a
  // result file could not be written completely.
  int Exitcode() const;

 private:
  // How the last run went, as the exit code tells it; no run at all counts
  // as one that could not start.
  enum class Tuitkomst { Gereed = 0, Modelfout = 1, NietGestart = 2, OnverwachteFout = 3 };

  std::unique_ptr<Tgkmodel> fmodel;
  int flogteller = 0;
  std::unique_ptr<Tblokken> fblokken;
  // The workers of the current run; a slot is emptied, and its worker freed,
  // when the worker has ended. No list exists between runs.
  std::optional<std::vector<std::unique_ptr<TRekenWerker>>> frekenthreadlijst;
  std::string fbestandnaam;
  // The input held under its exclusive lock from the check before the run
  // until the run has ended: a second run of the model is refused before it
  // touches a file of this one.
  platform::TekstLezer finvoerslot;
  std::string fparambestand;
  bool fstillemodus = false;
  bool fmeldinglatenzien = true;

  platform::ConsoleVenster& fvenster;
  std::vector<std::string> fargumenten;
  TRekenfase* frekenfase;
  // The run stops on a model error once its workers, if any, have ended.
  bool fmodelfout = false;
  // A receiver or grid point failed: its message stands in for its lines.
  bool fitemmislukt = false;
  // The emission reported an input error: the run ends as a model error.
  bool femissiefout = false;
  Tuitkomst fuitkomst = Tuitkomst::NietGestart;

  void FormShow();
  void FormActivate();
  bool FormCloseQuery();
  void sbStartClick();
  void Timer1Timer();

  // StartBerekening guarded: an input that cannot be read, a result file
  // that is the input, or a file that cannot be opened or created is shown
  // in the error box and the run does not start.
  void StartRun();
  // The end of a run that did not start; in silent mode the window closes.
  void NietGestart(const std::string& fout);
  void StartBerekening();
  void LeesEnBereidVoor();
  void StartRekenThreads();
  void VulWerkvoorraad();
  // A stage without workers: only a model with nothing to compute goes on.
  void ZonderWerkers();
  void RekenThreadKlaar(std::size_t slot);
  // The end of a run once no worker is left: merge, close, and the closing
  // rules.
  void EindeRun();
  // The stop line: the points computed of the total.
  static std::string Stopregel();
  // The stop line as message line and progress text of a run stopped
  // before its end.
  void MeldGestopt();
  // The merge's end and the closing of every file of the run; the texts of
  // what failed, among them every file not written completely.
  std::vector<std::string> BeeindigBerekening();
  // Closes and deletes what a run that failed to start had opened.
  void RuimOp();
  void StopRekenThreads();
  bool ThreadsActief() const;
  void ToonAantallen();
  void ZetRekensoortCaptions();
  void SchrijfLog(const std::string& voortgang) const;
};
