/*
 * Makes the process's working directory on first use, writes inputs as files and keeps the count
 * of completed inputs.
 */
#include "tests/fuzz/fuzzdoel.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::string& Werkmap() {
  static const std::string map = [] {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; mkdtemp then fills in the six X's in place.
    std::string sjabloon = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/galmkern_fuzz_XXXXXX";
    if (::mkdtemp(sjabloon.data()) == nullptr || ::chdir(sjabloon.c_str()) != 0) {
      std::perror("werkmap");
      std::abort();
    }
    return sjabloon;
  }();
  return map;
}

bool SchrijfInvoer(const std::string& naam, const std::uint8_t* data, std::size_t grootte) {
  std::FILE* f = std::fopen(naam.c_str(), "wb");
  if (f == nullptr) return false;
  const bool goed = std::fwrite(data, 1, grootte, f) == grootte;
  // Closing comes first, so a short write still releases the file.
  return std::fclose(f) == 0 && goed;
}

namespace {
long volledig = 0;
}  // namespace

void TelVolledig() { ++volledig; }

long Volledig() { return volledig; }

}  // namespace fuzz
