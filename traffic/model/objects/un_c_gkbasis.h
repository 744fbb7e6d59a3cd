#pragma once
// Root of every geometric model object: its points in input order and the
// line equation of each segment (entry i joins points i and i+1).
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/geometry/un_c_gklijnvg.h"
#include "traffic/model/core/un_c_mijnobjectarray.h"

class TGKbasis {
 public:
  bool doetmee = true;  // takes part in the calculation
  int Zonn_Id = 0;      // identifier from the input
  TmijnObjectArray<Tgkcoord> coordlist;
  TmijnObjectArray<Tgklijnvg> lijnvglist;
  int cluster_r = 0;  // reflecting cluster
  int cluster_a = 0;  // screening cluster

  TGKbasis();
  TGKbasis(const TGKbasis&) = delete;
  TGKbasis& operator=(const TGKbasis&) = delete;
  virtual ~TGKbasis() = default;

  // Operations every geometric kind fills in; the root has none and a call
  // that reaches it is a program fault.
  virtual void bbox(double& xmin, double& xmax, double& ymin, double& ymax) const;
  virtual void berekenboundingbox();
  virtual bool BinnenBoundingBox(double x, double y, double marge) const;

  // Box of segment igv (points igv and igv+1).
  void bbox_2kp(int igv, double& xmin, double& xmax, double& ymin, double& ymax) const;
  // Lowest point height; 1e32 without points.
  double MinZ() const;

  // Short forms for point i and line equation i.
  Tgkcoord& crd(int i) const { return *coordlist[i]; }
  Tgklijnvg& lvg(int i) const { return *lijnvglist[i]; }
  int AantalPunten() const { return coordlist.aantal(); }
  // Appends a point and returns its index.
  int VoegPuntToe(double x, double y, float z, float m);
};
