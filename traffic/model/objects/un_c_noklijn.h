#pragma once
// A ridge line.
#include "traffic/model/objects/un_c_gkbasis.h"

class Tnoklijn : public TGKbasis {};
