#pragma once
// Area bookkeeping of one point of a sector source's ground list: which area
// edge it is and whether the path enters or leaves the area there, seen from
// the source.
struct Tgebied {
  int NUMMER = -1;   // area index; -1 when the point is no area edge
  int Tiepe = 0;     // the point's kind
  bool LOC = false;  // true: the path enters the area here
  bool BEW = false;  // handled
  float AFST = 0;    // the point's distance from the receiver
};
