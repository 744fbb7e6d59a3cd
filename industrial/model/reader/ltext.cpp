#include <string_view>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"
#include "industrial/model/messages/process_err.h"

namespace {

// Title line 1 heads every listing page and keeps only 60 columns.
constexpr std::size_t kBreedteTitel1 = 60;

}  // namespace

void ltext() {
  using namespace gkn_wri_mod;
  industrie::invoer.Terug();
  icc = 0;
  for (int i = 1; i <= 3; ++i) {
    if (!industrie::LeesInvoerregel()) {
      process_err(2, 1004);
      return;
    }
    const std::string_view r = record.sv();
    itext[i] = i == 1 ? r.substr(0, kBreedteTitel1) : r;
    // A block that starts among the title lines is still read as a block:
    // its keyword line comes back as the next line, and the line number
    // counts on from the line actually read.
    if (Blokwoord(r, kCoordinaten) >= 0) {
      industrie::invoer.StapTerug();
      --icc;
    }
  }
}
