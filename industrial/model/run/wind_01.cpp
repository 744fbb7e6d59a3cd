/*
 * Writes the banner to standard output line by line through VrijeRegel, then an empty line and the
 * version text. The banner is a constant table, so the version is the only input.
 */
#include "industrial/model/run/wind_01.h"

#include <cstdio>
#include <string>

#include "industrial/model/tables/tabellen.h"
#include "industrial/model/messages/vrije_regel.h"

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

}  // namespace

void wind_01(std::string_view versie) {
  // The loop takes its length from the array, so a line can be added without adjusting a count. A
  // backslash is doubled in the source but prints as one character, which makes the columns look
  // uneven there.
  for (const char* regel : kBanier) VrijeRegel(stdout, regel);
  VrijeRegel(stdout, "");
  // The version passes through a fixed text of 20 characters; that temporary lives until the end
  // of the statement, so its view stays valid during the call.
  VrijeRegel(stdout, industrie::Tekst<20>(versie).sv());
}
