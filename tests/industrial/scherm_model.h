#pragma once
// A hand-built industrial model for the screen tests: the geometry model with
// screens, ground lines and one source, and the thread's current path set as
// the level calculation sets it (point, source, path record 1).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geo_model.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/idif_r.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "industrial/prep/prepare/blok.h"
#include "invoer_hulp.h"

class SchermModel : public GeoModel {
 protected:
  static constexpr int kKnopen = 2000;
  static constexpr int kSchermen = 600;

  void SetUp() override {
    GeoModel::SetUp();
    invoertest::NieuweRun();
    using namespace gkn_wri_mod;
    swits.lmulticore = true;  // messages into the section only
    cord.Vrij();
    ASSERT_TRUE(cord.Maak(0, kKnopen));
    ASSERT_TRUE(sch.Maak(1, kSchermen) && lsch.Maak(1, kSchermen));
    ASSERT_TRUE(bod.Maak(1, objecten) && lbod.Maak(1, objecten));
    ASSERT_TRUE(bronn.Maak(1, 2));
    ntals = ntals_b = ntalb = ntalk = 0;
    isvr = 1;
    var.lregels = false;
    indus_mod::lmvmeld.Vrij();
    swits_wnp_err = 0;
    indus_mod::ovd = indus_mod::Overdr_bp{};
    volgendeKnoop_ = 1;
  }
  void TearDown() override {
    using namespace gkn_wri_mod;
    sch.Vrij(), lsch.Vrij(), bod.Vrij(), lbod.Vrij(), bronn.Vrij();
    indus_mod::polygon_elt0.Vrij(), indus_mod::globketens.Vrij();
    indus_mod::nofglobketens = indus_mod::max_metalen = 0;
    indus_mod::lmvmeld.Vrij();
    ntals = ntals_b = ntalb = ntalk = 0;
    swits.lmulticore = false;
    GeoModel::TearDown();
  }

  int NieuweKnoop(double x, double y, float z = 0.0f, float zmv = 0.0f) {
    const int k = volgendeKnoop_++;
    Knoop(k, x, y, z);
    gkn_wri_mod::cord[k].zmv = zmv;
    gkn_wri_mod::cord[k].ldef = true;
    gkn_wri_mod::ntalk = k;
    return k;
  }

  // The block grid over the model as it stands, as the check stage builds it.
  static void Rooster() { setblok(); }

  // Screen i from (x1, y1) to (x2, y2) on ground 0, height h in variant 1.
  void Scherm(int i, double x1, double y1, double x2, double y2, float h, int type = 0) {
    auto& s = gkn_wri_mod::sch[i];
    s = industrie::Schermen{};
    s.knp[1] = NieuweKnoop(x1, y1);
    s.knp[2] = NieuweKnoop(x2, y2);
    lvg_idif_r(x1, y1, x2, y2, s.a, s.b, s.c, s.dif);
    s.hvar.Vul(-999.0f);
    s.hvar[1] = h;
    s.htop = h;
    s.itype = type;
    s.kenmerk = "S" + std::to_string(i);
    gkn_wri_mod::lsch[i] = true;
    gkn_wri_mod::ntals = gkn_wri_mod::ntals_b = std::max(gkn_wri_mod::ntals_b, i);
  }

  // Ground line j from (x1, y1) to (x2, y2) at height h.
  void Bodemlijn(int j, double x1, double y1, double x2, double y2, float h) {
    auto& l = gkn_wri_mod::bod[j];
    l = industrie::Bdlijnen{};
    l.knp[1] = NieuweKnoop(x1, y1, h);
    l.knp[2] = NieuweKnoop(x2, y2, h);
    lvg_idif_r(x1, y1, x2, y2, l.a, l.b, l.c, l.dif);
    gkn_wri_mod::lbod[j] = true;
    gkn_wri_mod::ntalb = std::max(gkn_wri_mod::ntalb, j);
  }

  void Tank(int i, double x, double y, float diam, float z = 10.0f) {
    gkn_wri_mod::tank[i].knp = NieuweKnoop(x, y, z);
    gkn_wri_mod::tank[i].diam = diam;
    gkn_wri_mod::ltnk[i] = true;
    gkn_wri_mod::ntalt = std::max(gkn_wri_mod::ntalt, i);
  }

  // Building i with four corners given clockwise, facades h high.
  void Blok(int i, std::initializer_list<std::pair<double, double>> hoeken, float h = 10.0f) {
    std::vector<int> k;
    for (auto [x, y] : hoeken) k.push_back(NieuweKnoop(x, y, h));
    Gebouw(i, k);
    gkn_wri_mod::geb[i].hmax = h;
  }

  // The direct path from the source S (ground 0, hs high) to the point W
  // (hr high), as source 1.
  void DirectPad(double xs, double ys, float hs, double xw, double yw, float hr) {
    auto& w = indus_mod::wpi;
    w = indus_mod::Wp_bron{};
    w.nr = 7;
    w.x = xw, w.y = yw, w.z = hr, w.hgt = hr;
    w.xb = xs, w.yb = ys, w.zb = hs, w.hb = hs;
    w.ibron = 1;
    w.dhor = afst(xw, yw, 0.0f, xs, ys, 0.0f);
    w.dwerk = std::sqrt((hr - hs) * (hr - hs) + w.dhor * w.dhor);
    indus_mod::nhz = 0;  // a new path has no ground sections yet
    auto& p = indus_mod::padi[1];
    p = indus_mod::Rflpad{};
    Trekenhulp::lijnvg(xw, yw, xs, ys, p.a1, p.b1, p.c1, ind_eps);
    p.d1 = w.dhor;
    p.idif1 = idif_r(xw, yw, xs, ys, p.a1, p.b1, p.c1, ind_pi, 0.0, ind_eps);
  }

  // Reports of message nr in the run.
  static int Gemeld(int nr) {
    for (const auto& m : gkn_wri_mod::err_mesg)
      if (m.nummer == nr) return m.aantal;
    return -1;
  }

  int volgendeKnoop_ = 1;
};
