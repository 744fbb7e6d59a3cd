#pragma once
// The model frame.
#include "traffic/model/objects/un_c_gkpolygoon.h"

class Tkader : public TgkPolygoon {};
