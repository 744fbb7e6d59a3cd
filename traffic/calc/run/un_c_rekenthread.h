#pragma once
// A worker of a run: takes one work item after the other from the work
// cursor, computes it with a fresh Twnp_niv and notes which lines the item
// wrote, until the work is exhausted or it is asked to stop. A work item that
// fails is reported as one message line and the worker takes the next.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "traffic/calc/run/un_c_rekenwerker.h"
#include "traffic/calc/output/un_c_werkvoorraad.h"

class Tgkmodel;
class Tblokken;

class TRekenThread : public TRekenWerker {
 public:
  // Starts worker ThreadNummer (1 to 99) at once; klaar is called from the
  // worker's thread when its loop has ended.
  TRekenThread(Tgkmodel& model, const Tblokken& blokken, int ThreadNummer, std::function<void()> klaar);
  TRekenThread(const TRekenThread&) = delete;
  TRekenThread& operator=(const TRekenThread&) = delete;
  // Waits for the thread, which has called klaar by then or is about to.
  ~TRekenThread() override;

  void Stop() override;
  bool OnverwachteFout() const override { return fonverwachtefout; }

  // The next work item, taken under VoortgangSlot.
  static TrekenThreadPositie NieuwWaarneempunt();
  // The message text of a failed item of worker nummer: the thread's name,
  // " :" and the error's text with line breaks made blanks.
  static std::string Fouttekst(int nummer, const std::string& tekst);

 private:
  Tgkmodel& Fmodel;
  const Tblokken& Fblokken;
  const int FThreadNummer;
  std::function<void()> fklaar;
  std::atomic<bool> fstop{false};
  std::atomic<bool> fonverwachtefout{false};
  std::thread fdraad;

  void Execute();
  void Bereken(const TrekenThreadPositie& positie);
  void Rasterpunt(const TrekenThreadPositie& positie);
  // False when the message could not be written: the worker then ends.
  bool MeldFout(const std::string& tekst);
  // Computes the item and reports its failure; false when the worker must end.
  bool VoerUit(const TrekenThreadPositie& positie);
  std::array<long, AantalTijdelijksoorten> Regelstanden() const;
};
