#pragma once
// Line (A, B, C) of the directed segment P1->P2 in the standard form, and its
// side flag DIF: the sign that Trekenhulp::DLL has for points right of
// P1->P2, 0 when the segment is too short to settle it. Tolerance 0.02.
void lvg_idif_r(double X1, double Y1, double X2, double Y2, double& A, int& B, double& C, int& DIF);
