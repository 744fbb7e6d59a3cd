#include "traffic/model/prep/un_c_maaiveldhoogte.h"

#include <cmath>
#include <optional>

#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;

// A crossing of the line through the receiver with a segment: its distance
// from the receiver and its height.
struct Kruising {
  double c = 0;
  float z = 0;
};

struct Punt {
  double x = 0;
  double y = 0;
};

bool LijnTeltMee(const TGKbasis& lijn) { return lijn.doetmee && lijn.AantalPunten() >= 2; }

// Calls doe(line, segment) for every segment of the participating lines.
template <class Doe>
void VoorElkLijnstuk(const TgkBasisLijst& lijnen, Doe doe) {
  for (int i = 0; i < lijnen.Count(); ++i) {
    const TGKbasis& lijn = *lijnen.Basis(i);
    if (!LijnTeltMee(lijn)) continue;
    for (int k = 0; k + 1 < lijn.AantalPunten(); ++k) doe(lijn, k);
  }
}

// A point of a line that the search direction aims at: its distance from
// the receiver and the segment it lies on.
struct Doel {
  Punt p;
  double c = 0;
  const TGKbasis* lijn = nullptr;
  int k = 0;
};

// A later place replaces the one kept only when it is strictly nearer.
template <class T>
void Neem(std::optional<T>& plek, const T& nieuw) {
  if (!plek || nieuw.c < plek->c) plek = nieuw;
}

// The nearest foot of a perpendicular that falls within its segment, else
// the nearest segment midpoint; none when the lines have no segment.
std::optional<Doel> DichtstbijzijndPunt(const TgkBasisLijst& lijnen, double x, double y) {
  std::optional<Doel> voet;
  std::optional<Doel> midden;
  VoorElkLijnstuk(lijnen, [&](const TGKbasis& lijn, int k) {
    const Tgkcoord& p1 = lijn.crd(k);
    const Tgkcoord& p2 = lijn.crd(k + 1);
    Tgklijnvg loodlijn;
    Punt f{x, y};
    if (Trekenhulp::LOODL(lijn.lvg(k), x, y, loodlijn, f.x, f.y, Tolerantie) &&
        Trekenhulp::KNOTSS(f.x, f.y, p1.x, p1.y, p2.x, p2.y, Tolerantie)) {
      Neem(voet, Doel{f, Trekenhulp::PlanAfstand(x, y, f.x, f.y), &lijn, k});
    }
    const Punt m{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    Neem(midden, Doel{m, Trekenhulp::PlanAfstand(x, y, m.x, m.y), &lijn, k});
  });
  return voet ? voet : midden;
}

// The height of a segment at a point of it.
float HoogteOpLijnstuk(const TGKbasis& lijn, int k, double x, double y) {
  const Tgkcoord& p1 = lijn.crd(k);
  const Tgkcoord& p2 = lijn.crd(k + 1);
  float z = 0;
  Trekenhulp::HGTSNP(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, x, y, z, Tolerantie);
  return z;
}

// Side of a crossing against the line through the receiver across the
// search direction: 0 at the receiver, else 1 or -1.
int Kant(double xs, double ys, const Tgklijnvg& dwars) {
  const double d = Trekenhulp::DLL(xs, ys, dwars, Tolerantie);
  if (std::fabs(d) <= Tolerantie) return 0;
  return d > 0 ? 1 : -1;
}

// Between the nearest crossings on both sides; with both at the receiver
// itself, the height there.
float Interpoleer(const Kruising& achter, const Kruising& voor) {
  const double som = achter.c + voor.c;
  if (som <= 0) return achter.z;
  return static_cast<float>(achter.z + (static_cast<double>(voor.z) - achter.z) * achter.c / som);
}

}  // namespace

bool Tmaaiveldhoogte::HoogteUitLijnen(const TgkBasisLijst& lijnen, double x, double y,
                                      float& hoogte) {
  const std::optional<Doel> n = DichtstbijzijndPunt(lijnen, x, y);
  if (!n) return false;
  // A receiver on a line gives no direction to search in: it takes the
  // line's height where it stands.
  if (n->c <= Tolerantie) {
    hoogte = HoogteOpLijnstuk(*n->lijn, n->k, n->p.x, n->p.y);
    return true;
  }
  Tgklijnvg richting;
  Trekenhulp::lijnvg(x, y, n->p.x, n->p.y, richting.a, richting.b, richting.c, Tolerantie);
  Tgklijnvg dwars;
  double xv = x;
  double yv = y;
  Trekenhulp::LOODL(richting, x, y, dwars, xv, yv, Tolerantie);

  std::optional<Kruising> achter;
  std::optional<Kruising> voor;
  VoorElkLijnstuk(lijnen, [&](const TGKbasis& lijn, int k) {
    const Tgkcoord& p1 = lijn.crd(k);
    const Tgkcoord& p2 = lijn.crd(k + 1);
    double xs = 0;
    double ys = 0;
    if (!Trekenhulp::ISNPNT(richting, lijn.lvg(k), xs, ys, Tolerantie)) return;
    if (!Trekenhulp::KNOTSS(xs, ys, p1.x, p1.y, p2.x, p2.y, Tolerantie)) return;
    const Kruising kr{Trekenhulp::PlanAfstand(x, y, xs, ys), HoogteOpLijnstuk(lijn, k, xs, ys)};
    switch (Kant(xs, ys, dwars)) {
      case -1: Neem(achter, kr); break;
      case 1: Neem(voor, kr); break;
      default:
        achter = kr;
        voor = kr;
        break;
    }
  });
  if (achter && voor) {
    hoogte = Interpoleer(*achter, *voor);
  } else if (achter || voor) {
    hoogte = achter ? achter->z : voor->z;
  } else {
    return false;
  }
  return true;
}

float Tmaaiveldhoogte::MaaiveldhoogteWaarneempunt(const Tgkmodel& model, int index) {
  const Twaarneempunt& wnp = *model.Waarneempunten[index];
  const Tgkcoord& p = wnp.crd(0);
  float hoogte = 0;
  if (HoogteUitLijnen(model.Bodemlijnen, p.x, p.y, hoogte)) return hoogte;
  if (HoogteUitLijnen(model.rijlijnen, p.x, p.y, hoogte)) return hoogte;
  SchrijfFout("waarde van maaiveld niet kunnen bepalen", ft_invoer, o_WNP, wnp.Zonn_Id);
  return 0;
}
