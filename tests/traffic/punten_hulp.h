#pragma once
// Points written in a test as {x, y, z, m}, put into an object in order.
#include <initializer_list>

namespace verkeerstest {

struct Punt {
  double x;
  double y;
  float z = 0;
  float m = 0;
};

template <class T>
T& MetPunten(T& object, std::initializer_list<Punt> punten) {
  for (const Punt& p : punten) object.VoegPuntToe(p.x, p.y, p.z, p.m);
  return object;
}

}  // namespace verkeerstest
