#pragma once
// Ground height at a grid point, interpolated between the nearest
// ground-line crossings before and beyond the point on the straight line
// from the grid's origin. Reads the model only; safe on any worker.
class Tgkmodel;
class Traster;

void rastht(const Tgkmodel& model, const Traster& raster, float& uitkomst, double x, double y);
