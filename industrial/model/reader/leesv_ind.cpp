/*
 * Sets the run's options from the first two records of the block. The counter nopt tells which
 * record is at hand: at 0 the calculation options are read, at 1 the output switches, and from 2
 * on nothing is done. Each record is first read whole into an item array counted from 1 and only
 * then applied, so a field that does not read leaves the options as they were.
 */
#include <algorithm>
#include <string_view>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

namespace {

constexpr std::int32_t kMaxVarianten = 5;
constexpr float kGeenGrens = 99999.0f;

constexpr int kItems1 = 16;
constexpr int kItems2 = 18;

// Item k of record 1, laid out (10I4,4X,I4,3I8,2I4).
std::int32_t Item1(industrie::Veldlezer& v, int k) {
  // Item 11 starts at column 45 because columns 41 to 44 are skipped; item 14 starts at 49 + 8 * 2
  // = 65.
  if (k <= 10) return v.I(1 + 4 * (k - 1), 4);
  if (k == 11) return v.I(45, 4);
  if (k <= 14) return v.I(49 + 8 * (k - 12), 8);
  return v.I(73 + 4 * (k - 15), 4);
}

// Item k of record 2, laid out (15I4,3I6).
std::int32_t Item2(industrie::Veldlezer& v, int k) {
  return k <= 15 ? v.I(1 + 4 * (k - 1), 4) : v.I(61 + 6 * (k - 16), 6);
}

void SchrijfListingregel(std::string_view regel) {
  using namespace gkn_wri_mod;
  // The page test comes before the write, and npreg counts the line after it.
  NieuwePaginaAlsVol();
  lu_uit.SchrijfRegel(regel);
  ++npreg;
}

void Record1(const std::int32_t (&item)[kItems1 + 1]) {
  using namespace gkn_wri_mod;
  var.irefl = item[1] > 0 ? 1 : 0;
  if (item[3] <= 0) process_err(1, 2951);
  // A value outside 1..5 is pulled to the nearest end: 0 gives 1 and 7 gives 5.
  var.nvar = std::clamp(item[4], 1, kMaxVarianten);
  if (item[7] <= 0) process_err(1, 2952);
  var.lwinter = item[8] > 0;
  var.isw[0] = item[9] > 0;
  var.bodabs = static_cast<float>(item[10]) * 0.01f;
  var.dmaxrfl = item[13] > 0 ? static_cast<float>(item[13]) : kGeenGrens;
  var.dmaxbr = item[14] > 0 ? static_cast<float>(item[14]) : kGeenGrens;
  // 0 or 1 gives one thread with lmulticore off; 4 gives four threads with it on.
  var.nthr = item[15] >= 2 ? item[15] : 1;
  swits.lmulticore = item[15] > 1;
  var.lregels = item[16] > 0;
  if (var.lregels) {
    SchrijfListingregel(" Waarschuwing: rekenregels volgens");
    SchrijfListingregel("  KLVB-interpretatie");
  }
}

void Record2(const std::int32_t (&item)[kItems2 + 1]) {
  using namespace gkn_wri_mod;
  var.isw[4] = item[1] > 0;
  var.isw[5] = item[2] > 0;
  var.isw[7] = item[8] > 0;
  // The index shifts by one: items 9..12 set isw 10..13.
  for (int k = 9; k <= 12; ++k) var.isw[k + 1] = item[k] > 0;
  var.isw[14] = item[15] > 0;
  for (int k = 1; k <= 3; ++k) var.iwnp_det[k] = item[15 + k];
}

}  // namespace

// STUURVARIABELEN: the first record sets the calculation options, the second
// the output switches; later records are passed over.
void leesv_ind() {
  using namespace gkn_wri_mod;
  industrie::GeenKenmerk();
  if (nopt >= 2) return;
  industrie::Veldlezer v(record.sv());
  if (nopt == 0) {
    std::int32_t item[kItems1 + 1] = {};
    for (int k = 1; k <= kItems1; ++k) item[k] = Item1(v, k);
    if (industrie::Leesfout(v)) return;
    ++nopt;
    Record1(item);
  } else {
    std::int32_t item[kItems2 + 1] = {};
    for (int k = 1; k <= kItems2; ++k) item[k] = Item2(v, k);
    if (industrie::Leesfout(v)) return;
    ++nopt;
    Record2(item);
  }
}
