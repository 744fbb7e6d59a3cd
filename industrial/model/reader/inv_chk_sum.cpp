#include <cstdint>
#include <string>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"

namespace {

// Only the first 80 columns of a line count.
constexpr std::size_t kKolommenSom = 80;

}  // namespace

void inv_chk_sum() {
  industrie::invoer.Terug();
  std::uint32_t som = 0;  // wraps around like the 32-bit sum it stands for
  std::string regel;
  while (industrie::invoer.LeesRecord(regel))
    for (std::size_t i = 0; i < kKolommenSom; ++i) som += static_cast<unsigned char>(regel[i]);
  gkn_wri_mod::var.ichksum = static_cast<std::int32_t>(som);
}
