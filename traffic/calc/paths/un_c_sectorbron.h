#pragma once
// A sector source: where a sound path meets a driving line, with the ground
// data of its path.
#include <algorithm>

#include "traffic/calc/paths/un_c_bodeminfo.h"
#include "traffic/model/core/un_c_mijnobjectarray.h"

class Tsectorbron {
 public:
  bool doetmee = true;
  double X = 0;
  double Y = 0;
  float Z = 0;      // height of the source point
  float HMB = 0;    // mean ground height in the source zone
  float HMW = 0;    // mean ground height in the receiver zone
  float D = 0;      // plan distance to the receiver along the path
  float DS = 0;     // slant distance to the receiver
  float B_ABS = 0;  // ground factor at the source
  float BB = 0;     // ground factors of the source, middle and receiver zone
  float BM = 0;
  float BW = 0;
  double HK = 0;    // angle between path and driving line, degrees
  int NS = 0;       // path leg on which the source lies
  int RLN = 0;      // driving line, from 0
  int RLNigv = 0;
  int NR_W = 0;
  int NR_G = 0;     // absorption area holding the source, -1 none
  bool meerGebieden = false;  // the driving line's point lies in more than one area
  int SCH = 0;
  double hardlengte = 0;  // hard strip beside a road source, m
  TmijnObjectArray<Tbodeminfo> bodeminfos;
  double PHI = 0;   // angle of view, degrees; 0 = the sector width
};

// The heights of the path from a sector source to the receiver: the
// receiver at zw, the source at zb, and the source and the receiver above
// the mean ground of their zones (hs, hr; not below 0).
struct TPadhoogten {
  float zw;
  float zb;
  float hs;
  float hr;
};

// The heights for sector source bron at hbb above its source point and the
// receiver at height zw.
inline TPadhoogten Padhoogten(const Tsectorbron& bron, float hbb, float zw) {
  const float zb = bron.Z + hbb;
  return {zw, zb, std::max(0.0F, zb - bron.HMB), std::max(0.0F, zw - bron.HMW)};
}
