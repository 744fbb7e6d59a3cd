#pragma once
// Cross product (CX, CY, CZ) of (X1, Y1, Z1) and (X2, Y2, Z2); CX and CY in
// double, CZ in single precision. Returns 1 when the product is not (nearly)
// zero (its square at least 1e-5 as a single), else 0.
int uitprod(double X1, double Y1, float Z1, double X2, double Y2, float Z2, double& CX, double& CY,
            float& CZ);
