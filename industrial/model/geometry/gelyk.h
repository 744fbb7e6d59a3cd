#pragma once
// 1 when the nodes K1 and K2 are one node or lie within 0.02 m of each other
// in x and in y, else 0.
int gelyk(int K1, int K2);
