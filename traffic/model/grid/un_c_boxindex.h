#pragma once
// A coarse grid over the boxes of a list of objects, so that a search near a
// point or a segment need not go through the whole list. It hands out a
// superset of the objects whose box reaches the searched box, in list order;
// the caller still applies its own exact test to each, so the outcome and the
// order of the findings are those of a walk through the whole list.
#include <vector>

class Tboxindex {
 public:
  struct Tbox {
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
  };

  // Files object i under the cells its box covers.
  void Vul(const std::vector<Tbox>& boxen);
  // Every object whose box may reach the box x1..x2, y1..y2 (x1 <= x2,
  // y1 <= y2), ascending and each once.
  void Kandidaten(double x1, double x2, double y1, double y2, std::vector<int>& uit) const;

 private:
  int faantal = 0;
  int fnx = 0;
  int fny = 0;
  double fx0 = 0;
  double fy0 = 0;
  double fcelx = 1;
  double fcely = 1;
  // Objects of cell c: fcelinhoud[fcelbegin[c] .. fcelbegin[c + 1]).
  std::vector<int> fcelbegin;
  std::vector<int> fcelinhoud;
  // Objects with a box that no cell range holds (not finite, inverted or very
  // large): candidates of every search.
  std::vector<int> faltijd;

  int CelX(double x) const;
  int CelY(double y) const;
};
