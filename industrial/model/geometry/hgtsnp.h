#pragma once
// Height ZS at (XS, YS) along the segment P1-P2, by the horizontal distance
// from P1 (not projected onto the segment, so it extrapolates). A segment no
// longer than EPS, or with end heights equal within EPS, gives the mean.
void hgtsnp(double X1, double Y1, float Z1, double X2, double Y2, float Z2, double XS, double YS,
            float& ZS, double EPS);
