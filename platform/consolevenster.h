#pragma once
// A window on the console: the few controls a small windowed program needs,
// shown as text. Labels print their text on standard output whenever it
// changes; the message box prints its text there too and the error box on
// standard error. The open-file dialog asks for a name on standard input: an
// empty line cancels it and the end of the input is a request to close the
// window. Timers, handlers posted from other threads and close requests all
// run on the thread that runs the event loop. SIGINT and SIGTERM, once
// caught with VangSignalen, are close requests; a second one ends the
// process at once. A closed standard stream reads as an input at its end and
// swallows what is written to it.
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class ConsoleVenster;

// A text of the window; printed when it changes to a text that is not empty.
class ConsoleLabel {
 public:
  ConsoleLabel(ConsoleVenster& venster, std::string caption);
  void ZetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

 private:
  ConsoleVenster& venster_;
  std::string caption_;
};

// A button. The console user has one action: the window's default button,
// which the event loop presses whenever it is enabled and nothing else waits.
struct ConsoleKnop {
  std::string Caption;
  bool Enabled = true;
  std::function<void()> OnClick;
};

// A repeating timer; its handler runs in the event loop.
struct ConsoleTimer {
  std::chrono::milliseconds Interval{1000};
  bool Enabled = true;
  std::function<void()> OnTimer;
};

class ConsoleVenster {
 public:
  // invoer: descriptor of the dialog's input; uit and fout: the streams of
  // the labels and message box, and of the error box.
  explicit ConsoleVenster(int invoer = 0, std::FILE* uit = stdout, std::FILE* fout = stderr);
  ConsoleVenster(const ConsoleVenster&) = delete;
  ConsoleVenster& operator=(const ConsoleVenster&) = delete;
  ~ConsoleVenster();

  // Events of the window; all optional.
  std::function<void()> OnShow;
  std::function<void()> OnActivate;
  // False refuses a close request.
  std::function<bool()> OnCloseQuery;

  void ToonBericht(const std::string& tekst);
  void ToonFout(const std::string& tekst);
  // The open-file dialog: true with the name typed; false when cancelled.
  // The window is activated again when the dialog closes.
  bool KiesBestand(const std::string& titel, std::string& naam);

  void ZetStandaardKnop(ConsoleKnop* knop) { standaardknop_ = knop; }
  void VoegTimerToe(ConsoleTimer* timer);

  // Runs handler in the event loop; may be called from any thread.
  void Post(std::function<void()> handler);
  // A close request as the user makes it: the window closes when
  // OnCloseQuery allows it. Main thread only.
  void Sluit();
  bool Gesloten() const { return gesloten_; }

  // OnShow, OnActivate, then events until the window has closed. An
  // exception that a handler lets through is shown in the error box.
  void Draai();

  // SIGINT and SIGTERM become close requests of this window; a console
  // whose reader has gone no longer ends the process.
  void VangSignalen();

  void SchrijfUit(const std::string& tekst);

 private:
  using Klok = std::chrono::steady_clock;
  struct Timerstand {
    ConsoleTimer* timer;
    Klok::time_point volgende;
  };

  int invoer_;
  std::FILE* uit_;
  std::FILE* fout_;
  int wek_[2] = {-1, -1};  // self-pipe that wakes the loop
  bool gesloten_ = false;
  bool sluitverzoek_ = false;
  bool invoerOp_ = false;
  bool signaalVerwerkt_ = false;
  std::string invoerbuffer_;
  ConsoleKnop* standaardknop_ = nullptr;
  std::vector<Timerstand> timers_;
  std::mutex rij_slot_;
  std::deque<std::function<void()>> rij_;

  void Wek();
  void LeegWekpijp();
  bool SignaalOntvangen();
  // Runs the handlers posted so far; true when there were any.
  bool VerwerkRij();
  // Fires the timers that are due; returns the time until the next one.
  std::chrono::milliseconds VerwerkTimers();
  void Veilig(const std::function<void()>& handler);
  // A line of the dialog's input; false at its end or on a close request.
  bool LeesRegel(std::string& regel);
};

}  // namespace platform
