// Fuzz target of the industrial core: one input as the model file of a whole
// run, from its command line to its closing stage; every run leaves the
// process as it found it, so that each input is read, checked and computed
// as by a run of the program alone. An index fault is not the program's
// orderly stop here but an uncaught error, so that the fuzzer keeps the
// input that caused it.
#include <cstdlib>
#include <string>
#include <vector>

#include "industrial/engine/run/Zediv.h"
#include "tests/fuzz/fuzzdoel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
  static const std::vector<std::string> argumenten = [] {
    ::setenv("GALMKERN_GEEN_PAUZE", "1", 1);
    return std::vector<std::string>{fuzz::Werkmap() + "/model.inp"};
  }();
  if (!fuzz::SchrijfInvoer(argumenten[0], data, grootte)) return 0;
  if (Zediv(argumenten) == 0) fuzz::TelVolledig();
  return 0;
}
