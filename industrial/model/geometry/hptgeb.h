#pragma once
// Height H of the roof above P: of building IGEB (KIND other than 2; with a
// ridge, the roof face over P) or of built-up area IGEB (KIND 2). The plane
// goes through the three roof points nearest to P at distinct distances that
// are not on one line. IFLAG 1 when no face is found or no plane can be
// formed (H is then not written, and "FOUTEN.txt" gets a line for the
// latter), or when the face is too steep to give a height; else 0.
void hptgeb(int IGEB, double XP, double YP, float& H, int& IFLAG, int KIND);
