/*
 * Gathers the source results per macro code and prints a row for each active macro group that has
 * sources, then one for the sources whose code is blank. Som adds energies, since levels in dB
 * cannot be summed directly, and Rij turns the sums back into levels. Groepsrij joins the two with
 * the page handling.
 */
#include <cmath>
#include <string>
#include <string_view>

#include "industrial/engine/listing/bronlijst.h"
#include "industrial/engine/point/nivpt.h"
#include "industrial/engine/listing/prbron1.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;

constexpr std::string_view kGeenCode = "    ";
constexpr std::string_view kOverige = "Overige bronnen     ";

// The energy sums of one macro group.
struct Groep {
  bool bronnen = false;
  float SLi = 0.0f;
  float SLC = 0.0f;
  industrie::Reeks<float, 1, 3> E;
};

Groep Som(std::string_view code) {
  Groep g;
  g.E.Vul(0.0f);
  for (std::int32_t j = 1; j <= ianbr; ++j) {
    if (!dynar_mod::lbrr[j] || !(bronn[j].kmac == code)) continue;
    const auto uj = static_cast<std::size_t>(j);
    g.bronnen = true;
    // The factor weighs only the period energies; SLi and SLC are summed without it.
    const float factor = Toestandsfactor(j);
    for (int p = 1; p <= 3; ++p)
      if (indus_mod::lprb[uj][p] != 0) g.E[p] += Energie(indus_mod::rbniv[uj][p]) * factor;
    const auto& br = indus_mod::br[uj];
    if (br.li > kGeenWaarde) {
      g.SLi += Energie(br.li);
      // The meteo term is taken off per source before summing, so Li - LC is the group's
      // energy-weighted term. Two sources of 50 dB with terms 0 and 3 give about 1.2, not 1.5.
      g.SLC += Energie(br.li - br.cmgem);
    }
  }
  return g;
}

std::string Rij(std::string_view code, std::string_view naam, const Groep& g) {
  // A zero sum has no level, hence the test before the conversion.
  const float Li = g.SLi > 0.0f ? NiveauVan(g.SLi) : kGeenWaarde;
  const float LC = g.SLC > 0.0f ? NiveauVan(g.SLC) : kGeenWaarde;
  std::string overig, niveau;
  for (int p = 1; p <= 3; ++p) {
    const bool telt = var.isw[p] && g.E[p] > 0.0f;
    const float L = telt ? NiveauVan(g.E[p]) : kGeenWaarde;
    overig += Veld(telt, std::fabs(LC - L), kVeldF41);
    niveau += Veld(telt, L, kVeldF61);
  }
  return platform::FortranOpmaak("(1X,A,1X,A,6X,A,A,1X,7A)",
                                 {code, naam, Veld(g.SLi > 0.0f, Li, kVeldF61),
                                  Veld(g.SLC > 0.0f, Li - LC, kVeldF41), overig, niveau});
}

void Groepsrij(Bronlijst& lijst, std::string_view code, std::string_view naam) {
  const Groep g = Som(code);
  // Called before the test for sources, so the first group brings up the heading even when it is
  // empty. An empty group skips NaRij and does not count as a row.
  lijst.VoorRij();
  if (!g.bronnen) return;
  lu_uit.SchrijfRegel(Rij(code, naam, g));
  lijst.NaRij();
}

}  // namespace

void prmac() {
  Bronlijst lijst(true);
  if (ntalm <= 0) return;
  for (std::int32_t m = 1; m <= ntalm; ++m)
    if (lmac[m]) Groepsrij(lijst, mac[m].code.sv(), mac[m].naam.sv());
  Groepsrij(lijst, kGeenCode, kOverige);
  BronlijstTotalen("(1X,A,47X,4A)", kVeldF61);
}
