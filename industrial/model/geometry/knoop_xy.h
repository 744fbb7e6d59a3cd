#pragma once
// Node coordinates in metres: the node table holds whole centimetres, and
// every geometric routine works on them times 0.01.
#include "industrial/model/tables/gkn_wri_mod.h"

inline double knoop_x(int k) { return gkn_wri_mod::cord[k].ix * 0.01; }
inline double knoop_y(int k) { return gkn_wri_mod::cord[k].iy * 0.01; }
inline float knoop_z(int k) { return gkn_wri_mod::cord[k].z; }
