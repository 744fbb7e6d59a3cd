#pragma once
// One leg of a sound path: from the end of the leg before it (or the
// receiver) to the obstacle or frame edge where the half-line stops.
#include <cmath>

#include "traffic/model/geometry/un_c_gklijnvg.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

// A height that is not there: the ZVT of a leg, a crossing beside a path
// point, or the highest receiver position before any is seen.
constexpr float GeenHoogte = -999;

// End kinds of a leg, and start kinds of a trace.
enum Teindsoort : int {
  e_wand = 0,        // the wall of a free-field receiver or grid point
  e_scherm = 1,      // screen
  e_bebouwing = 5,   // built-up area
  e_woonwijk = 6,    // residential area
  e_diffractor = 7,  // diffractor
  e_kader = 9        // the model frame
};

class Tgeluidpad {
 public:
  double X = 0;  // end point
  double Y = 0;
  float D = 0;    // plan distance from the receiver along the path to the end point
  float Z = 0;    // height at the end point
  float H = 0;    // ground height at the end point
  float ZVT = 0;
  int NVS = 0;    // the leg before this one; 0 = the receiver
  int TAKO = 0;   // the leg at whose end this trace starts
  int NSG = 0;    // object number in its model list
  int NGV = 0;    // segment of that object
  int NRFS = 0;   // side of the obstacle the path arrives from
  int NRF = 0;    // reflections before this leg
  int EIND = 0;   // kind of the end point, a Teindsoort
  bool KRFL = false;  // the end reflects
  bool KAF = false;   // the obstacle's cluster covers the whole sector
  int p_cmbs = 0;
  int RLNID = 0;
  int C_num = 0;
  int cluster_r = 0;
  int cluster_a = 0;
  // The leg's line; assigning copies a, b, c and dif.
  Tgklijnvg LVG;
};

// A second point of the path's line through (x, y), a point of that line,
// for an angle at (x, y) between the line and an obstacle: the end of leg c,
// a leg on the same line, or, where that end lies within `tolerantie` of
// (x, y) (a screen that starts at a building's corner or crosses its
// facade), the point 1 m along leg c's own line, so that a direction can
// always be taken. Only the line counts, not its sense.
inline Tgkcoord PadlijnPunt(double x, double y, const Tgeluidpad& c, double tolerantie) {
  if (!Trekenhulp::VGLKP(x, y, c.X, c.Y, tolerantie)) return Tgkcoord(c.X, c.Y, 0, 0);
  const double lengte = std::hypot(c.LVG.a, static_cast<double>(c.LVG.b));
  return Tgkcoord(x - c.LVG.b / lengte, y + c.LVG.a / lengte, 0, 0);
}
