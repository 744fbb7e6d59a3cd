// Industrial-noise core: runs the model file named on its command line.
#include <string>
#include <vector>

#include "industrial/engine/Zediv.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> argumenten(argv + 1, argv + argc);
  return Zediv(argumenten);
}
