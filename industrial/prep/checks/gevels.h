#pragma once
// The facades that sources and receivers are tied to, walked in the fixed
// order of the checks: the sides of every active building (kind 1), the
// active facade segments of every built-up area in list order (kind 2), the
// active facade segments of every district in table order (kind 3).
#include <functional>
#include <optional>
#include <vector>

#include "industrial/model/geometry/doos.h"
#include "industrial/model/tables/objectrecords.h"
#include "industrial/prep/prepare/buren.h"

inline constexpr int kGevelGebouw = 1;
inline constexpr int kGevelBebouwing = 2;
inline constexpr int kGevelWijk = 3;

// A source of wall type `type` (0, 2 or 5) tied to a facade of kind
// `gevelsoort`, or a facade point (kind 0) tied to one, stands on a district
// facade and radiates or listens outward: no house attenuation holds there.
inline bool BronOpWijkgevel(int type, int gevelsoort) {
  return (type == 0 || type == 2 || type == 5) && gevelsoort == kGevelWijk;
}
inline bool PuntOpWijkgevel(int puntsoort, int gevelsoort) { return puntsoort == 0 && gevelsoort == kGevelWijk; }

struct Gevel {
  int soort = 0;   // kGevelGebouw, kGevelBebouwing, kGevelWijk
  int object = 0;  // building, built-up area or district
  int zijde = 0;   // building side 1..4, or the segment number
  int k1 = 0, k2 = 0;
  industrie::Lijnvg lijn;
  // A building side the ridge crosses: the crossing S and the ridge end
  // nearer to it.
  bool nok = false;
  double sx = 0.0, sy = 0.0;
  int knok = 0;
  Doos doos = {};  // holds the facade: its building's corners, or its own ends
};

// The facades in that order, gathered once for a check that walks them for
// many points while the model stays put.
std::vector<Gevel> AlleGevels();

// The value at foot F along the facade: between its end nodes or, on a side
// the ridge crosses, between the corner of F's half and the ridge end; the
// node value is `waarde` (height value or ground level).
float GevelWaarde(const Gevel& g, double xf, double yf, const std::function<float(int)>& waarde);

// The foot of the perpendicular from P on the facade's line.
void GevelVoet(const Gevel& g, double xp, double yp, double& xf, double& yf);

// The corner (C1, or else C2) at which P stands: its foot F within 0.02 of
// the corner and P within `grens` of it; 0 for none.
int GevelHoek(const Gevel& g, double xp, double yp, double xf, double yf, float grens);

// The foot lies within the facade's extent and P less than `grens` from its
// line; D the distance.
bool GevelBereik(const Gevel& g, double xp, double yp, double xf, double yf, float grens, double& D);

// How far outside a facade's box GevelHoek and GevelBereik with this
// `grens` can find it, with the slack of a box test.
double GevelReikwijdte(float grens);
// P lies further than that outside the facade's box.
bool GevelBuitenBereik(const Gevel& g, double xp, double yp, float grens);

// The facades of the model with a search for those near a point, for a check
// that looks for the facades of many points while the model stays put. They
// are gathered at the first question, as a walk over them would.
class Gevelzoeker {
 public:
  // Finds every facade that GevelHoek or GevelBereik can find with a reach
  // of at most `grens`.
  explicit Gevelzoeker(float grens) : grens_(grens) {}
  bool Leeg();
  // The facades whose box lies within that reach of P, in the order of the
  // walk; valid until the next call.
  const std::vector<const Gevel*>& Nabij(double x, double y);

 private:
  void Verzamel();
  float grens_;
  std::vector<Gevel> gevels_;
  std::optional<Buren> buren_;
  std::vector<int> kandidaten_;
  std::vector<const Gevel*> nabij_;
};
