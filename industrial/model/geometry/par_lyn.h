#pragma once
// CP, the constant of the line parallel to (A, B, C) whose points lie at the
// signed distance -D from it (in the sense of Trekenhulp::DLL).
void par_lyn(double A, int B, double C, float D, double& CP);
