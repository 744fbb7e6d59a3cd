// Industrial-noise core: runs the model file named on its command line.
#include <string>
#include <vector>

#include "industrial/engine/run/Zediv.h"
#include "industrial/model/messages/programma_stop.h"
#include "industrial/model/run/onderbreking.h"
#include "platform/indexfout.h"

int main(int argc, char* argv[]) {
  // An error cannot leave the parallel loops: an index fault stops the run.
  platform::ZetIndexfoutActie(programma_stop_na);
  // SIGINT and SIGTERM end the run through its orderly close.
  vang_stopsignalen();
  const std::vector<std::string> argumenten(argv + 1, argv + argc);
  return Zediv(argumenten);
}
