#pragma once
// Direction angle ANG of P1->P2 in [0, 2*PI). Two points within EPS*sqrt(1/2)
// in x and y are reported (message 5001 with the caller's location code LOC)
// and the routine goes on: ANG is then PI/2, 3*PI/2, or left as it was when
// the y values are exactly equal.
void rhoek(int LOC, double X1, double Y1, double X2, double Y2, double& ANG, double PI,
           double EPS);
