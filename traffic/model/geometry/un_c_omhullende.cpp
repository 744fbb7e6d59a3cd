#include "traffic/model/geometry/un_c_omhullende.h"

#include <cmath>
#include <memory>

#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

// Shorter segments have no direction to offset along.
constexpr double KortsteLijnstuk = 0.0001;
// Corners of offset segments whose ends lie this close are not mitred: the
// end of the first offset segment serves.
constexpr double HoekMarge = 0.1;

struct Lijnstuk {
  double xa = 0;
  double ya = 0;
  double xb = 0;
  double yb = 0;
};

bool Verschuif(const TmijnObjectArray<Tgkcoord>& lijn, int i, int draairichting, double afstand,
               Lijnstuk& uit) {
  const Tgkcoord& a = *lijn[i];
  const Tgkcoord& b = *lijn[i + 1];
  return Trekenhulp::NieuwPuntOpAfstand(a.x, a.y, b.x, b.y, afstand, draairichting, uit.xa, uit.ya,
                                        uit.xb, uit.yb);
}

void VoegToe(TmijnObjectArray<Tgkcoord>& uit, double x, double y) {
  uit.Nieuw(std::make_unique<Tgkcoord>(x, y, 0.0F, 0.0F));
}

// The corner between offset segments i and i + 1; nothing when either
// segment has no offset or the offset lines run parallel.
void VoegHoekpuntToe(const TmijnObjectArray<Tgkcoord>& lijn, int i, int draairichting,
                     double afstand, TmijnObjectArray<Tgkcoord>& uit) {
  Lijnstuk eerste;
  Lijnstuk tweede;
  if (!Verschuif(lijn, i, draairichting, afstand, eerste) ||
      !Verschuif(lijn, i + 1, draairichting, afstand, tweede)) {
    return;
  }
  if (Trekenhulp::PlanAfstand(eerste.xb, eerste.yb, tweede.xa, tweede.ya) < HoekMarge) {
    VoegToe(uit, eerste.xb, eerste.yb);
    return;
  }
  double xs = 0;
  double ys = 0;
  if (Trekenhulp::SnijpuntXY(eerste.xa, eerste.ya, eerste.xb, eerste.yb, tweede.xa, tweede.ya,
                             tweede.xb, tweede.yb, xs, ys)) {
    VoegToe(uit, xs, ys);
  }
}

}  // namespace

void Tomhullende::MaakEvenwijdigeLijn(const TmijnObjectArray<Tgkcoord>& lijn,
                                      TmijnObjectArray<Tgkcoord>& uit, int draairichting,
                                      double afstand) {
  uit.EchtLegen();
  const int n = lijn.aantal();
  if (n < 2) return;
  Lijnstuk stuk;
  if (Verschuif(lijn, 0, draairichting, afstand, stuk)) {
    VoegToe(uit, stuk.xa, stuk.ya);
    if (n == 2) {
      VoegToe(uit, stuk.xb, stuk.yb);
      return;
    }
    VoegHoekpuntToe(lijn, 0, draairichting, afstand, uit);
  }
  if (n == 2) return;
  for (int i = 1; i < n - 2; ++i) VoegHoekpuntToe(lijn, i, draairichting, afstand, uit);
  if (Verschuif(lijn, n - 2, draairichting, afstand, stuk)) VoegToe(uit, stuk.xb, stuk.yb);
}

void Tomhullende::MaakOmhullende(const TmijnObjectArray<Tgkcoord>& lijn,
                                 TmijnObjectArray<Tgkcoord>& omhullende, double afstand) {
  omhullende.EchtLegen();
  // Without its too short segments the line offsets cleanly; with fewer than
  // two points left there is nothing to lay an outline around.
  TmijnObjectArray<Tgkcoord> schoon;
  for (int i = 0; i < lijn.aantal(); ++i) schoon.Nieuw(std::make_unique<Tgkcoord>(*lijn[i]));
  schoon.VerwijderHerhaald([](const Tgkcoord& vorige, const Tgkcoord& p) {
    return std::fabs(p.x - vorige.x) < KortsteLijnstuk && std::fabs(p.y - vorige.y) < KortsteLijnstuk;
  });
  if (schoon.aantal() < 2) return;

  constexpr int Rechts = -1;
  constexpr int Links = 1;
  MaakEvenwijdigeLijn(schoon, omhullende, Rechts, afstand);
  TmijnObjectArray<Tgkcoord> andereKant;
  MaakEvenwijdigeLijn(schoon, andereKant, Links, afstand);
  for (int i = andereKant.aantal() - 1; i >= 0; --i) {
    VoegToe(omhullende, andereKant[i]->x, andereKant[i]->y);
  }
  VoegToe(omhullende, omhullende[0]->x, omhullende[0]->y);
}
