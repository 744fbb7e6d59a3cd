#pragma once
// The model frame.
#include "traffic/model/un_c_gkpolygoon.h"

class Tkader : public TgkPolygoon {};
