#pragma once
// A worker of a run: takes one work item after the other from the work
// cursor, computes it with a fresh Twnp_niv and hands what the item wrote to
// the merge, until the work is exhausted or it is asked to stop. A work item
// that fails is reported as one message line that names its receiver or grid
// point, and the worker takes the next. A receiver on a driving line fails
// before its sound paths are traced: the direction from it to the line has
// no meaning.
#include <atomic>
#include <functional>
#include <optional>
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
  bool ItemMislukt() const override { return fmislukt; }

  // The next work item, taken under VoortgangSlot.
  static TrekenThreadPositie NieuwWaarneempunt();
  // The message text of an item that failed with an error: "onverwachte
  // fout:" and the error's text with line breaks made blanks; for a grid
  // point then " (rasterpunt L,K)", its column and row from 1.
  static std::string Fouttekst(const std::string& tekst, std::optional<TRasterplek> plek);

 private:
  Tgkmodel& Fmodel;
  const Tblokken& Fblokken;
  const int FThreadNummer;
  std::function<void()> fklaar;
  std::atomic<bool> fstop{false};
  std::atomic<bool> fmislukt{false};
  std::thread fdraad;

  void Execute();
  void Bereken(const TrekenThreadPositie& positie);
  void Waarneempunt(const TrekenThreadPositie& positie);
  void Rasterpunt(const TrekenThreadPositie& positie);
  void MeldFout(const TrekenThreadPositie& positie, const std::string& tekst);
  // Computes the item and reports its failure; false when it failed.
  bool VoerUit(const TrekenThreadPositie& positie);
};
