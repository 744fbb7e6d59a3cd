#pragma once
// Which boxes lie near a given box or point: a uniform grid over a set of
// boxes, so that a pair test visits only the pairs that can touch instead of
// all pairs, and a point test only the objects within reach.
// In `alle` mode every box is a neighbour of every box: the visiting of all
// pairs, kept as the reference for the tests.
#include <cstdint>
#include <vector>

#include "industrial/model/geometry/doos.h"

class Buren {
 public:
  // The boxes, indexed from 0; an empty box is nobody's neighbour. Two boxes
  // are neighbours when they lie at most `marge` apart in x and in y.
  Buren(std::vector<Doos> dozen, double marge, bool alle);
  // The indices of the neighbours of `d`, ascending.
  void Zoek(const Doos& d, std::vector<int>& uit) const;
  // The same for the point (x, y).
  void ZoekPunt(double x, double y, std::vector<int>& uit) const;

 private:
  bool Nabij(const Doos& a, const Doos& b) const;
  int Cel(double v, double v0, int n) const;
  std::vector<Doos> dozen_;
  double marge_;
  bool alle_;
  double x0_ = 0.0, y0_ = 0.0, cel_ = 1.0;
  int nx_ = 0, ny_ = 0;
  std::vector<std::int32_t> begin_;  // per cell the start of its entries
  std::vector<std::int32_t> inhoud_;
  std::vector<std::int32_t> groot_;  // boxes over too many cells: always visited
  mutable std::vector<std::int32_t> stempel_;
  mutable std::int32_t ronde_ = 0;
};
