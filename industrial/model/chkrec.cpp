#include <string_view>

#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/invoer.h"

namespace {

bool IsBlanko(std::string_view kolommen) { return kolommen.find_first_not_of(' ') == std::string_view::npos; }

// Columns 1 to 6 of a data record hold only what a number field can start with.
bool IsLeesbaar(std::string_view kolommen) { return kolommen.find_first_not_of(" +-.0123456789") == std::string_view::npos; }

}  // namespace

void chkrec(std::int32_t& found, std::int32_t& kind) {
  using namespace gkn_wri_mod;
  const std::string_view r = record.sv();
  found = 0;
  for (std::int32_t k = kVersie; k <= kEnd; ++k) {
    if (r.substr(0, 16) == bloknaam[k].sv()) {
      found = 1;
      kind = k;
      return;
    }
  }
  if (IsBlanko(r.substr(0, 36))) {
    kind = kBlanko;
  } else if (!IsLeesbaar(r.substr(0, 6))) {
    kind = kOnleesbaar;
  }
}
