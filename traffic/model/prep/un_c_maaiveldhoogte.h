#pragma once
// The ground height at a receiver, interpolated between the nearest ground
// lines on either side of it, or between the nearest driving lines when the
// ground lines give nothing.
class Tgkmodel;
class TgkBasisLijst;

class Tmaaiveldhoogte {
 public:
  Tmaaiveldhoogte() = delete;

  // Ground height at receiver index of the model; 0, with a message, when
  // neither the ground lines nor the driving lines give one.
  static float MaaiveldhoogteWaarneempunt(const Tgkmodel& model, int index);

 private:
  // The height that the participating lines of the list give at (x, y);
  // false when they give none.
  static bool HoogteUitLijnen(const TgkBasisLijst& lijnen, double x, double y, float& hoogte);
};
