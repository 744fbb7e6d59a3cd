// Industrial-noise core: runs the model file named on its command line.
#include <cstdlib>
#include <string>
#include <vector>

#include "industrial/engine/run/Zediv.h"
#include "industrial/model/messages/programma_stop.h"
#include "industrial/model/run/onderbreking.h"
#include "platform/indexfout.h"

namespace {

// The threads of the calculation wait for work asleep, not spinning. A
// spinning thread holds its processor (on a virtual machine, the host's)
// while the others still compute the last items of a loop, and starting the
// threads while the first ones spin took milliseconds. The thread library,
// linked in, reads its settings in its own initialisation; this one runs
// before it. A setting of the user's own stays.
__attribute__((constructor(101))) void WachtSlapend() { setenv("OMP_WAIT_POLICY", "passive", 0); }

}  // namespace

int main(int argc, char* argv[]) {
  // An error cannot leave the parallel loops: an index fault stops the run.
  platform::ZetIndexfoutActie(programma_stop_na);
  // SIGINT and SIGTERM end the run through its orderly close.
  vang_stopsignalen();
  const std::vector<std::string> argumenten(argv + 1, argv + argc);
  return Zediv(argumenten);
}
