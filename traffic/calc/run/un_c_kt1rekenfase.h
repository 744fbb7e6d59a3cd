#pragma once
// The calculation stage of the traffic core: the emission of every driving
// line of the run's kind, its listing table when the output options ask for
// it, and the workers.
#include <functional>
#include <memory>

#include "traffic/calc/run/un_c_rekenfase.h"

class TKt1Rekenfase : public TRekenfase {
 public:
  // Road emission for a road model, rail emission for a rail model, none for
  // any other kind; then the emission table when it is asked for.
  void BerekenEmissie(Tgkmodel& model) override;
  // Worker nummer, started at once.
  std::unique_ptr<TRekenWerker> StartWerker(Tgkmodel& model, Tblokken& blokken, int nummer,
                                            std::function<void()> klaar) override;
};
