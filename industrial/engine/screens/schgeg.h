#pragma once
// The diffraction figures of the crossings 1..n of the list: top, its height
// above the bent ray, the path differences over it and around both ends of
// the obstacle, the widths on both sides and the correction of a screen type.
#include "industrial/engine/screens/horom.h"
#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/tables/indus_mod.h"

void schgeg(int ipad, int n, indus_mod::Schermlijst& snp);

// The detour fields of s from the detours o on a path of plan length lengte.
void zet_omweg(indus_mod::Schermdata& s, const Omweg& o, float lengte);
