#pragma once

// One point of a model object: plan coordinates in metres, the height and,
// where the object kind uses one, the ground height at the point.
class Tgkcoord {
 public:
  double x = 0;
  double y = 0;
  float z = 0;
  float m = 0;

  Tgkcoord() = default;
  Tgkcoord(double xx, double yy, float zz, float mm) : x(xx), y(yy), z(zz), m(mm) {}
};
