#pragma once
// A ridge line.
#include "traffic/model/un_c_gkbasis.h"

class Tnoklijn : public TGKbasis {};
