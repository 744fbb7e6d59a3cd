/*
 * Puts a wait policy in the environment and executes the program anew; the new image finds it set
 * and returns.
 */
#include "industrial/engine/run/wachtbeleid.h"

#include <unistd.h>

#include <cstdlib>

namespace {

constexpr const char* kBeleid = "OMP_WAIT_POLICY";
constexpr const char* kSlapend = "PASSIVE";
constexpr const char* kDitProgramma = "/proc/self/exe";

}  // namespace

void WachtSlapend(char* argv[]) {
  if (std::getenv(kBeleid) != nullptr || setenv(kBeleid, kSlapend, 0) != 0) return;
  execv(kDitProgramma, argv);
}
