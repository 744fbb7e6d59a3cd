#include <cstdint>
#include <string_view>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"
#include "industrial/model/messages/process_err.h"
#include "platform/getallen.h"

namespace {

// The lowest layout version of the input file that is still read.
constexpr std::int32_t kMinimaleVersie = 8;

// The first value of a record in free format: values are separated by
// blanks, tabs or commas.
bool EersteWaarde(std::string_view r, std::int32_t& waarde) {
  constexpr std::string_view kScheiding = " ,\t";
  const std::size_t begin = r.find_first_not_of(kScheiding);
  if (begin == std::string_view::npos) return false;
  const std::size_t eind = r.find_first_of(kScheiding, begin);
  const std::string_view item = r.substr(begin, eind == std::string_view::npos ? r.npos : eind - begin);
  return platform::LeesIw(item, waarde);
}

}  // namespace

void read_text_version() {
  using namespace gkn_wri_mod;
  ltext();
  if (swits.lfout) return;
  std::int32_t blok = kCoordinaten;
  bool sleutel = false;
  while (industrie::VolgendRecord(blok, sleutel)) {
    if (sleutel || blok != kVersie) continue;
    std::int32_t versie = 0;
    if (!EersteWaarde(record.sv(), versie)) {
      process_err(1, 1001, std::nullopt, icc);
    } else if (versie < kMinimaleVersie) {
      process_err(1, 1006, std::nullopt, icc);
    }
    return;
  }
}
