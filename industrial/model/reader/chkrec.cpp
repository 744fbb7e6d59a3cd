/*
 * Sorts an input line by its leading columns, first against the block keywords, then as blank,
 * then as unreadable, so that whatever is left is data of the current block.
 */
#include <string_view>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/veldlezer.h"

namespace {

// Columns 1 to 6 of a data record hold only what a number field can start with.
bool IsLeesbaar(std::string_view kolommen) { return kolommen.find_first_not_of(" +-.0123456789") == std::string_view::npos; }

}  // namespace

std::int32_t Blokwoord(std::string_view record, std::int32_t vanaf) {
  for (std::int32_t k = vanaf; k <= kEnd; ++k)
    if (record.substr(0, 16) == gkn_wri_mod::bloknaam[k].sv()) return k;
  return -1;
}

void chkrec(std::int32_t& found, std::int32_t& kind) {
  using namespace gkn_wri_mod;
  const std::string_view r = record.sv();
  found = 0;
  // The keyword test comes first, since the letters of a keyword would otherwise count as
  // unreadable.
  if (const std::int32_t k = Blokwoord(r, kVersie); k >= 0) {
    found = 1;
    kind = k;
    return;
  }
  if (industrie::Veldlezer(r).Leeg(1, 36)) {
    kind = kBlanko;
  } else if (!IsLeesbaar(r.substr(0, 6))) {
    kind = kOnleesbaar;
  }
}
