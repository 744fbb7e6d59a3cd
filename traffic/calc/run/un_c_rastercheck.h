#pragma once
// Which grid points are computed: those within the grid's distance of a
// participating driving line, and on none.
class Tgkmodel;

// afstand 0 or less: every point that lies on no driving line, provided the
// model has a participating one.
bool RasterpuntNabijRijlijn(const Tgkmodel& model, double X1, double Y1, float afstand);
