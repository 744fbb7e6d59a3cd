#pragma once
// The roof face of building IGEB (with a ridge) over P: four points X, Y, Z
// (corner, ridge end, ridge end, corner), the ridge ends moved onto the lines
// of the gable sides. IOK: 0 no face (P is on neither face's side of the
// ridge, or the building has no two gable sides), 1 P lies on the face's
// side of the ridge, 2 on the ridge line, 3 on one of the four points.
#include <vector>

void detnrs(int IGEB, double XP, double YP, std::vector<double>& X, std::vector<double>& Y,
            std::vector<float>& Z, int& IOK);
