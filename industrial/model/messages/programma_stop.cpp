#include "industrial/model/messages/programma_stop.h"

#include <cstdio>
#include <cstdlib>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/vrije_regel.h"

namespace {

// A stop may come from any thread (the polygon test runs in the parallel
// loops), also from one that holds the shared critical section, so it takes a
// section of its own; a second thread that stops meanwhile writes nothing.
// Other threads may still be writing: the files are flushed, not closed, and
// the process ends without running destructors under their feet; the system
// closes the files and releases their locks.
[[noreturn]] void Stop(const std::string* tekst) {
#pragma omp critical(programma_stop)
  {
    using namespace gkn_wri_mod;
    if (tekst != nullptr) VrijeRegel(stderr, *tekst);
    std::fflush(stdout);
    std::fflush(stderr);
    for (platform::TekstSchrijver* f : {&lu_uit, &lu_wnh, &lu_rai, &lu_rst, &lu_fouten}) f->Flush();
    if (lu_scratch != nullptr) std::fflush(lu_scratch);
    std::_Exit(1);
  }
  std::abort();  // not reached: the block above ends the process
}

}  // namespace

void programma_stop() { Stop(nullptr); }

void programma_stop_na(const std::string& tekst) { Stop(&tekst); }
