#include <algorithm>
#include <cstdint>

#include "industrial/model/dynar_mod.h"
#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/invoer.h"
#include "industrial/model/invoerbestand.h"
#include "industrial/model/leeshulp.h"
#include "industrial/model/process_err.h"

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

void Meld(std::int32_t nummer) { process_err(1, nummer, std::nullopt, icc); }

// First scan: the node table must hold every node record and the highest
// node number.
bool TelKnopen() {
  ltext();
  if (swits.lfout) return false;
  std::int32_t blok = kCoordinaten;
  bool sleutel = false;
  while (industrie::VolgendRecord(blok, sleutel)) {
    if (sleutel) continue;
    if (blok == kOnleesbaar) {
      Meld(1003);
      return false;
    }
    if (blok != kCoordinaten) continue;
    industrie::Veldlezer v(record.sv());
    const std::int32_t m = v.I(1, 6);
    if (!v.Goed()) {
      Meld(1001);
      return false;
    }
    ntknp = std::max(ntknp + 1, m);
  }
  return true;
}

// The k continuation lines of a record; false when the file ends first.
bool SlaVervolgregelsOver(std::int32_t k) {
  for (std::int32_t j = 0; j < k; ++j)
    if (!industrie::LeesInvoerregel()) return false;
  return true;
}

// Verder: go on with the next record; Stop: the pre-scan ends here.
enum class Uitkomst { Verder, Stop };

Uitkomst Leesfout() {
  Meld(1001);
  return Uitkomst::Stop;
}

Uitkomst TelRecord(std::int32_t blok) {
  industrie::Veldlezer v(record.sv());
  if (std::int32_t* t = Telling(std::begin(kPerRecord), std::end(kPerRecord), blok)) {
    ++*t;
  } else if (std::int32_t* t = Telling(std::begin(kPerSegment), std::end(kPerSegment), blok)) {
    const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
    if (!v.Goed()) return Leesfout();
    *t += lijst.n - 1;
  } else if (blok == kBronnen) {
    // Node, type, name and three percentages come before the count.
    v.I(1, 6);
    v.I(7, 4);
    for (int i = 0; i < 3; ++i) v.F(33 + 6 * i, 6);
    const std::int32_t k = v.I(51, 2);
    if (!v.Goed()) return Leesfout();
    ntdb += k;
    if (!SlaVervolgregelsOver(k)) return Uitkomst::Stop;
    ++ntbrn_i;
  } else if (blok == kMobielebronnen) {
    ++dynar_mod::ntmbseg;
    ++ntdb;
    if (!SlaVervolgregelsOver(1)) return Uitkomst::Stop;
  }
  return Uitkomst::Verder;
}

// Second scan: the records of every block up to END.
void TelObjecten() {
  ltext();
  if (swits.lfout) return;
  std::int32_t blok = kCoordinaten;
  bool sleutel = false;
  while (industrie::VolgendRecord(blok, sleutel)) {
    if (sleutel) continue;
    if (blok == kBlanko || blok == kOnleesbaar) {
      Meld(blok == kBlanko ? 1005 : 1003);
      return;
    }
    if (TelRecord(blok) == Uitkomst::Stop) return;
  }
}

}  // namespace

void invoerscan() {
  NulTellingen();
  if (TelKnopen()) TelObjecten();
  industrie::invoer.Terug();
}
