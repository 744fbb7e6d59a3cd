#include <algorithm>
#include <cstdint>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

namespace {

using namespace gkn_wri_mod;

// Capacity counts of the blocks whose records each make one entry, and of
// those whose records make one entry per segment of their node list.
struct Teller {
  std::int32_t blok;
  std::int32_t* telling;
};
const Teller kPerRecord[] = {
    {kGebouwen, &ntgeb}, {kTanks, &nttnk}, {kVegetatiestroken, &ntveg}, {kFabrieksterrein, &ntftr},
    {kKader, &ntkad},    {kBedrijfstoestand, &ntbt}, {kMacrobronnen, &ntmac}, {kRasters, &ntras},
    {kWaarneempunten, &ntwnp}};
const Teller kPerSegment[] = {{kSchermen, &ntsch},
                              {kBodemlijnen, &ntbod},
                              {kWijken, &dynar_mod::ntwyk},
                              {kBodemabsorptie, &dynar_mod::ntagb},
                              {kBebouwing, &dynar_mod::ntbeb}};

std::int32_t* Telling(const Teller* begin, const Teller* eind, std::int32_t blok) {
  const Teller* t = std::find_if(begin, eind, [blok](const Teller& x) { return x.blok == blok; });
  return t == eind ? nullptr : t->telling;
}

void NulTellingen() {
  for (std::int32_t* t : {&ntknp, &ntgeb, &nttnk, &ntsch, &ntbod, &ntveg, &ntftr, &dynar_mod::ntwyk,
                          &dynar_mod::ntagb, &dynar_mod::ntbeb, &ntkad, &ntbrn_i, &ntdb, &ntbt, &ntmac,
                          &ntras, &ntwnp, &dynar_mod::ntmbseg})
    *t = 0;
}

// A line or field that does not read ends the pre-scan (message 1001);
// always false.
bool EindeBijLeesfout() {
  process_err(1, 1001, std::nullopt, icc);
  return false;
}

// First scan: the node table must hold every node record and the highest
// node number.
bool TelKnopen() {
  return industrie::LeesPass(false, [](std::int32_t blok) {
    if (blok != kCoordinaten) return true;
    industrie::Veldlezer v(record.sv());
    const std::int32_t m = v.I(1, 6);
    if (!v.Goed()) return EindeBijLeesfout();
    ntknp = std::max(ntknp + 1, m);
    return true;
  });
}

// The k continuation lines of a record; false when the file ends first.
bool SlaVervolgregelsOver(std::int32_t k) {
  for (std::int32_t j = 0; j < k; ++j)
    if (!industrie::LeesInvoerregel()) return false;
  return true;
}

// Counts one data record; false when the pre-scan ends here.
bool TelRecord(std::int32_t blok) {
  industrie::Veldlezer v(record.sv());
  if (std::int32_t* t = Telling(std::begin(kPerRecord), std::end(kPerRecord), blok)) {
    ++*t;
  } else if (std::int32_t* t = Telling(std::begin(kPerSegment), std::end(kPerSegment), blok)) {
    const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
    if (!v.Goed()) return EindeBijLeesfout();
    *t += lijst.n - 1;
  } else if (blok == kBronnen) {
    // Node, type, name and three percentages come before the count.
    v.I(1, 6);
    v.I(7, 4);
    for (int i = 0; i < 3; ++i) v.F(33 + 6 * i, 6);
    const std::int32_t k = v.I(51, 2);
    if (!v.Goed()) return EindeBijLeesfout();
    ntdb += k;
    if (!SlaVervolgregelsOver(k)) return false;
    ++ntbrn_i;
  } else if (blok == kMobielebronnen) {
    ++dynar_mod::ntmbseg;
    ++ntdb;
    if (!SlaVervolgregelsOver(1)) return false;
  }
  return true;
}

}  // namespace

void invoerscan() {
  NulTellingen();
  // Second scan: the records of every block up to END.
  if (TelKnopen()) industrie::LeesPass(true, TelRecord);
  industrie::invoer.Terug();
}
