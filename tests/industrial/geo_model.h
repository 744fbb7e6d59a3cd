#pragma once
// A small hand-built industrial model for the geometry tests: nodes in whole
// centimetres, segments with the line equations that the preparation would
// give them, outline numbers and chain lists set by the test itself.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "invoer_hulp.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

class GeoModel : public ::testing::Test {
 protected:
  static constexpr int knopen = 200;
  static constexpr int objecten = 20;

  void SetUp() override {
    Leeg();
    using namespace gkn_wri_mod;
    ASSERT_TRUE(cord.Maak(0, knopen));
    ASSERT_TRUE(geb.Maak(1, objecten) && lgeb.Maak(1, objecten));
    ASSERT_TRUE(tank.Maak(1, objecten) && ltnk.Maak(1, objecten));
    ASSERT_TRUE(fter.Maak(1, objecten) && lter.Maak(1, objecten));
    ASSERT_TRUE(dynar_mod::agb.Maak(1, objecten) && dynar_mod::lagb.Maak(1, objecten));
    ASSERT_TRUE(dynar_mod::wyk.Maak(1, objecten) && dynar_mod::lwyk.Maak(1, objecten));
    ASSERT_TRUE(dynar_mod::beb.Maak(1, objecten) && dynar_mod::lbeb.Maak(1, objecten));
    ASSERT_TRUE(polygon_agb.Maak(1, objecten, 0, objecten));
    ASSERT_TRUE(polygon_beb.Maak(1, objecten, 0, objecten));
  }
  void TearDown() override { Leeg(); }

  // Nothing of an earlier test's model: its tables, counts or path data.
  static void Leeg() { invoertest::LeegModel(); }

  // Node k at (x, y) metres, stored as centimetres, with height z.
  static void Knoop(int k, double x, double y, float z = 0.0f) {
    auto& c = gkn_wri_mod::cord[k];
    c.ix = static_cast<int>(std::lround(x * 100));
    c.iy = static_cast<int>(std::lround(y * 100));
    c.z = z;
  }

  // Nodes eerste, eerste + 1, ... at the given points, all with height z.
  static std::vector<int> Knopen(int eerste, std::initializer_list<std::pair<double, double>> punten,
                                 float z = 0.0f) {
    std::vector<int> nrs;
    for (auto [x, y] : punten) {
      Knoop(eerste, x, y, z);
      nrs.push_back(eerste++);
    }
    return nrs;
  }

  static double X(int k) { return gkn_wri_mod::cord[k].ix * 0.01; }
  static double Y(int k) { return gkn_wri_mod::cord[k].iy * 0.01; }

  // A segment from node k1 to k2 with its line and outline number.
  template <class Seg>
  static void Segment(Seg& s, int k1, int k2, int nrket) {
    s.knp[1] = k1;
    s.knp[2] = k2;
    s.nrket = nrket;
    Trekenhulp::lijnvg(X(k1), Y(k1), X(k2), Y(k2), s.a, s.b, s.c, ind_eps);
  }

  // The closed outline through the nodes as segments eerste, eerste + 1, ...
  // of the table; returns the segment numbers.
  template <class Seg>
  static std::vector<int> Omtrek(industrie::Tabel<Seg>& tabel, industrie::Tabel<bool>& actief,
                                 int eerste, const std::vector<int>& knopen, int nrket) {
    std::vector<int> segmenten;
    for (std::size_t j = 0; j < knopen.size(); ++j) {
      int s = eerste + static_cast<int>(j);
      Segment(tabel[s], knopen[j], knopen[(j + 1) % knopen.size()], nrket);
      actief[s] = true;
      segmenten.push_back(s);
    }
    return segmenten;
  }

  static void Keten(industrie::Tabel2<std::int32_t>& polygon, int i, const std::vector<int>& segmenten) {
    polygon(i, 0) = static_cast<int>(segmenten.size());
    for (std::size_t j = 0; j < segmenten.size(); ++j) polygon(i, static_cast<int>(j) + 1) = segmenten[j];
  }

  // Building i with four corners (clockwise) and, when given, ridge ends.
  static void Gebouw(int i, const std::vector<int>& hoeken, int nok1 = 0, int nok2 = 0) {
    auto& g = gkn_wri_mod::geb[i];
    for (int k = 1; k <= 4; ++k) {
      g.knp[k] = hoeken[static_cast<std::size_t>(k - 1)];
      int volgende = hoeken[static_cast<std::size_t>(k % 4)];
      Trekenhulp::lijnvg(X(g.knp[k]), Y(g.knp[k]), X(volgende), Y(volgende), g.zlvg[k].a, g.zlvg[k].b,
                         g.zlvg[k].c, ind_eps);
    }
    g.knp[5] = nok1;
    g.knp[6] = nok2;
    gkn_wri_mod::lgeb[i] = true;
    gkn_wri_mod::ntalg = std::max(gkn_wri_mod::ntalg, i);
  }
};
