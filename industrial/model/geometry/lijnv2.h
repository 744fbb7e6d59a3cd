#pragma once
// Line through (X, Y) at direction angle ANG in the direction form
// y = A*x + C (B = -1), or the vertical x = X (A = 1, B = 0, C = -X) when ANG
// lies within EPS of a vertical direction. A slope below EPS becomes 0.
void lijnv2(double ANG, double X, double Y, double& A, int& B, double& C, double PI, double EPS);
