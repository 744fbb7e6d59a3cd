/*
 * Turns the acceleration points of a road model into one surcharge per road for a single receiver.
 * Points that take part are filtered by driving line and facade, converted by type and plan
 * distance, and merged by maximum, so several points on one road never add up. The level
 * calculation later reads the table for vehicle categories 2 and 3 in variants 2 and 4.
 */
#include "traffic/calc/emission/un_c_optrektoeslagen.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr int Wegrijlijn = 1;
constexpr double Gevelmarge = 0.01;
constexpr int VoorDeGevel = 1;

// Types 1 to 8: a surcharge falling from 2.4 dB at the point to 0 at 150 m,
// times the type's factor.
constexpr std::array<float, 8> Factor = {0, 1, 1, 0.5f, 0.667f, 0.667f, 0.5f, 0.5f};
constexpr double Bereik = 150;
constexpr double Toeslag0 = 2.4;
constexpr double Afname = 0.016;  // dB per m
// Type 9: 1 dB at the point, 0 at 100 m.
constexpr int Type9 = 9;
constexpr double Bereik9 = 100;
constexpr double Toeslag9 = 1;
constexpr double Afname9 = 0.01;

float NietNegatief(double s) { return s > 0 ? static_cast<float>(s) : 0; }

}  // namespace

float Optrektoeslag(int tiepe, float afstand) {
  if (tiepe >= 1 && tiepe <= static_cast<int>(Factor.size())) {
    if (afstand > Bereik) return 0;
    // Type 4 at 50 m: (2.4 − 0.016·50)·0.5 = 0.8 dB.
    return NietNegatief((Toeslag0 - Afname * afstand) * Factor[static_cast<std::size_t>(tiepe - 1)]);
  }
  if (tiepe == Type9 && afstand <= Bereik9) return NietNegatief(Toeslag9 - Afname9 * afstand);
  return 0;
}

void BepaalOptrektoeslagen(const Tgkmodel& model, double x, double y, const Tgklijnvg* gevel,
                           Toptrektabel& T_OPTREK) {
  // The maximum below can only raise an entry, so values of an earlier receiver would otherwise
  // remain.
  T_OPTREK.Vul(0);
  for (const auto& opt : model.Optrektoeslagen) {
    // A negative line number must be skipped here, before it indexes the driving lines.
    if (!opt->doetmee || opt->nr_rln < 0) continue;
    const Trijlijn& rln = *model.rijlijnen[opt->nr_rln];
    if (rln.tiepe != Wegrijlijn) continue;
    const Tgkcoord& punt = opt->crd(0);
    if (gevel != nullptr && Trekenhulp::IRLSNP(punt.x, punt.y, *gevel, Gevelmarge) != VoorDeGevel) continue;
    const float afstand = static_cast<float>(Trekenhulp::afst(x, y, 0, punt.x, punt.y, 0));
    float& toeslag = T_OPTREK[rln.wegnr];
    toeslag = std::max(toeslag, Optrektoeslag(opt->tiepe, afstand));
  }
}
