#pragma once
// A chain of segments with a cached bounding box.
#include "traffic/model/objects/un_c_gkbasis.h"

class Tgkpolylijn : public TGKbasis {
 public:
  double fxmin = 0;
  double fxmax = 0;
  double fymin = 0;
  double fymax = 0;

  void bbox(double& xmin, double& xmax, double& ymin, double& ymax) const override;
  void berekenboundingbox() override;
  bool BinnenBoundingBox(double x, double y, double marge) const override;

  // The box of the segment (x1, y1)-(x2, y2) touches the cached box.
  bool BoundingBoxenOverlappen(double x1, double y1, double x2, double y2) const;
  void OmkerenCoordlist();
  // Removes points that lie within 0.011 m of the point before them; true
  // when any point went.
  bool Ontdubbelen();
  void MaakLijnVergelijkingen();
  void MaaklijnVergelijkingenEnOntdubbelen();
};
