#include "industrial/engine/screens/omweg_keten.h"

#include <cstdio>
#include <new>
#include <span>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/messages/process_err.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kStop = 5;

int EigenGroep(const indus_mod::Schermdata& s, const Ketenvlaggen& vlag) {
  const auto nr = static_cast<std::size_t>(s.nr);
  if (s.isrt == kObstGebouw) return vlag.geb[nr].groep;
  if (s.isrt == kObstScherm) return vlag.sch[nr].groep;
  return s.isrt == kObstBebouwing ? vlag.beb[nr].groep : 0;
}

void Lid(int e, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad, const Schermpad& ends, Omweg& o) {
  const auto [soort, i] = OntleedElement(e);
  switch (soort) {
    case kObstGebouw: return omweg_gebouw(i, s, pad, ends, o);
    case kObstScherm: return omweg_scherm(i, s, pad, ends, o);
    case kObstBebouwing: return omweg_bebouwing(i, s, pad, ends, o);
    default: std::fputs(" er is iets niet in orde \n", stdout);
  }
}

// The members of the crossed obstacle's group: the whole chain when every
// member counts, else the group of counting members that touch it (none when
// it touches no counting member). The list lives until the next call.
std::span<const int> Groep(const indus_mod::Schermdata& s, int v) {
  thread_local Ketenvlaggen vlag;
  thread_local Ketengroepen groepen;
  thread_local std::vector<int> keten;
  tst_hgt_ztp(s, v, vlag);
  keten.clear();
  bool alle = true;
  for (int j = 1; j <= indus_mod::globketens(v, 0); ++j) {
    keten.push_back(indus_mod::globketens(v, j));
    alle = alle && element_telt(keten.back(), vlag);
  }
  if (alle) {
    indus_mod::nofmetaketens = indus_mod::nofglobketens;
    return keten;
  }
  schakel_omweg(keten, groepen, vlag);
  const int g = EigenGroep(s, vlag);
  if (g == 0) return {};
  const auto& st = groepen.start;
  return std::span<const int>(groepen.leden)
      .subspan(static_cast<std::size_t>(st[static_cast<std::size_t>(g - 1)]),
               static_cast<std::size_t>(st[static_cast<std::size_t>(g)] - st[static_cast<std::size_t>(g - 1)]));
}

}  // namespace

void omweg_keten(int v, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad, const Schermpad& ends,
                 Omweg& o) {
  if (v <= 0) return;
  try {
    // The detours are maxima over the points passed, and the crossed
    // obstacle's own points have been passed before its chain's.
    const int eigen = ElementVan(s);
    for (int e : Groep(s, v))
      if (e != eigen) Lid(e, s, pad, ends, o);
  } catch (const std::bad_alloc&) {
    process_err(kStop, kMeldGeenGeheugenKetens);
  }
}
