#pragma once
// A run of the industrial input reader for tests: defaults, message table,
// a listing file of its own, and the model tables released before and after.
#include <gtest/gtest.h>
#include <omp.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"
#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"

namespace invoertest {

using testhulp::LeesBytes;
using testhulp::SchrijfBytes;
using testhulp::Tot;

// The reader locks its input exclusively, as a run does, so tests that run
// at the same time each read a copy of their own.
inline std::string Fixture(const std::string& naam) {
  const std::string kopie = testhulp::TestBestand("fixture_") + "_" + std::filesystem::path(naam).filename().string();
  SchrijfBytes(kopie, LeesBytes(std::string(FIXTURE_DIR) + "/industrie/" + naam));
  return kopie;
}

// A text filled with blanks to the 160 columns of a record.
inline std::string Tot(std::string s) { return Tot(std::move(s), 160); }

// A record of 160 columns with the texts at their columns (from 1).
inline std::string Record(std::initializer_list<std::pair<int, std::string>> velden) {
  std::string r(160, ' ');
  for (const auto& [kolom, tekst] : velden) r.replace(static_cast<std::size_t>(kolom - 1), tekst.size(), tekst);
  return r;
}

// No value in a spectrum or height.
inline constexpr float kGeen = -999.0f;

// The values of a fixed array, to compare as a whole.
template <class R>
std::vector<float> Waarden(const R& reeks) {
  return std::vector<float>(reeks.begin(), reeks.end());
}
template <class R>
std::vector<int> Gehelen(const R& reeks) {
  return std::vector<int>(reeks.begin(), reeks.end());
}

// A count of the reader with the value worked out for it.
struct Telling {
  const char* naam;
  std::int32_t waarde, verwacht;
};

inline void ExpectTellingen(std::initializer_list<Telling> tellingen) {
  for (const Telling& t : tellingen) EXPECT_EQ(t.waarde, t.verwacht) << t.naam;
}

inline void ExpectSpectrum(const industrie::Reeks<float, 1, 9>& spec, const std::vector<float>& verwacht) {
  for (int b = 1; b <= 9; ++b) EXPECT_FLOAT_EQ(spec[b], verwacht[static_cast<std::size_t>(b - 1)]) << "band " << b;
}

inline void VrijAlleTabellen() {
  gkn_wri_mod::deallocate_invoer_arrays();
  using namespace dynar_mod;
  wyk.Vrij();
  lwyk.Vrij();
  agb.Vrij();
  lagb.Vrij();
  beb.Vrij();
  lbeb.Vrij();
  lbrr.Vrij();
  mobbr_segmenten.Vrij();
}

// The calling thread's data of the point and path being computed back at its
// start: no path store, no sums, no crossings, no abandoned path.
inline void LeegPad() {
  using namespace indus_mod;
  dynar_mod::deallocate_geluidspad();
  wpi = {}, ssniv = {}, qsniv = {}, ovd = {}, snp = {}, bodem = {}, vgtsch = {};
  padi = {}, lrfl = {};
  nhz = nps = npt = ntpss = nofmetaketens = 0;
  br.clear(), rbniv.clear(), lprb.clear(), mobbr_uit.clear();
  lpad_afgebroken = false;
  lmvmeld.Vrij();
  gkn_wri_mod::record = "", gkn_wri_mod::id_wnh = "";
  gkn_wri_mod::isw8 = false;
  gkn_wri_mod::swits_wnp_err = 0;
  gkn_wri_mod::lfout_punt = false;
}

// No model left of an earlier test: every table released, the capacities and
// counts zero, and the point and path data of this thread and of the worker
// threads of a parallel loop cleared (the loops keep them between regions).
inline void LeegModel() {
  using namespace gkn_wri_mod;
  VrijAlleTabellen();
  indus_mod::polygon_elt0.Vrij(), indus_mod::globketens.Vrij();
  indus_mod::nofglobketens = indus_mod::max_metalen = 0;
  for (std::int32_t* n : {&ntknp, &ntgeb, &nttnk, &ntsch, &ntbod, &ntveg, &ntftr, &ntkad, &ntbrn_i, &ntdb, &ntbt,
                          &ntmac, &ntras, &ntwnp, &ntalk, &ntalg, &ntalt, &ntals, &ntals_b, &ntalb, &ntalvg, &ntaltr,
                          &ntalwk, &ntalag, &ntalbb, &ntalmb, &ntalkd, &ianbr, &ntaldb, &ntalbt, &ntalm, &ntalrs,
                          &ntalw, &ntalf, &ntalgg, &nt_sch, &ns_sch, &nt_bod, &ns_bod, &nt_veg, &ns_veg, &nt_ter,
                          &ns_ter, &nt_wyk, &ns_wyk, &nt_agb, &ns_agb, &nt_beb, &ns_beb, &nt_mobbr, &ns_mobbr})
    *n = 0;
  kdr = Om_kad{};
  LeegPad();
#pragma omp parallel
  LeegPad();
}

// The start of a single-threaded run: defaults, message table and no message
// scratch file yet.
inline void NieuweRun() {
  using namespace gkn_wri_mod;
  if (lu_scratch != nullptr) std::fclose(lu_scratch);
  lu_scratch = nullptr;
  init01_ind();
  init02();
  init_err();
  swits.lmulticore = false;
}

class Invoertest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace gkn_wri_mod;
    LeegModel();
    NieuweRun();
    map_ = testhulp::TestBestand("invoer_");
    listing_ = map_ + ".uit";
    ASSERT_TRUE(lu_uit.Open(listing_, platform::SchrijfModus::Herschrijven));
  }
  void TearDown() override {
    industrie::invoer.Sluit();
    gkn_wri_mod::lu_uit.Sluit();
    gkn_wri_mod::swits.lmulticore = false;
    LeegModel();
  }

  // Reads a model as the main program does: version check, input, checksum.
  void Lees(const std::string& pad) {
    ASSERT_TRUE(industrie::invoer.Open(pad)) << pad;
    read_text_version();
    if (!gkn_wri_mod::swits.lfout) leesin();
    inv_chk_sum();
  }

  // A model file of the given lines, each followed by LF.
  std::string Bestand(const std::vector<std::string>& regels, const std::string& einde = "\n") {
    const std::string pad = map_ + "_" + std::to_string(++bestanden_) + ".inp";
    SchrijfBytes(pad, testhulp::Aaneen(regels, einde));
    return pad;
  }

  // The listing lines after the page header of the first page (three title
  // lines and an empty line), which every first message is preceded by.
  std::vector<std::string> Meldingen() {
    gkn_wri_mod::lu_uit.Sluit();
    std::vector<std::string> regels = testhulp::SplitsCrLf(LeesBytes(listing_)).regels;
    if (regels.size() >= 4) regels.erase(regels.begin(), regels.begin() + 4);
    return regels;
  }

  std::string map_;
  std::string listing_;
  int bestanden_ = 0;
};

// The lines of a node record: number, X, Y, Z and ground level in 6 and 10
// columns.
inline std::string Knoop(int m, const std::string& x, const std::string& y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%6d%10s%10s", m, x.c_str(), y.c_str());
  return buf;
}

}  // namespace invoertest
