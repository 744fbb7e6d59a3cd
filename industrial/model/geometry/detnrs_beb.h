#pragma once
// The corner points of built-up area IBEB: the first nodes of the N segments
// of its outline, with their heights. With exactly three segments a fourth
// point is added halfway between the first and the third. Fewer than three
// segments is message 2613 and no points (IOK 0); otherwise IOK 1. X, Y, Z
// are sized to at least 4 points.
#include <vector>

void detnrs_beb(int IBEB, int N, std::vector<double>& X, std::vector<double>& Y,
                std::vector<float>& Z, int& IOK);
