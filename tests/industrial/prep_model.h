#pragma once
// The hand-built model of the geometry tests with every table the checks of
// the preparation read, a fresh run (defaults and message table) and the
// message lines of the run at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geo_model.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "invoer_hulp.h"

class PrepModel : public GeoModel {
 protected:
  void SetUp() override {
    using namespace gkn_wri_mod;
    invoertest::NieuweRun();
    swits.lmulticore = true;  // messages only into the scratch file
    GeoModel::SetUp();
    LeegExtra();
    ASSERT_TRUE(sch.Maak(1, objecten) && lsch.Maak(1, objecten));
    ASSERT_TRUE(bod.Maak(1, objecten) && lbod.Maak(1, objecten));
    ASSERT_TRUE(veg.Maak(1, objecten) && lveg.Maak(1, objecten));
    ASSERT_TRUE(kad.Maak(1, objecten) && lkad.Maak(1, objecten));
    ASSERT_TRUE(raster.Maak(1, objecten) && lras.Maak(1, objecten));
    ASSERT_TRUE(bronn.Maak(1, objecten) && dynar_mod::lbrr.Maak(1, objecten));
    ASSERT_TRUE(dlbron.Maak(1, objecten));
    ASSERT_TRUE(wnp.Maak(1, objecten) && lwnp.Maak(1, objecten));
    ASSERT_TRUE(polylijn_sch.Maak(1, objecten, 0, objecten));
  }
  void TearDown() override {
    LeegExtra();
    GeoModel::TearDown();
    gkn_wri_mod::swits.lmulticore = false;
  }

  static void LeegExtra() {
    using namespace gkn_wri_mod;
    sch.Vrij(), lsch.Vrij(), bod.Vrij(), lbod.Vrij(), veg.Vrij(), lveg.Vrij(), kad.Vrij(), lkad.Vrij();
    raster.Vrij(), lras.Vrij(), bronn.Vrij(), dynar_mod::lbrr.Vrij(), dlbron.Vrij(), wnp.Vrij(), lwnp.Vrij();
    polylijn_sch.Vrij();
    indus_mod::polygon_elt0.Vrij();
    indus_mod::globketens.Vrij();
    indus_mod::nofglobketens = indus_mod::max_metalen = 0;
    ntalk = ntknp = ntals = ntals_b = ntalb = ntalvg = ntkad = ntalkd = ntalrs = ianbr = ntaldb = ntalw = 0;
    nt_sch = ns_sch = 0;
    kdr = Om_kad{};
  }

  // Node k at (x, y) metres given by the input (defined), height z.
  static void Punt(int k, double x, double y, float z = 0.0f, float zmv = 0.0f) {
    Knoop(k, x, y, z);
    gkn_wri_mod::cord[k].ldef = true;
    gkn_wri_mod::cord[k].zmv = zmv;
    gkn_wri_mod::ntalk = std::max(gkn_wri_mod::ntalk, k);
    gkn_wri_mod::ntknp = std::max(gkn_wri_mod::ntknp, k);
  }

  // Building i with corners at the points (clockwise, nodes eerste..) whose
  // facade tops are z, its sides and outline as the preparation leaves them.
  static void Huis(int i, int eerste, std::initializer_list<std::pair<double, double>> hoeken, float z) {
    int k = eerste;
    for (auto [x, y] : hoeken) Punt(k++, x, y, z);
    Gebouw(i, {eerste, eerste + 1, eerste + 2, eerste + 3});
    for (int s = 1; s <= 4; ++s) {
      int p = gkn_wri_mod::geb[i].knp[s], q = gkn_wri_mod::geb[i].knp[industrie::VolgendeHoek(s)];
      auto& l = gkn_wri_mod::geb[i].zlvg[s];
      lvg_idif_r(X(p), Y(p), X(q), Y(q), l.a, l.b, l.c, l.dif);
    }
  }

  // Line and side flag of a segment, as the preparation gives them.
  template <class Seg>
  static void Richting(Seg& s) {
    lvg_idif_r(X(s.knp[1]), Y(s.knp[1]), X(s.knp[2]), Y(s.knp[2]), s.a, s.b, s.c, s.dif);
  }

  // The message lines of the run so far (160 characters each).
  static std::vector<std::string> Meldregels() {
    std::vector<std::string> regels;
    std::string alles = testhulp::LeesStroom(gkn_wri_mod::lu_scratch);
    for (std::size_t p = 0; p + 160 <= alles.size(); p += 161) regels.push_back(alles.substr(p, 160));
    return regels;
  }
  // Their message numbers.
  static std::vector<int> Meldnummers() {
    std::vector<int> nrs;
    for (const std::string& r : Meldregels()) nrs.push_back(std::stoi(r.substr(5, 6)));
    return nrs;
  }
};
