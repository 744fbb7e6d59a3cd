/*
 * Checks the plane geometry helpers, the number formatter and the node comparison of the
 * industrial model against results worked out by hand. Most tests run a table of cases through one
 * loop, and results returned through reference arguments mostly start at a value that no case
 * expects, so a result left unwritten shows up. The degenerate cases go through the global error
 * flag swits.lfout, which those tests clear before the call and again at the end. Only the last
 * test needs model tables, and it takes them from the GeoModel fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "geo_model.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/geometry/gelyk.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/idif_r.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/lijnv2.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "industrial/model/geometry/par_lyn.h"
#include "industrial/model/geometry/rhoek.h"
#include "industrial/model/geometry/spiegb.h"
#include "industrial/model/geometry/uitprod.h"
#include "industrial/model/messages/vrij_reeel.h"
#include "industrial/model/geometry/zicho.h"

namespace {

// The helpers take pi as an argument, so the expected angles are built from the same constant that
// is passed in.
constexpr double pi = ind_pi;

// The height difference counts: steps of 2, 3 and 6 give sqrt(4 + 9 + 36) = 7. With both heights
// at 10 only the plan distance sqrt(9 + 16) = 5 is left.
TEST(IndGeometrie, AfstInSpaceAndInPlan) {
  struct Geval {
    double x1, y1;
    float z1;
    double x2, y2;
    float z2;
    float verwacht;
  } gevallen[] = {
      {0, 0, 0, 3, 4, 0, 5.0f},
      {1, 2, 3, 1, 2, 3, 0.0f},
      {0, 0, 0, 2, 3, 6, 7.0f},
      {-1, -1, 10, 2, 3, 10, 5.0f},
      {0, 0, 2.5f, 0, 0, -1.5f, 4.0f},
  };
  for (const auto& g : gevallen) {
    EXPECT_FLOAT_EQ(afst(g.x1, g.y1, g.z1, g.x2, g.y2, g.z2), g.verwacht) << g.x2 << "," << g.y2;
  }
}

// Along the segment the height is 10 + 10 * 2.5/10 = 12.5, and at x = 15 it runs on to 25 without
// being held at the end node. The two cases for the mean are chosen so that interpolation would
// give something else: 10.0025 instead of 10.005, and 16.67 instead of 15.
TEST(IndGeometrie, HgtsnpInterpolatesByPlanDistanceOrTakesTheMean) {
  struct Geval {
    double x2;
    float z1, z2;
    double xs;
    float verwacht;
  } gevallen[] = {
      {10, 10, 20, 2.5, 12.5f},     // along the segment
      {10, 10, 10.01f, 2.5, 10.005f},  // heights equal within EPS: the mean
      {0.015, 10, 20, 0.01, 15.0f},  // a segment no longer than EPS: the mean
      {10, 10, 20, 15, 25.0f},       // beyond the end: extrapolated
      {10, 20, 10, 5, 15.0f},
  };
  for (const auto& g : gevallen) {
    float zs = -1;
    hgtsnp(0, 0, g.z1, g.x2, 0, g.z2, g.xs, 0, zs, ind_eps);
    EXPECT_FLOAT_EQ(zs, g.verwacht) << g.x2 << " " << g.xs;
  }
}

// Angles run counterclockwise from +x and stay within 0 to 2 pi, so (1, -1) gives 7 pi/4 and not
// -pi/4. The last two cases lie on either side of the snap to vertical at 0.01414: 0.014 becomes
// exactly pi/2, 0.015 keeps its own angle.
TEST(IndGeometrie, RhoekDirectionAngles) {
  struct Geval {
    double x2, y2, verwacht;
  } gevallen[] = {
      {1, 1, pi / 4},       {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4},
      {0, 2, pi / 2},       {0, -2, 3 * pi / 2},  {-1, 0, pi},
      {2, 0, 0},            {0.014, 1, pi / 2},   // within 0.02*sqrt(1/2) of vertical
      {0.015, 1, std::atan(1 / 0.015)},
  };
  for (const auto& g : gevallen) {
    double ang = -1;
    rhoek(7, 0, 0, g.x2, g.y2, ang, pi, ind_eps);
    EXPECT_NEAR(ang, g.verwacht, 1e-12) << g.x2 << "," << g.y2;
  }
}

// Two coincident points are message 5001 with the location code: the error
// flag is set, the run goes on, and the angle is pi/2 (dy > 0) or left alone
// (dy exactly 0).
TEST(IndGeometrie, RhoekReportsCoincidentPointsAndGoesOn) {
  struct Geval {
    double x2, y2, start, verwacht;
  } gevallen[] = {
      {0.01, 0.01, 0, pi / 2},
      {0.01, 0, 1.25, 1.25},
  };
  gkn_wri_mod::init_err();
  for (const Geval& g : gevallen) {
    double ang = g.start;
    // Cleared for each case, otherwise the second would pass on the flag raised by the first.
    gkn_wri_mod::swits.lfout = false;
    rhoek(3, 0, 0, g.x2, g.y2, ang, pi, ind_eps);
    EXPECT_EQ(ang, g.verwacht) << g.x2 << "," << g.y2;
    EXPECT_TRUE(gkn_wri_mod::swits.lfout);
  }
  // The flag is global and no fixture resets it here, so it must not stay set for later tests.
  gkn_wri_mod::swits.lfout = false;
}

TEST(IndGeometrie, ZichoIsTheSmallerAngleInDegrees) {
  struct Geval {
    double x1, y1, x2, y2, verwacht;
  } gevallen[] = {
      {1, 0, 0, 1, 90},
      {1, 0.001, 1, -0.001, 2 * std::atan(0.001) * 180 / pi},  // about 0.1146, not 359.9
      {1, 0, -1, 0, 180},
      {1, 1, 1, 1, 0},
  };
  for (const auto& g : gevallen) {
    double hoek = -1;
    zicho(1, 0, 0, g.x1, g.y1, g.x2, g.y2, pi, hoek, ind_eps);
    EXPECT_NEAR(hoek, g.verwacht, 1e-9);
  }
}

// A sloping line is held as a = tan(ang), b = -1, c = y - a * x; a vertical one as a = 1, b = 0, c
// = -x. Snapping keeps huge slopes out: 0.019 rad from vertical becomes x = 3, while 0.021 rad
// keeps its tangent. Near horizontal a becomes exactly 0, so c is simply y = 4.
TEST(IndGeometrie, Lijnv2SnapsNearVerticalAndHorizontal) {
  struct Geval {
    double ang, x, y, a;
    int b;
    double c;
  } gevallen[] = {
      {pi / 2, 3, 4, 1, 0, -3},
      {pi / 2 + 0.019, 3, 4, 1, 0, -3},         // within EPS of vertical
      {-pi / 2 + 0.01, 3, 4, 1, 0, -3},
      {3 * pi / 2 - 0.015, 3, 4, 1, 0, -3},
      {pi / 2 + 0.021, 3, 4, std::tan(pi / 2 + 0.021), -1, 4 - std::tan(pi / 2 + 0.021) * 3},
      {0, 3, 4, 0, -1, 4},
      {0.015, 3, 4, 0, -1, 4},                  // slope below EPS
      {pi + 0.01, 3, 4, 0, -1, 4},
      {0.03, 3, 4, std::tan(0.03), -1, 4 - std::tan(0.03) * 3},
      {pi / 4, 1, 2, std::tan(pi / 4), -1, 2 - std::tan(pi / 4)},
  };
  for (const auto& g : gevallen) {
    double a = -9, c = -9;
    int b = -9;
    lijnv2(g.ang, g.x, g.y, a, b, c, pi, ind_eps);
    EXPECT_EQ(b, g.b) << g.ang;
    EXPECT_DOUBLE_EQ(a, g.a) << g.ang;
    EXPECT_NEAR(c, g.c, 1e-9) << g.ang;
  }
}

// The expected constant is c + d * sqrt(a^2 + b^2). The root matters when (a, b) is not of unit
// length: for y = x with d = 1 the constant moves by sqrt(2).
TEST(IndGeometrie, ParLynGivesTheParallelAtDistanceMinusD) {
  struct Geval {
    double a;
    int b;
    double c;
    float d;
    double verwacht;
  } gevallen[] = {
      {1, 0, 0, 2, 2},                 // x = 0 becomes x = -2
      {0, 1, -3, -1, -4},              // y = 3 becomes y = 4
      {-1, 1, 0, 1, std::sqrt(2.0)},
  };
  for (const auto& g : gevallen) {
    double cp = 0;
    par_lyn(g.a, g.b, g.c, g.d, cp);
    EXPECT_DOUBLE_EQ(cp, g.verwacht);
    // A point of the new line lies at -D from the old one.
    double x = g.b == 0 ? -cp / g.a : 1.0;
    // A vertical line has no y to solve for, so any y will do; otherwise y follows from the line
    // equation at x = 1.
    double y = g.b == 0 ? 0.0 : -(g.a * x + cp) / g.b;
    EXPECT_NEAR(Trekenhulp::DLL(x, y, g.a, g.b, g.c, ind_eps), -g.d, 1e-6);
  }
}

// By hand for (2, 0) in y = x: -x + y = -2, divided by a^2 + b^2 = 2 gives -1, and taking twice
// that times (-1, 1) from the point gives (0, 2).
TEST(IndGeometrie, SpiegbMirrorsInTheLine) {
  struct Geval {
    double a;
    int b;
    double c, xp, yp, xm, ym;
  } gevallen[] = {
      {1, 0, 0, 1, 2, -1, 2},   // x = 0
      {-1, 1, 0, 2, 0, 0, 2},   // y = x
      {0, 1, -3, 1, 1, 1, 5},   // y = 3
      {1, 0, -4, 1, 7, 7, 7},   // x = 4
  };
  for (const auto& g : gevallen) {
    double xm = -99, ym = -99;
    spiegb(g.a, g.b, g.c, g.xp, g.yp, xm, ym, ind_eps);
    EXPECT_NEAR(xm, g.xm, 1e-12);
    EXPECT_NEAR(ym, g.ym, 1e-12);
  }
}

// With a and b both 0 there is no line to mirror in. The outputs must keep their -99, so a caller
// sees the failure in the error flag and not in the coordinates.
TEST(IndGeometrie, SpiegbReportsADegenerateLineAndWritesNothing) {
  double xm = -99, ym = -99;
  gkn_wri_mod::init_err();
  gkn_wri_mod::swits.lfout = false;
  spiegb(0, 0, 5, 1, 2, xm, ym, ind_eps);
  EXPECT_EQ(xm, -99);
  EXPECT_EQ(ym, -99);
  EXPECT_TRUE(gkn_wri_mod::swits.lfout);
  gkn_wri_mod::swits.lfout = false;
}

// The return value is 0 for a product that is nearly zero and 1 otherwise, judged on its squared
// length. The components are written in both cases, as the fourth case shows with 0 returned and
// cz = 1e-6.
TEST(IndGeometrie, UitprodAndItsZeroTest) {
  struct Geval {
    double x1, y1;
    float z1;
    double x2, y2;
    float z2;
    int verwacht;
    double cx, cy;
    float cz;
  } gevallen[] = {
      {1, 0, 0, 2, 0, 0, 0, 0, 0, 0},
      {1, 0, 0, 0, 1, 0, 1, 0, 0, 1},
      {1, 2, 3, 4, 5, 6, 1, -3, 6, -3},
      {0.001, 0, 0, 0, 0.001, 0, 0, 0, 0, 1e-6f},  // square 1e-12: nearly zero
      {0.01, 0, 0, 0, 0.4, 0, 1, 0, 0, 0.004f},    // square 1.6e-5
  };
  for (const auto& g : gevallen) {
    double cx = -9, cy = -9;
    float cz = -9;
    EXPECT_EQ(uitprod(g.x1, g.y1, g.z1, g.x2, g.y2, g.z2, cx, cy, cz), g.verwacht);
    EXPECT_DOUBLE_EQ(cx, g.cx);
    EXPECT_DOUBLE_EQ(cy, g.cy);
    EXPECT_FLOAT_EQ(cz, g.cz);
  }
}

TEST(IndGeometrie, LvgIdifRLineAndRightHandSide) {
  struct Geval {
    double x2, y2, a;
    int b;
    double c;
    int dif;
  } gevallen[] = {
      {10, 0, 0, 1, 0, -1},    // right of +x is -y, where DLL is negative
      {0, 10, 1, 0, 0, 1},     // right of +y is +x
      {-10, 0, 0, 1, 0, 1},
      {2, 1, -0.5, 1, 0, -1},
      {0, -10, 1, 0, 0, -1},   // right of -y is -x: the foot lies at (-2.94, -9.05)
      {-2, -1, -0.5, 1, 0, 1}, // the foot (-2.103, -0.317) lies 0.657 above y = x/2
      {0.06, 0, 0, 1, 0, 0},   // too short: the foot lies within 0.02 of the line
      {0.08, 0, 0, 1, 0, -1},
  };
  for (const auto& g : gevallen) {
    double a = -9, c = -9;
    int b = -9, dif = -9;
    lvg_idif_r(0, 0, g.x2, g.y2, a, b, c, dif);
    EXPECT_DOUBLE_EQ(a, g.a) << g.x2 << "," << g.y2;
    EXPECT_EQ(b, g.b);
    EXPECT_DOUBLE_EQ(c, g.c);
    EXPECT_EQ(dif, g.dif) << g.x2 << "," << g.y2;
  }
}

// The result is the sign of the foot's signed distance to the given line minus ref, with 0 inside
// the tolerance. For y = 0 and ref -5 that is -2.94 + 5 > 0, so 1; with ref -2.93 only -0.009 is
// left, so 0.
TEST(IndGeometrie, IdifRAgainstTheCallersLine) {
  // From (0,0) to (10,0) the foot lies at (10 cos 18, -10 cos 18 sin 18):
  // at y = -2.938926 and x = 9.045085.
  struct Geval {
    double a;
    int b;
    double c, ref;
    int verwacht;
  } gevallen[] = {
      {0, 1, 0, 0, -1},
      {0, 1, 0, -5, 1},
      {0, 1, 0, -2.93, 0},
      {1, 0, -5, 0, 1},
      {1, 0, -9.04, 0, 0},
      {1, 0, -12, 0, -1},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(idif_r(0, 0, 10, 0, g.a, g.b, g.c, pi, g.ref, ind_eps), g.verwacht)
        << g.a << " " << g.c << " " << g.ref;
  }
}

// The argument's type picks the layout: 15 characters for float and 24 for double. The fixed form
// shows 7 or 15 significant digits and leaves blanks where the exponent would stand. Zero takes
// the exponent form, as do 1e8f and 1e-3, while 1234567 still fits the fixed form.
TEST(IndGeometrie, VrijReeelInTheDefaultWidths) {
  EXPECT_EQ(vrij_reeel(1.0f), "   1.000000    ");
  EXPECT_EQ(vrij_reeel(0.5f), "  0.5000000    ");
  EXPECT_EQ(vrij_reeel(-2.5f), "  -2.500000    ");
  EXPECT_EQ(vrij_reeel(1234567.0f), "   1234567.    ");
  EXPECT_EQ(vrij_reeel(1e8f), "  1.0000000E+08");
  EXPECT_EQ(vrij_reeel(0.0f), "  0.0000000E+00");
  EXPECT_EQ(vrij_reeel(1.0), "   1.00000000000000     ");
  EXPECT_EQ(vrij_reeel(-0.25), " -0.250000000000000     ");
  EXPECT_EQ(vrij_reeel(0.0), "  0.000000000000000E+000");
  EXPECT_EQ(vrij_reeel(1e-3), "  1.000000000000000E-003");
}

using IndGelyk = GeoModel;

// Nodes are stored in whole centimetres, so these cases differ by exactly 0, 1, 2 or 3 cm. Nodes 2
// and 4 differ by 1 cm in both x and y and still count as the same.
TEST_F(IndGelyk, NodesWithin002InXAndY) {
  Knoop(1, 10.00, 5);
  Knoop(2, 10.01, 5);
  Knoop(3, 10.03, 5);
  Knoop(4, 10.00, 5.01);
  Knoop(5, 10.02, 5);
  EXPECT_EQ(gelyk(1, 1), 1);
  EXPECT_EQ(gelyk(1, 2), 1);
  EXPECT_EQ(gelyk(1, 3), 0);
  EXPECT_EQ(gelyk(2, 4), 1);
  // 2 cm apart is just beyond 0.02 as held in single precision.
  EXPECT_EQ(gelyk(1, 5), 0);
}

}  // namespace
