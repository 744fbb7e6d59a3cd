#pragma once

// One line equation a*x + b*y + c = 0. b is 1 or 0 for a line through two
// points and -1 or 0 for a perpendicular or a line with a given direction.
// dif is the sign of the signed distance on the right-hand side of the
// directed segment the line was made from, 0 when the segment was too short
// to tell.
class Tgklijnvg {
 public:
  double a = 0;
  double c = 0;
  int b = 0;
  int dif = 0;
};
