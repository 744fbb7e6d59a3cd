#pragma once
// A facade side or segment as the path search and the directivity see it:
// its line with side flag and its two end nodes, for a building side, a
// built-up-area facade segment or a district facade segment.
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

// Kinds of facade object of a point or a source.
inline constexpr int kGevelsoortGebouw = 1;
inline constexpr int kGevelsoortBebouwing = 2;
inline constexpr int kGevelsoortWijk = 3;

struct Gevellijn {
  industrie::Lijnvg lijn;
  int n1 = 0;
  int n2 = 0;
};

inline bool IsGevelsoort(int soort) { return soort >= kGevelsoortGebouw && soort <= kGevelsoortWijk; }

// Side `zijde` of building `obj` (kind 1), or facade segment `zijde` of the
// built-up areas (kind 2) or the districts (kind 3).
inline Gevellijn GevelVan(int soort, int obj, int zijde) {
  if (soort == kGevelsoortGebouw) {
    const auto& g = gkn_wri_mod::geb[obj];
    return {g.zlvg[zijde], g.knp[zijde], g.knp[industrie::VolgendeHoek(zijde)]};
  }
  const industrie::Lijnstuk& s = soort == kGevelsoortBebouwing
                                     ? static_cast<const industrie::Lijnstuk&>(dynar_mod::beb[zijde])
                                     : static_cast<const industrie::Lijnstuk&>(dynar_mod::wyk[zijde]);
  return {s, s.knp[1], s.knp[2]};
}

// The side of the line on which (x, y) lies: 1 or -1 beyond 0.02 m, else 0.
inline int KantVan(double x, double y, const industrie::Lijnvg& l) {
  return Trekenhulp::IVGLG(Trekenhulp::DLL(x, y, l.a, l.b, l.c, ind_eps), 0.0, ind_eps);
}
