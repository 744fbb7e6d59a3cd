#pragma once
// IWK: the first district that holds P (inside, on an edge or on a corner),
// 0 when none; IMEER 1 when another district holds it too.
void pt_wk(double XP, double YP, int& IWK, int& IMEER);
