#include "industrial/model/wind_01.h"

#include <cstdio>
#include <string>

#include "industrial/model/tabellen.h"

namespace {

// The maker, the product and the core, three lines of letter art each,
// separated by a blank line.
constexpr const char* kBanier[] = {
    "                     ___         ___  __       _                          ",
    "                 ~`~  /  |    | |__  |__/ |_/  | |\\ | ~`~                 ",
    "                     /__ |_/\\_| |___ |  \\ | \\  | | \\|                     ",
    "                                                                          ",
    "     ___  __                  ___  __            ___  ___           _  __ ",
    "~`~ / __ |__| |    |\\/| |_/  |__  |__/ |\\ |     / __ |__  |    |  | | |  \\",
    "    \\__/ |  | |___ |  | | \\  |___ |  \\ | \\|     \\__/ |___ |___ |__| | |__/",
    "                                                                          ",
    "  __  _  __   ___  __        __  _  __                                    ",
    " |__/ | |__/ |__  |  \\ |  | |  \\ | |__/                                   ",
    " |  \\ | |  \\ |___ |__/ |__| |__/ | |  \\",
};

// A console line in free format: one blank before the text.
void Regel(std::string_view tekst) {
  std::fputc(' ', stdout);
  std::fwrite(tekst.data(), 1, tekst.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace

void wind_01(std::string_view versie) {
  for (const char* regel : kBanier) Regel(regel);
  std::fputc('\n', stdout);
  Regel(industrie::Tekst<20>(versie).sv());
}
