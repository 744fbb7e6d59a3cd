#pragma once
// The level sums of one work item: [height index 0..10][band 0..10]
// [period 0..3][variant 0..4]. Bands 1 to 8 are 63 Hz to 8 kHz, band 9 the
// total; periods 1 to 3 day, evening and night; variants 1 to 4 "eo_ep",
// "io_ep", "eo_ip", "io_ip".
#include "traffic/model/un_reeks.h"

using TToniv = TReeks<TReeks<TReeks<TReeks<float, 0, 4>, 0, 3>, 0, 10>, 0, 10>;
