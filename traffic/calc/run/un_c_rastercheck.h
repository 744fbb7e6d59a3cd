#pragma once
// Which grid points are computed: those within the grid's distance of a
// participating driving line, and on none. A point counts as on a driving
// line when the direction from it to a point of the line that the trace may
// find has no meaning: a vertex, or a crossing with a segment's line where
// the trace takes one (within 0.01 m of the segment's extent in x and in y),
// lies within 0.01 m of it in x and in y, as the angle routine refuses.
class Tgkmodel;

// The point lies on a participating driving line.
bool PuntOpRijlijn(const Tgkmodel& model, double X1, double Y1);

// afstand 0 or less: every point that lies on no driving line, provided the
// model has a participating one.
bool RasterpuntNabijRijlijn(const Tgkmodel& model, double X1, double Y1, float afstand);
