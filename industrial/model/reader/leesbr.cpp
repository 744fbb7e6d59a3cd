/*
 * Reads a source record and the sub-source lines that follow it. leesbr decodes the source line
 * into a Bronrecord, checks it, fills an entry of `bronn`, then lets LeesDeelbron add `dlbron`
 * entries that point back by source index. LeesInvoerregel overwrites `record` for each
 * sub-source, so what is needed from the source line, its mark and active flag included, is taken
 * before the loop. A source for which no sub-source entry was made ends up inactive.
 */
#include <algorithm>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

namespace {

using industrie::Tekst;
using industrie::Bron_gg1;
using industrie::Bron_gg3;

// Block code of BRONNEN in message 2001, for sources and sub-sources.
constexpr std::int32_t kBlokcode = 19;
// Source types whose single sub-source is a radiating facade or roof.
constexpr std::int32_t kWand = 2;
constexpr std::int32_t kDak = 3;

// The fields of a BRONNEN record.
struct Bronrecord {
  std::int32_t knoop, type, deelbronnen, weging, bodem;
  float percentage[3], hoogte, r74;
  std::int32_t k81;
  Tekst<20> naam;
  Tekst<4> kbt, kmac;
};

Bronrecord LeesBronrecord(industrie::Veldlezer& v) {
  Bronrecord b{};
  b.knoop = v.I(1, 6);
  b.type = v.I(7, 4);
  b.naam = v.Tekst(13, 20);
  // Percentage i sits in six columns from 33 + 6i, so the third, i = 2, is in columns 45 to 50.
  for (int i = 0; i < 3; ++i) b.percentage[i] = v.F(33 + 6 * i, 6);
  b.deelbronnen = v.I(51, 2);
  b.weging = v.I(53, 2);
  b.bodem = v.I(55, 2);
  b.hoogte = v.F(57, 6);
  b.kbt = v.Tekst(64, 4);
  b.kmac = v.Tekst(69, 4);
  b.r74 = v.F(74, 6);
  b.k81 = v.I(81, 1);
  return b;
}

// The share of a period as a fraction: percentages above 100 count as 100.
float Fractie(float percentage) { return percentage > 0.0f ? std::min(percentage, 100.0f) * 0.01f : 0.0f; }

// Clears the entry first, which also wipes its mark, so the caller sets `kenmerk` afterwards.
void VulBron(Bron_gg1& b, const Bronrecord& r) {
  b = Bron_gg1{};
  b.knp = r.knoop;
  // For example 25 gives 0.25, 150 gives 1 and a negative value gives 0.
  for (int i = 1; i <= 3; ++i) b.fper[i] = Fractie(r.percentage[i - 1]);
  b.itype = r.type;
  b.ibodem = r.bodem;
  b.hbron = r.hoogte;
  b.naam = r.naam;
  b.kmac = r.kmac;
  b.kbt = r.kbt;
  b.r74 = r.r74;
  b.l81 = r.k81 > 0;
}

enum class Deelbron { Gemaakt, Overgeslagen, Fout };

// One sub-source line of the source `bron`, already read into `record`.
Deelbron LeesDeelbron(std::int32_t bron, bool a_weging, const Tekst<10>& kenmerk) {
  using namespace gkn_wri_mod;
  industrie::Veldlezer v(record.sv());
  const double ri = v.D(1, 4);
  const double hk = v.D(5, 4);
  if (industrie::Leesfout(v)) return Deelbron::Fout;
  id_wnh = kenmerk;
  // With the table full this line is dropped, but the loop in leesbr runs on, so the remaining
  // sub-source lines are still consumed.
  if (industrie::Vol(ntaldb, ntdb, kBlokcode)) return Deelbron::Overgeslagen;
  ++ntaldb;
  Bron_gg3& d = dlbron[ntaldb];
  d = Bron_gg3{};
  d.ibron = bron;
  d.ri = ri;
  d.hk = hk;
  return industrie::LeesSpectrum(v, 9, a_weging, d.spec) ? Deelbron::Gemaakt : Deelbron::Fout;
}

}  // namespace

// BRONNEN: a source record followed by its sub-source lines.
void leesbr() {
  using namespace gkn_wri_mod;
  using namespace dynar_mod;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const Bronrecord r = LeesBronrecord(v);
  if (industrie::Leesfout(v)) return;
  if (!industrie::CorrectieInBereik(r.r74, industrie::kMeldMaatregelBuitenBereik)) return;
  if (!industrie::AfdrukbaarOfMeld(r.hoogte, industrie::kVeldEchoBronhoogte)) return;
  if (!industrie::EnkeleKnoop(r.knoop, 2801, 2802)) return;
  industrie::MeldKenmerkMist(kenmerk);
  if (industrie::Vol(ianbr, ntbrn_i, kBlokcode)) return;
  ++ianbr;
  // The node goes in ahead of the checks, so an entry refused by message 2804 or 2805 still holds
  // its node number and still counts in `ianbr`.
  bronn[ianbr].knp = r.knoop;
  if (!industrie::WegingKlopt(r.weging)) {
    process_err(2, 2804, ianbr);
    return;
  }
  if ((r.type == kWand || r.type == kDak) && r.deelbronnen != 1) {
    process_err(2, 2805, ianbr);
    return;
  }
  VulBron(bronn[ianbr], r);
  lbrr[ianbr] = actief;
  bronn[ianbr].kenmerk = kenmerk;
  const bool a_weging = industrie::MetAWeging(r.weging);
  std::int32_t gemaakt = 0;
  for (std::int32_t j = 1; j <= r.deelbronnen; ++j) {
    if (!industrie::LeesInvoerregel()) {
      // The file ends where a sub-source line belongs.
      process_err(1, 1001, std::nullopt, icc);
      return;
    }
    // The lines of an inactive source are read but not decoded; left unread, they would be taken
    // for source records.
    if (!actief) continue;
    const Deelbron d = LeesDeelbron(ianbr, a_weging, kenmerk);
    if (d == Deelbron::Fout) return;
    if (d == Deelbron::Gemaakt) ++gemaakt;
  }
  // This covers a count of zero as well as lines that were all dropped on a full table.
  if (gemaakt == 0) lbrr[ianbr] = false;
}
