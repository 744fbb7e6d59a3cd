#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "traffic/model/geometry/un_c_omhullende.h"

namespace {

struct XY {
  double x;
  double y;
};

void Vul(TmijnObjectArray<Tgkcoord>& lijn, const std::vector<XY>& punten) {
  for (const XY& p : punten) lijn.Nieuw(std::make_unique<Tgkcoord>(p.x, p.y, 7.0F, 3.0F));
}

std::vector<XY> Punten(const TmijnObjectArray<Tgkcoord>& lijst) {
  std::vector<XY> uit;
  for (int i = 0; i < lijst.aantal(); ++i) uit.push_back({lijst[i]->x, lijst[i]->y});
  return uit;
}

void VerwachtPunten(const TmijnObjectArray<Tgkcoord>& lijst, const std::vector<XY>& verwacht) {
  const std::vector<XY> echt = Punten(lijst);
  ASSERT_EQ(echt.size(), verwacht.size());
  std::size_t i = 0;
  for (const XY& v : verwacht) {
    EXPECT_NEAR(echt[i].x, v.x, 1e-9) << "punt " << i;
    EXPECT_NEAR(echt[i].y, v.y, 1e-9) << "punt " << i;
    ++i;
  }
}

struct Geval {
  const char* naam;
  std::vector<XY> lijn;
  double afstand;
  std::vector<XY> omhullende;
};

// Outlines worked out by hand: the right-hand offset forward, the left-hand
// offset backward, the first point again.
TEST(Omhullende, OutlinesOfTypicalLines) {
  // Length of the second segment of the slightly bent line.
  const double L = std::sqrt(100.0025);
  const std::vector<Geval> gevallen = {
      // A rectangle 2a wide and as long as the line, no end caps.
      {"recht", {{0, 0}, {10, 0}}, 1, {{0, -1}, {10, -1}, {10, 1}, {0, 1}, {0, -1}}},
      // Right-angle bend to the left: a mitre at a*sqrt(2) from the bend on
      // the outer (right) side, the crossing of the offset lines inside.
      {"haaks",
       {{0, 0}, {10, 0}, {10, 10}},
       1,
       {{0, -1}, {11, -1}, {11, 10}, {9, 10}, {9, 1}, {0, 1}, {0, -1}}},
      // Three points on one line: the offset middle point on each side.
      {"gestrekt",
       {{0, 0}, {5, 0}, {10, 0}},
       2,
       {{0, -2}, {5, -2}, {10, -2}, {10, 2}, {5, 2}, {0, 2}, {0, -2}}},
      // A 180 degree turn: the offset lines run parallel, no corner point.
      {"omkeer",
       {{0, 0}, {10, 0}, {5, 0}},
       1,
       {{0, -1}, {5, 1}, {5, -1}, {0, 1}, {0, -1}}},
      // A slight bend: the ends of the offset segments lie closer than
      // 0.1 m, the corner is cut at the end of the first offset segment.
      {"afgesneden",
       {{0, 0}, {10, 0}, {20, 0.05}},
       1,
       {{0, -1}, {10, -1}, {20 + 0.05 / L, 0.05 - 10 / L}, {20 - 0.05 / L, 0.05 + 10 / L}, {10, 1},
        {0, 1}, {0, -1}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TmijnObjectArray<Tgkcoord> lijn;
    Vul(lijn, g.lijn);
    TmijnObjectArray<Tgkcoord> omhullende;
    Tomhullende::MaakOmhullende(lijn, omhullende, g.afstand);
    VerwachtPunten(omhullende, g.omhullende);
  }
}

TEST(Omhullende, PointsCarryNoHeight) {
  TmijnObjectArray<Tgkcoord> lijn;
  Vul(lijn, {{0, 0}, {10, 0}});
  TmijnObjectArray<Tgkcoord> omhullende;
  Tomhullende::MaakOmhullende(lijn, omhullende, 1);
  for (int i = 0; i < omhullende.aantal(); ++i) {
    EXPECT_EQ(omhullende[i]->z, 0.0F);
    EXPECT_EQ(omhullende[i]->m, 0.0F);
  }
}

TEST(Omhullende, ShortSegmentsArePassedOver) {
  // A doubled point inside the line does not cost the corner next to it.
  TmijnObjectArray<Tgkcoord> lijn;
  Vul(lijn, {{0, 0}, {10, 0}, {10.00005, 0}, {10, 10}});
  TmijnObjectArray<Tgkcoord> omhullende;
  Tomhullende::MaakOmhullende(lijn, omhullende, 1);
  VerwachtPunten(omhullende, {{0, -1}, {11, -1}, {11, 10}, {9, 10}, {9, 1}, {0, 1}, {0, -1}});

  // A line that keeps no segment has no outline, and an outline made before
  // is emptied.
  TmijnObjectArray<Tgkcoord> punt;
  Vul(punt, {{5, 5}, {5.00005, 5.00005}});
  Tomhullende::MaakOmhullende(punt, omhullende, 1);
  EXPECT_EQ(omhullende.aantal(), 0);

  TmijnObjectArray<Tgkcoord> leeg;
  Tomhullende::MaakOmhullende(leeg, omhullende, 1);
  EXPECT_EQ(omhullende.aantal(), 0);
}

TEST(Omhullende, OffsetLineSkipsWhatItCannotShift) {
  // Left of the direction of travel for 1, right for -1.
  TmijnObjectArray<Tgkcoord> lijn;
  Vul(lijn, {{0, 0}, {0, 10}});
  TmijnObjectArray<Tgkcoord> uit;
  Tomhullende::MaakEvenwijdigeLijn(lijn, uit, 1, 2);
  VerwachtPunten(uit, {{-2, 0}, {-2, 10}});
  Tomhullende::MaakEvenwijdigeLijn(lijn, uit, -1, 2);
  VerwachtPunten(uit, {{2, 0}, {2, 10}});

  // A first segment too short to shift gives neither its start nor the
  // corner after it.
  TmijnObjectArray<Tgkcoord> kortBegin;
  Vul(kortBegin, {{0, 0}, {0.00005, 0}, {10, 0}});
  Tomhullende::MaakEvenwijdigeLijn(kortBegin, uit, 1, 1);
  VerwachtPunten(uit, {{10, 1}});

  TmijnObjectArray<Tgkcoord> een;
  Vul(een, {{0, 0}});
  Tomhullende::MaakEvenwijdigeLijn(een, uit, 1, 1);
  EXPECT_EQ(uit.aantal(), 0);
}

}  // namespace
