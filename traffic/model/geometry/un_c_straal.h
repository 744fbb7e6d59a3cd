#pragma once
// One ray of the ray-parity test of a point against an outline. Ray k runs
// from the point at (k - 1) degrees turned clockwise from +y; the line through
// the point perpendicular to it splits the ray's line into two halves, and the
// crossings of the outline's edges are counted per half. Both counts even:
// outside; both odd: inside; otherwise the next ray has to decide.
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/geometry/un_c_gklijnvg.h"

class Tstraal {
 public:
  static constexpr int AantalStralen = 180;

  Tstraal(int k, double xp, double yp, double DMIN);

  // The ray's line with its direction flag.
  const Tgklijnvg& lijn() const { return flijn; }

  // 1 or 2 for the end of the edge p1-p2 that lies within DMIN of the point
  // (the first end first), 0 for neither.
  int EindBijPunt(const Tgkcoord& p1, const Tgkcoord& p2) const;

  // Takes the point S where the ray's line meets the line of edge p1-p2.
  // True when S lies on the edge within DMIN of the point: the point lies on
  // the edge. Otherwise a crossing inside the edge's box is counted on its
  // half of the ray, if it counts.
  bool OpRand(double xs, double ys, const Tgkcoord& p1, const Tgkcoord& p2);

  // 0 outside, 1 inside, -1 undecided.
  int Uitslag() const;

  // The answer of the first of the rays 1 to 180 that decides, each ray
  // handed to test; -1 when none does.
  template <class Test>
  static int EersteBeslissing(double xp, double yp, double DMIN, Test test) {
    for (int k = 1; k <= AantalStralen; ++k) {
      Tstraal straal(k, xp, yp, DMIN);
      const int uitslag = test(straal);
      if (uitslag != -1) return uitslag;
    }
    return -1;
  }

 private:
  bool TeltMee(double xs, double ys, const Tgkcoord& p1, const Tgkcoord& p2) const;
  bool AanRichtingszijde(const Tgkcoord& p) const;

  double fxp;
  double fyp;
  double fdmin;
  Tgklijnvg flijn;
  Tgklijnvg floodlijn;
  int fvoor = 0;
  int fachter = 0;
};
