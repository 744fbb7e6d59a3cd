#pragma once
// The process-wide run settings a traffic test may change, kept when the
// test starts and put back when it ends, so that no test leaks its settings
// into the next.
#include <cstdint>

#include "traffic/model/core/un_globaal.h"

namespace verkeerstest {

class BewaardeInstellingen {
 public:
  BewaardeInstellingen()
      : instellingen_(Stuurvariabelen), threads_(AantalThreads), eenThread_(EenThread), rekensoort_(Rekensoort) {}
  BewaardeInstellingen(const BewaardeInstellingen&) = delete;
  BewaardeInstellingen& operator=(const BewaardeInstellingen&) = delete;
  ~BewaardeInstellingen() {
    Stuurvariabelen = instellingen_;
    AantalThreads = threads_;
    EenThread = eenThread_;
    Rekensoort = rekensoort_;
    FoutGevonden = false;
  }

 private:
  TStuurvariabelen instellingen_;
  int threads_;
  bool eenThread_;
  std::uint8_t rekensoort_;
};

}  // namespace verkeerstest
