#pragma once
// A building: four corners (points 0 to 3) and, when present, the two ends
// of the ridge (points 4 and 5).
#include "traffic/model/objects/un_c_gkpolygoon.h"
#include "traffic/model/core/un_reeks.h"

class Tgebouw : public TgkPolygoon {
 public:
  TReeks<bool, 1, 4> l_nok{};  // the ridge meets side j
  TReeks<int, 1, 4> n_nok{};   // 4 or 5: the nearer ridge point; 0 not met
  TReeks<int, 1, 4> spect{};   // reflection spectrum number per side
  bool kpl_z = false;
  int keten = 0;  // group of touching buildings

  // Building test; its vertex-near results are reported as 3.
  void PuntInPolygoon(double XP, double YP, int& PT_LOC, const Tgkcoord*& KPP, int& NLL,
                      double DMIN) const override;
  // Outline check: clockwise corners, side lines, ridge. Reports what it
  // finds as input errors.
  void DIF_GB();
  bool heeftnoklijn() const { return AantalPunten() > 4; }
  // The foot of the perpendicular from (x, y) on side zijde lies on that
  // side and at most marge from the point.
  bool PuntBijZijde(double x, double y, int zijde, double marge) const;
  // (x, y) lies in the box of side zijde (corner zijde to the next corner),
  // widened by 0.01 m.
  bool InVakZijde(double x, double y, int zijde) const;

 protected:
  int EindpuntZijde(int zijde) const override;

 private:
  // The building test reads the line equations of the sides: asked before
  // the outline check made them, it would read past the list.
  void EisLijnvergelijkingen() const;
  int ControleerVorm();
  void OmkerenHoekpunten();
  // The building test itself: 0 to 5, 4 and 5 for points near a corner.
  int GebouwTest(double XP, double YP, const Tgkcoord*& KPP, int& NLL, double DMIN) const;
  // Its three steps, each 0 when it does not decide: near a corner, near
  // the walls, and the ray test over the chain of the four walls.
  int HoekTest(double XP, double YP, int& NLL, double DMIN) const;
  int GevelTest(double XP, double YP, int& NLL, double DMIN) const;
  int KetenTest(double XP, double YP, const Tgkcoord*& KPP, int& NLL) const;
  bool ZijdenKruisen(int j1, int j2) const;
  bool HoekenVallenSamen() const;
  void MaakZijdeLijnen();
  void ControleerNok();
};
