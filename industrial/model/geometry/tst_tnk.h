#pragma once
// ITNK: the last active tank whose centre node lies horizontally closer to P
// than half its diameter and whose top (the centre node's z) is above ZP;
// 0 when none.
void tst_tnk(double XP, double YP, float ZP, int& ITNK);
