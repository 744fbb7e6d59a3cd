#pragma once
#include "industrial/model/tables/objectrecords.h"
#include "industrial/model/tables/tabellen.h"

// Air absorption of the current path (its length in space, wpi.dwerk) into
// indus_mod::ovd.dlucht.
void ovluch();

// Air absorption in dB per band of a path r metres long, with the
// coefficients alu in dB per metre: the product in double precision.
industrie::Spectrum9 luchtdemping_pad(const industrie::Reeks<double, 1, 9>& alu, float r);
