#pragma once
// A closed outline: signed area, clockwise ordering, closing and the
// point-in-polygon test by rays.
#include "traffic/model/objects/un_c_gkpolylijn.h"

class TgkPolygoon : public Tgkpolylijn {
 public:
  double foppervlakte = 0;  // signed area: positive for a clockwise outline

  double Oppervlakte() const { return foppervlakte; }

  void BerekenOppervlakte();
  void RechtsdraaiendMaken();
  void SluitPolyGoon();

  // PT_LOC: 0 outside, 1 inside, 2 on edge NLL, 3 at vertex NLL (KPP set
  // to it), -1 when no ray decides. The outline must be closed.
  virtual void PuntInPolygoon(double xp, double yp, int& PT_LOC, const Tgkcoord*& KPP, int& NLL,
                              double DMIN) const;
  // The point lies inside or on the outline and not above the object's
  // height there.
  bool PuntInPolygoon3D(double Xw, double Yw, double Zw) const;
  bool IsPuntInOfOngeveerOpPolygoon(double xp, double yp, double marge, int minimumafstand) const;

 protected:
  // Index of the point where side zijde ends.
  virtual int EindpuntZijde(int zijde) const;

 private:
  bool PuntBijRand(double xp, double yp, double marge) const;
};
