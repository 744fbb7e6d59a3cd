#pragma once
// Side test against the caller's line (A, B, C) with the construction of
// lvg_idif_r: the foot of the perpendicular from P2 onto the line through P1
// turned a tenth of PI clockwise from P1->P2, compared by its signed distance
// from (A, B, C) with REF: -1, 0 or 1.
int idif_r(double X1, double Y1, double X2, double Y2, double A, int B, double C, double PI,
           double REF, double EPS);

// The construction after the turned direction BETA is known: the foot of the
// perpendicular from P2 onto the line through P1 at BETA, compared by its
// signed distance from (A, B, C) with REF.
int idif_voet(double BETA, double X1, double Y1, double X2, double Y2, double A, int B, double C,
              double PI, double REF, double EPS);
