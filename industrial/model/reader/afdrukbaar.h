#pragma once
// The fixed-column fields of the result files that a read or derived value
// must fit: a value too wide for its field would print as asterisks.
#include "platform/opmaak.h"

namespace industrie {

using platform::Fveld;

// A node's or grid point's x and y in ".rst" and ".rai"; a node's heights
// there, and a grid point's height in ".rst"; a receiver's height above its
// ground and its ground height in ".WNH".
inline constexpr Fveld kVeldXY{10, 2};
inline constexpr Fveld kVeldHoogte{8, 2};
inline constexpr Fveld kVeldHoogteRasterpunt = kVeldHoogte;
inline constexpr Fveld kVeldWaarneemhoogte{5, 2};
inline constexpr Fveld kVeldMaaiveldWaarneempunt{6, 2};

// The fields of the listing's input echo that print a value as it was read:
// the height of a source (and of a mobile source's parts), of a screen in a
// variant, a grid's steps and height, a tank's diameter, the spectra and
// maximum of vegetation strips and terrains, a district's house attenuation
// and the air absorption.
inline constexpr Fveld kVeldEchoBronhoogte{6, 2};
inline constexpr Fveld kVeldEchoSchermhoogte{6, 2};
inline constexpr Fveld kVeldEchoRasterstap{6, 1};
inline constexpr Fveld kVeldEchoRasterhoogte{7, 2};
inline constexpr Fveld kVeldEchoDiameter{6, 2};
inline constexpr Fveld kVeldEchoDemping{8, 4};
inline constexpr Fveld kVeldEchoMaxDemping{7, 2};
inline constexpr Fveld kVeldEchoHuisdemping{10, 2};
inline constexpr Fveld kVeldEchoLuchtdemping{8, 5};

// The value is finite and prints in the field as the writers print it: its
// exact binary value rounded to the decimals.
inline bool Afdrukbaar(double waarde, Fveld veld) {
  return platform::PastInFVeld(waarde, veld);
}

// Message 2853 (type 1) with the line number: a value of the record would
// print as asterisks in its field. Always false.
bool MeldNietAfdrukbaar();

// The value prints in the field; otherwise message 2853.
inline bool AfdrukbaarOfMeld(double waarde, Fveld veld) { return Afdrukbaar(waarde, veld) || MeldNietAfdrukbaar(); }

// Values w[van..tot] print in the field; otherwise message 2853, once.
template <class Waarden>
bool AfdrukbaarOfMeld(const Waarden& w, int van, int tot, Fveld veld) {
  for (int k = van; k <= tot; ++k)
    if (!Afdrukbaar(w[k], veld)) return MeldNietAfdrukbaar();
  return true;
}

}  // namespace industrie
