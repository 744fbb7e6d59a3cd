#pragma once
// How much a source radiates along a path: the directivity of a radiating
// facade and of a radiating roof, whether the path leaves a sub-source inside
// its sector, and the reflection factor of a tank. The path's target is the
// point for the direct path (path 1) and the reflection point otherwise.

// Directivity index R (dB) of the current source's facade for path i and a
// sub-source facing `rich` degrees.
void dlbrcn(int i, float& R, double rich);
// Directivity index R (dB) of the current source's roof for path i; false,
// with the message given, when the roof gives no angle.
bool dlpldk(int i, float& R);
// The angle a (degrees) between the roof normal and the way to the target;
// false, with message 2831, 2222 or 2613 given, when it cannot be formed.
bool dlpld1(int i, double& a);
// ok 1 when the target of path i lies in the sector of `hoek` degrees around
// `rich`, else 0.
void deelbr(int i, int& ok, double rich, double hoek);
// Reflection factor x of tank itank between the current source and point.
void tank_r(int itank, float& x);

// Directivity of a facade seen at G degrees beside it, and of a roof seen at
// a degrees from its normal.
float GevelRichting(double G);
float DakRichting(double a);
