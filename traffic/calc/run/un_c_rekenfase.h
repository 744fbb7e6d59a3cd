#pragma once
// The calculation stage of a run, plugged into the run control: what
// happens once before the workers (the emission of every driving line and
// its listing table) and the workers themselves. An error that either
// raises ends the run as a model error does.
#include <functional>
#include <memory>

#include "traffic/calc/run/un_c_rekenwerker.h"

class Tgkmodel;
class Tblokken;

class TRekenfase {
 public:
  virtual ~TRekenfase() = default;
  // Called once per run before the first worker starts.
  virtual void BerekenEmissie(Tgkmodel& model) = 0;
  // Creates and starts worker nummer (1 to AantalThreads) on the prepared
  // model and block grid. The worker calls klaar once, from its own thread,
  // when its loop has ended and it no longer touches the model. No worker
  // (an empty pointer) means that the stage cannot compute receivers and
  // grids: the run control then starts no further worker.
  virtual std::unique_ptr<TRekenWerker> StartWerker(Tgkmodel& model, Tblokken& blokken, int nummer,
                                                    std::function<void()> klaar) = 0;
};
