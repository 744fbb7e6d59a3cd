#pragma once
// Directions seen from a receiver (or its mirror image) and the sectors'
// claims on the driving lines: whether a half-line meets a segment, and the
// share of a sector's angle that a segment fills. The mini sectors and the
// sector-source search ask the same questions here, so that each piece of a
// driving line is counted by one sector. Directions are radians in [0, 2pi)
// unless said otherwise; differences are taken the short way round.
class Tgkcoord;

class Tkijkhoek {
 public:
  // The direction from V to (x, y), exact also within 0.01 m of V in x (no
  // snapping to the vertical); a point within 0.01 m of V in x and in y has
  // no direction and raises as Trekenhulp::Rhoek does.
  static double Richting(const Tgkcoord& V, double x, double y);
  // a, moved by a whole turn where that brings it within half a turn of ref.
  static double Ontwonden(double a, double ref);
  // t lies on the arc from a1 to a2 the short way round, ends included.
  static bool OpBoog(double t, double a1, double a2);
  // The half-line at hoek degrees (an even whole number) meets the segment
  // whose ends lie in the directions a1 and a2.
  static bool Raakt(double hoek, double a1, double a2);
  // The half-line from V at hoek degrees meets segment Q1-Q2, ends
  // included: decided by the sides of the ends, not by rounded directions,
  // so that an end exactly on a half-line is met in every quarter turn of
  // the model alike (the half-line's direction is exact under quarter turns).
  // A segment whose line runs through V goes by its ends' directions.
  static bool Raakt(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2);
  // Segment Q1-Q2 lies along the line of the half-line from V at hoek
  // degrees: both ends within `marge` (a distance) of it. Such a half-line
  // has no crossing with it, whichever way the model is turned.
  static bool Langs(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2, double marge);
  // The crossing (x, y) of the line of the half-line from V at hoek degrees
  // with the line of Q1-Q2, for a segment not along it; none (false) where
  // the two lines run exactly parallel.
  static bool Snijpunt(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2, double& x,
                       double& y);
  // The line through V with unit direction (ux, uy), both ways from V,
  // crosses segment Q1-Q2 at a point on the segment or within 0.01 m beyond
  // one of its ends, measured along the segment. A line that runs along the
  // segment (its distance from the segment's line changes by no more than
  // 0.01 m over the segment's length) has no crossing. Distances only, so
  // that the answer does not depend on how the model is turned and does not
  // change for a V that moves unless the line passes an end.
  static bool LijnKruist(const Tgkcoord& V, double ux, double uy, const Tgkcoord& Q1, const Tgkcoord& Q2);
  // The share, in degrees, of a sector's angle that the segment with end
  // directions a1, a2 fills where the half-line in direction q crosses it:
  // an end within 2 degrees of q (not exactly 1) bounds it, the road runs
  // on through the sector's far side (1 degree past q) where an end does
  // not; 0 when neither end does (the whole sector).
  static double Deel(double a1, double a2, double q);
  // The same for the segment Q1-Q2 that the half-line from V at hoek
  // degrees meets: an end lies within 2 degrees of it where the
  // neighbouring half-line on its side (hoek +- 2) does not meet the
  // segment, the one decision of Raakt, so that the end's share and the
  // neighbour's claim never overlap nor leave a gap.
  static double Deel(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2, double q);
};
