#pragma once
// A built-up area.
#include "traffic/model/objects/un_c_gkpolygoonmetreflectie.h"

class Tbebouwing : public TgkPolygoonMetReflectie {};
