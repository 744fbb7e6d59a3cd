#pragma once
// Mirror image (XM, YM) of P in the line (A, B, C). When the perpendicular
// through P does not meet the line (a degenerate line) message 5002 is
// reported and XM, YM are left as they were.
void spiegb(double A, int B, double C, double XP, double YP, double& XM, double& YM, double EPS);
