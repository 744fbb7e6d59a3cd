#pragma once
// A geometric object whose place is its first point.
#include "traffic/model/objects/un_c_gkbasis.h"

class TgkPunt : public TGKbasis {
 public:
  void bbox(double& xmin, double& xmax, double& ymin, double& ymax) const override;
  void berekenboundingbox() override {}
  bool BinnenBoundingBox(double x, double y, double marge) const override;
};
