#pragma once
// A model read from a file and checked as a run does, and the level at one of
// its receivers computed as the receiver loop does: the current point set
// from the receiver at its first height, the sums preset, then nivpt.
#include <gtest/gtest.h>

#include <string>

#include "industrial/engine/point/nivpt.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/prep/checks/chk_data.h"
#include "invoer_hulp.h"

class NiveauModel : public invoertest::Invoertest {
 protected:
  void TearDown() override {
    dynar_mod::deallocate_geluidspad();
    Invoertest::TearDown();
  }

  // Reads and checks tests/fixtures/industrie/niveau/<naam>; false when the
  // model has an error.
  bool Model(const std::string& naam) { return ModelUit(invoertest::Fixture("niveau/" + naam)); }

  // Reads and checks the model file at pad; false when the model has an error.
  bool ModelUit(const std::string& pad) {
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    indus_mod::polygon_elt0.Vrij();
    indus_mod::globketens.Vrij();
    Lees(pad);
    if (gkn_wri_mod::swits.lfout) return false;
    chk_data();
    return !gkn_wri_mod::swits.lfout;
  }

  // The level at receiver r at its compact height j.
  static void Reken(int r, int j = 1) {
    using namespace gkn_wri_mod;
    const auto& w = wnp[r];
    auto& p = indus_mod::wpi;
    p = {};
    p.nr = r;
    p.knp = w.knp;
    p.x = knoop_x(w.knp), p.y = knoop_y(w.knp);
    p.mv = w.mv;
    p.iobj = w.iobj, p.izijde = w.izijde, p.irefl = w.irfl_w;
    p.isoort = w.iobjsrt, p.itype = w.isoort, p.wykw = w.wykw;
    p.ihgt = j;
    p.hgt = w.hgt[j];
    p.z = p.mv + p.hgt;
    isvr = 1;
    for (int rij = 1; rij <= 12; ++rij) indus_mod::ssniv[rij].Vul(-999.0f), indus_mod::qsniv[rij].Vul(-999.0f);
    dynar_mod::deallocate_geluidspad();
    ASSERT_TRUE(dynar_mod::allocate_geluidspad());
    nivpt();
  }
};
