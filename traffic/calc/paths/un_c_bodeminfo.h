#pragma once
// One ground stretch of a sector source's path, listed from the source
// towards the receiver: where it begins and its absorbing fraction.
struct Tbodeminfo {
  double afst = 0;  // distance from the receiver, m
  double abs = 0;   // ground factor
  int tiepe = 0;    // kind of the profile point that begins it
};
