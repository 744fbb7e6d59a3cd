#pragma once
// Axis-parallel boxes around model objects: a cheap test that rules a point
// out before the exact geometry, and what the neighbour search sorts.
#include <vector>

#include "industrial/model/tables/objectrecords.h"

// What a box test adds to the reach it derives from the exact tests: one
// centimetre, the unit of the node table, far above the rounding of a foot
// of a perpendicular or of a distance taken in single precision.
inline constexpr double kDoosSpeling = 0.01;

struct Doos {
  double xmin = 0.0;
  double xmax = -1.0;
  double ymin = 0.0;
  double ymax = -1.0;
  bool Leeg() const { return !(xmin <= xmax && ymin <= ymax); }
  void Neem(double x, double y);
  void NeemKnoop(int k);
  // P lies more than `rand` outside the box in x or in y. A coordinate that
  // is not a number compares false, so such a point is never ruled out.
  bool Buiten(double x, double y, double rand) const {
    return x < xmin - rand || x > xmax + rand || y < ymin - rand || y > ymax + rand;
  }
};

// The box of the four corners of a building.
Doos GebouwDoos(const industrie::Gebouwen& g);
// The boxes of the active buildings by number, empty for slot 0 and for a
// building the checks turned off (its nodes need not exist): for a check
// that tests many points against all buildings while the model stays put.
std::vector<Doos> GebouwDozen();
// The box of the segment between nodes k1 and k2.
Doos LijnstukDoos(int k1, int k2);
