/*
 * Prints a row for each source flagged in dynar_mod::lbrr, combining its model data with the
 * results held in indus_mod, and closes with the totals. The heading comes from the first VoorRij,
 * so without flagged sources neither heading nor totals appear.
 */
#include "industrial/engine/listing/prbron1.h"

#include <string>

#include "industrial/engine/listing/bronlijst.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kNaamKolommen = 12;
const platform::FortranFormaat kRijbegin("(1X,I5,1X,I5,1X,A)");

// The row of source i: numbers, name, Li, meteo term, operating time per
// period, the state's surcharge and the level per period with it.
std::string Rij(std::int32_t i) {
  const auto& b = bronn[i];
  const auto& br = indus_mod::br[static_cast<std::size_t>(i)];
  const bool toestand = b.ibt > 0;
  // Read for ibt 0 too, so btst needs an entry 0. Its value then still goes into the levels below,
  // while the surcharge column stays blank.
  const float toeslag = btst[b.ibt].toeslag;
  std::string r = kRijbegin({i, b.knp, b.naam.sv().substr(0, kNaamKolommen)});
  r += Veld(br.li > kGeenWaarde, br.li, kVeldF51);
  r += Veld(br.cmgem > kGeenWaarde, br.cmgem, kVeldF41);
  for (int p = 1; p <= 3; ++p) r += " " + Veld(b.bduur[p] > kGeenWaarde, b.bduur[p], kVeldF41);
  r += " " + Veld(toestand, toeslag, kVeldF51);
  for (int p = 1; p <= 3; ++p) {
    const bool telt = var.isw[p] && indus_mod::lprb[static_cast<std::size_t>(i)][p] != 0;
    r += " " + Veld(telt, toeslag + indus_mod::rbniv[static_cast<std::size_t>(i)][p], kVeldF51);
  }
  return r;
}

}  // namespace

void prbron1() {
  Bronlijst lijst(false);
  bool rijen = false;
  for (std::int32_t i = 1; i <= ianbr; ++i) {
    if (!dynar_mod::lbrr[i]) continue;
    lijst.VoorRij();
    lu_uit.SchrijfRegel(Rij(i));
    lijst.NaRij();
    rijen = true;
  }
  // The 48X puts the day total under the day column: 1 + 7 + 48 is 56 characters, as in Rij with
  // 25 for numbers and name, 30 up to the surcharge and one space.
  if (rijen) BronlijstTotalen("(1X,A,48X,A,1X,A,1X,A,1X,A)", kVeldF51);
}
