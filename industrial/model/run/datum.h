#pragma once
// Sets the run date `idat` ("DD-MM-CCYY") and time `itim` ("HH:MM:SS UTC").
#include "platform/proces.h"

// From the local clock.
void datum();
// From the given moment.
void datum(const platform::DatumTijd& nu);
