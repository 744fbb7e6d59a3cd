#pragma once
// Which grid points are computed: those within the grid's distance of a
// participating driving line, and on none. A point counts as on a driving
// line when it lies within 0.01 m of one of its segments, its foot on the
// segment; the direction from such a point to the line has no meaning.
class Tgkmodel;

// The point lies on a participating driving line.
bool PuntOpRijlijn(const Tgkmodel& model, double X1, double Y1);

// afstand 0 or less: every point that lies on no driving line, provided the
// model has a participating one.
bool RasterpuntNabijRijlijn(const Tgkmodel& model, double X1, double Y1, float afstand);
