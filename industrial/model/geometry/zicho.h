#pragma once
// The angle HOEK at P0 between the directions to P1 and P2, in degrees 0 to
// 180; both directions through rhoek with the caller's location code.
void zicho(int LOC, double X0, double Y0, double X1, double Y1, double X2, double Y2, double PI,
           double& HOEK, double EPS);
