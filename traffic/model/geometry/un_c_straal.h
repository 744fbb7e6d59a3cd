#pragma once
// Where a point lies against an outline given as edges. A point within DMIN
// of a vertex lies at that vertex, one within DMIN of an edge (a distance in
// the plane, whatever the edge's direction) on that edge; only a point clear
// of the outline goes to the rays. Ray k runs from the point at (k - 1)
// degrees turned clockwise from +y; the line through the point
// perpendicular to it splits the ray's line into two halves, and the
// crossings of the outline's edges are counted per half. Both counts even:
// outside; both odd: inside; otherwise the next ray has to decide (an outline
// that does not close).
#include "traffic/model/geometry/un_c_gkcoord.h"

// One edge: its two ends, the number reported for a point on it and those
// reported for a point at its first or at its second end.
struct Tstraalrand {
  const Tgkcoord* p1;
  const Tgkcoord* p2;
  int nr;
  int nrBegin;
  int nrEind;
};

// PT_LOC: 0 outside, 1 inside, 2 on an edge, 3 at a vertex (KPP that
// vertex), -1 when no ray decides; NLL the number the edge gives for it.
struct Tstraalligging {
  int PT_LOC = -1;
  const Tgkcoord* KPP = nullptr;
  int NLL = 0;
};

class Tstraal {
 public:
  static constexpr int AantalStralen = 180;

  Tstraal(int k, double xp, double yp);

  // Counts the crossing of edge p1-p2 with the ray's line on its half. The
  // edge crosses when one end lies strictly to the ray's right and the other
  // does not (an end on the line goes with the left), so that an outline
  // through a vertex on the line crosses it once or not at all, whichever way
  // the outline was drawn.
  void Tel(const Tgkcoord& p1, const Tgkcoord& p2);

  // 0 outside, 1 inside, -1 undecided.
  int Uitslag() const;

  // The place of (xp, yp) against the `aantal` edges that rand(i) gives:
  // the first vertex within DMIN (edges in order, the first end first), else
  // the first edge within DMIN, else the first ray that decides.
  template <class Randen>
  static Tstraalligging Ligging(double xp, double yp, double DMIN, int aantal, Randen rand) {
    for (int i = 0; i < aantal; ++i) {
      const Tstraalrand r = rand(i);
      if (BijHoekpunt(xp, yp, *r.p1, DMIN)) return {3, r.p1, r.nrBegin};
      if (BijHoekpunt(xp, yp, *r.p2, DMIN)) return {3, r.p2, r.nrEind};
    }
    for (int i = 0; i < aantal; ++i) {
      const Tstraalrand r = rand(i);
      if (BijRand(xp, yp, *r.p1, *r.p2, DMIN)) return {2, nullptr, r.nr};
    }
    for (int k = 1; k <= AantalStralen; ++k) {
      Tstraal straal(k, xp, yp);
      for (int i = 0; i < aantal; ++i) {
        const Tstraalrand r = rand(i);
        straal.Tel(*r.p1, *r.p2);
      }
      if (const int uitslag = straal.Uitslag(); uitslag != -1) return {uitslag, nullptr, 0};
    }
    return {};
  }

  // The point lies within DMIN of the vertex.
  static bool BijHoekpunt(double xp, double yp, const Tgkcoord& hoek, double DMIN);
  // The foot of the perpendicular from the point lies on the edge p1-p2 and
  // at most DMIN from the point.
  static bool BijRand(double xp, double yp, const Tgkcoord& p1, const Tgkcoord& p2, double DMIN);

 private:
  // The distance of p from the ray's line, positive to the ray's right, and
  // its place along the ray from the point.
  double Zijde(const Tgkcoord& p) const;
  double Langs(const Tgkcoord& p) const;

  double fxp;
  double fyp;
  double fdx;  // the ray's direction
  double fdy;
  int fvoor = 0;
  int fachter = 0;
};
