#pragma once
// A hand-built model for the terms of one sound path: the geometry model of
// geo_model.h with ground lines, vegetation strips, sources and receivers, the
// thread's boundary list, and one path from a source on the x axis to the
// point (100, 0), as the path search would hand it on.
#include "geo_model.h"
#include "industrial/engine/paths/padbeen.h"
#include "industrial/model/geometry/idif_r.h"
#include "industrial/model/tables/indus_mod.h"

class PadModel : public GeoModel {
 protected:
  void SetUp() override {
    GeoModel::SetUp();
    using namespace gkn_wri_mod;
    ASSERT_TRUE(bod.Maak(1, objecten) && lbod.Maak(1, objecten));
    ASSERT_TRUE(veg.Maak(1, objecten) && lveg.Maak(1, objecten));
    ASSERT_TRUE(bronn.Maak(1, 2) && wnp.Maak(1, 2));
    dynar_mod::deallocate_geluidspad();
    ASSERT_TRUE(dynar_mod::allocate_geluidspad());
    var = {};
    indus_mod::wpi = {};
    indus_mod::wpi.nr = 1;
    indus_mod::wpi.itype = 1;
    indus_mod::wpi.ibron = 1;
    wnp[1].kenmerk = "W1";
  }
  void TearDown() override {
    using namespace gkn_wri_mod;
    bod.Vrij(), lbod.Vrij(), veg.Vrij(), lveg.Vrij(), bronn.Vrij(), wnp.Vrij();
    ntalb = ntalvg = 0;
    dynar_mod::deallocate_geluidspad();
    var = {};
    indus_mod::wpi = {};
    GeoModel::TearDown();
  }

  // Path 1, the direct path from the source (xb, 0) at height hs to the
  // point (100, 0) at height hr, both on ground at height mv, as the path
  // search stores it. Returns its number.
  static int Direct(double xb, float hs, float hr, float mv = 0.0f) {
    auto& w = indus_mod::wpi;
    w.x = 100, w.y = 0, w.xb = xb, w.yb = 0;
    w.hb = hs, w.hgt = hr, w.zb = mv + hs, w.z = mv + hr;
    w.dhor = static_cast<float>(100 - xb);
    w.dwerk = std::sqrt(w.dhor * w.dhor + (hr - hs) * (hr - hs));
    auto& pad = indus_mod::padi[1];
    pad = {};
    Lijn(w.x, w.y, w.xb, w.yb, pad.a1, pad.b1, pad.c1, pad.idif1);
    pad.d1 = w.dhor;
    return 1;
  }

  // Path 2, from the source (xb, 0) to the point (100, 0) by the reflection
  // point (xr, yr), reflected by object iobj of kind isoort.
  static int Gereflecteerd(double xb, double xr, double yr, float hs, float hr, int isoort = 0, int iobj = 0) {
    Direct(xb, hs, hr);
    auto& w = indus_mod::wpi;
    auto& pad = indus_mod::padi[2];
    pad = {};
    pad.xr = xr, pad.yr = yr;
    pad.isoort = isoort, pad.iobj = iobj;
    Lijn(w.x, w.y, xr, yr, pad.a1, pad.b1, pad.c1, pad.idif1);
    Lijn(xr, yr, w.xb, w.yb, pad.a2, pad.b2, pad.c2, pad.idif2);
    pad.d1 = static_cast<float>(std::hypot(w.x - xr, w.y - yr));
    pad.d2 = static_cast<float>(std::hypot(xr - w.xb, yr - w.yb));
    w.dhor = pad.d1 + pad.d2;
    w.dwerk = std::sqrt(w.dhor * w.dhor + (hr - hs) * (hr - hs));
    return 2;
  }

  // A leg's line from P1 toward P2 with its side flag.
  static void Lijn(double x1, double y1, double x2, double y2, double& a, int& b, double& c, int& dif) {
    Trekenhulp::lijnvg(x1, y1, x2, y2, a, b, c, ind_eps);
    dif = idif_r(x1, y1, x2, y2, a, b, c, ind_pi, 0.0, ind_eps);
  }

  // Absorption area nr (its outline through the points, clockwise) with the
  // given percentage; segments numbered from eerste, nodes from knoop.
  static void Absorptiegebied(int nr, int perc, int eerste, int knoop,
                              std::initializer_list<std::pair<double, double>> punten) {
    auto segmenten = Omtrek(dynar_mod::agb, dynar_mod::lagb, eerste, Knopen(knoop, punten), nr);
    for (int s : segmenten) dynar_mod::agb[s].iperc = perc;
    Keten(gkn_wri_mod::polygon_agb, nr, segmenten);
    gkn_wri_mod::ntalag = std::max(gkn_wri_mod::ntalag, segmenten.back());
    gkn_wri_mod::nt_agb = std::max(gkn_wri_mod::nt_agb, nr);
    gkn_wri_mod::ns_agb = std::max(gkn_wri_mod::ns_agb, static_cast<std::int32_t>(segmenten.size()));
  }
};
