#pragma once
// ITER: the first factory terrain that holds P (inside, on an edge or on a
// corner), 0 when none; IMEER 1 when another terrain holds it too.
void pt_ter(double XP, double YP, int& ITER, int& IMEER);
