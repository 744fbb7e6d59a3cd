#pragma once
// A hand-built model for the terms of one sound path: the geometry model of
// geo_model.h with ground lines, vegetation strips, sources and receivers, the
// thread's boundary list, and one path from a source on the x axis to the
// point (100, 0), as the path search would hand it on.
#include "geo_model.h"
#include "industrial/engine/padbeen.h"
#include "industrial/model/idif_r.h"
#include "industrial/model/indus_mod.h"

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

  // The direct path from the source (xb, 0) at height hs to the point
  // (100, 0) at height hr, both on ground at height mv.
  static PadGeometrie Direct(double xb, float hs, float hr, float mv = 0.0f) {
    auto& w = indus_mod::wpi;
    w.x = 100, w.y = 0, w.xb = xb, w.yb = 0;
    w.hb = hs, w.hgt = hr, w.zb = mv + hs, w.z = mv + hr;
    w.dhor = static_cast<float>(100 - xb);
    PadGeometrie pad;
    pad.lijn1 = Lijn(w.x, w.y, w.xb, w.yb);
    pad.d1 = w.dhor;
    return pad;
  }

  // The path from the source (xb, 0) to the point (100, 0) by the reflection
  // point (xr, yr).
  static PadGeometrie Gereflecteerd(double xb, double xr, double yr, float hs, float hr) {
    PadGeometrie pad = Direct(xb, hs, hr);
    auto& w = indus_mod::wpi;
    pad.gereflecteerd = true;
    pad.xr = xr, pad.yr = yr;
    pad.lijn1 = Lijn(w.x, w.y, xr, yr);
    pad.lijn2 = Lijn(xr, yr, w.xb, w.yb);
    pad.d1 = static_cast<float>(std::hypot(w.x - xr, w.y - yr));
    pad.d2 = static_cast<float>(std::hypot(xr - w.xb, yr - w.yb));
    w.dhor = pad.d1 + pad.d2;
    return pad;
  }

  // A leg's line from P1 toward P2 with its side flag.
  static industrie::Lijnvg Lijn(double x1, double y1, double x2, double y2) {
    industrie::Lijnvg l;
    Trekenhulp::lijnvg(x1, y1, x2, y2, l.a, l.b, l.c, ind_eps);
    l.dif = idif_r(x1, y1, x2, y2, l.a, l.b, l.c, ind_pi, 0.0, ind_eps);
    return l;
  }

  // Absorption area nr (its outline through the points, clockwise) with the
  // given percentage; segments numbered from eerste, nodes from knoop.
  static void Absorptiegebied(int nr, int perc, int eerste, int knoop,
                              std::initializer_list<std::pair<double, double>> punten) {
    auto segmenten = Omtrek(dynar_mod::agb, dynar_mod::lagb, eerste, Knopen(knoop, punten), nr);
    for (int s : segmenten) dynar_mod::agb[s].iperc = perc;
    gkn_wri_mod::ntalag = std::max(gkn_wri_mod::ntalag, segmenten.back());
    gkn_wri_mod::nt_agb = std::max(gkn_wri_mod::nt_agb, nr);
  }
};
