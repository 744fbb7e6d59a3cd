#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/traffic/punten_hulp.h"
#include "traffic/model/geometry/un_c_dataketen.h"
#include "traffic/model/geometry/un_c_initialisatieroutines.h"
#include "traffic/model/objects/un_c_bebouwing.h"
#include "traffic/model/objects/un_c_gkpolygoon.h"
#include "traffic/model/objects/un_c_gkpunt.h"
#include "traffic/model/objects/un_c_noklijn.h"

namespace {

using verkeerstest::MetPunten;
using verkeerstest::Punt;

// A polygon as the preparation leaves it: line equations and box made.
template <class T = TgkPolygoon>
std::unique_ptr<T> Polygoon(std::initializer_list<Punt> punten) {
  auto p = std::make_unique<T>();
  MetPunten(*p, punten);
  p->MaakLijnVergelijkingen();
  p->berekenboundingbox();
  return p;
}

std::unique_ptr<TgkPolygoon> EenheidsVierkant() {
  return Polygoon({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
}

// L-shaped outline, clockwise, with the notch at the upper right.
std::unique_ptr<TgkPolygoon> LVorm() {
  return Polygoon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}});
}

std::vector<Punt> Punten(const TGKbasis& o) {
  std::vector<Punt> uit;
  for (int i = 0; i < o.AantalPunten(); ++i) uit.push_back({o.crd(i).x, o.crd(i).y, o.crd(i).z, o.crd(i).m});
  return uit;
}

struct LiggingGeval {
  double x;
  double y;
  int ligging;
  int nll;  // expected NLL; -2: not checked
  const char* omschrijving;
};

void ControleerLigging(const TgkPolygoon& p, const LiggingGeval& g) {
  int ligging = 99;
  const Tgkcoord* kpp = nullptr;
  int nll = 77;
  p.PuntInPolygoon(g.x, g.y, ligging, kpp, nll, 0.01);
  EXPECT_EQ(ligging, g.ligging) << g.omschrijving;
  if (g.nll != -2) {
    EXPECT_EQ(nll, g.nll) << g.omschrijving;
  }
  if (g.ligging == 3) {
    ASSERT_NE(kpp, nullptr) << g.omschrijving;
    EXPECT_EQ(kpp, p.coordlist[g.nll]) << g.omschrijving;
  }
}

TEST(PuntInPolygoon, EenheidsVierkant) {
  const auto p = EenheidsVierkant();
  const LiggingGeval gevallen[] = {
      {0.5, 0.5, 1, -2, "midden"},
      {2, 0.5, 0, 77, "ver buiten: de box beslist, NLL blijft"},
      {1.2, 0.5, 0, 77, "0.2 buiten de box: meteen buiten"},
      {1.05, 0.5, 0, 0, "0.05 buiten: de stralen beslissen"},
      {0.5, 0, 2, 3, "op de onderrand (zijde 3)"},
      {0.005, 0.5, 2, 0, "binnen DMIN van de linkerrand"},
      {0.5, 1.008, 2, 1, "net buiten de bovenrand, binnen DMIN"},
      {1, 1, 3, 2, "hoekpunt (1,1)"},
      {0.004, 0.996, 3, 1, "binnen DMIN van hoekpunt (0,1)"},
      {0, 0, 3, 0, "eerste hoekpunt"},
      {0.02, 0.5, 1, -2, "net binnen, verder dan DMIN van de rand"},
  };
  for (const auto& g : gevallen) ControleerLigging(*p, g);
}

TEST(PuntInPolygoon, LVormMetInspringendeHoek) {
  const auto p = LVorm();
  const LiggingGeval gevallen[] = {
      {0.5, 1.5, 1, -2, "bovenbeen"},
      {1.5, 0.5, 1, -2, "rechterbeen"},
      {0.5, 0.5, 1, -2, "hoekstuk"},
      {1.5, 1.5, 0, -2, "in de inham, binnen de box"},
      {2, 2, 0, -2, "buitenhoek van de box"},
      {1, 1, 3, 3, "inspringend hoekpunt"},
      {1.5, 1, 2, 3, "rand van de inham, horizontaal"},
      {1, 1.5, 2, 2, "rand van de inham, verticaal"},
      {2, 0.5, 2, 4, "rechterrand"},
      {0.5, 1, 1, -2, "op de lijn van een zijde, voorbij haar eind"},
  };
  for (const auto& g : gevallen) ControleerLigging(*p, g);
}

// A turn by a multiple of 90 degrees clockwise, or the mirror image in the
// y axis: exact in floating point, as the reader keeps coordinates.
enum class Draai { geen, r90, r180, r270, spiegel };
constexpr Draai AlleDraaiingen[] = {Draai::geen, Draai::r90, Draai::r180, Draai::r270, Draai::spiegel};

Punt Gedraaid(Punt p, Draai d) {
  switch (d) {
    case Draai::r90: return {p.y, -p.x};
    case Draai::r180: return {-p.x, -p.y};
    case Draai::r270: return {-p.y, p.x};
    case Draai::spiegel: return {-p.x, p.y};
    case Draai::geen: break;
  }
  return p;
}

// The place of a point against an outline (closed: the last point repeats
// the first) by the polygon test and by the chain test over the same edges,
// numbered as the polygon numbers them; both must agree.
void ControleerBeide(const std::vector<Punt>& omtrek, Punt punt, int ligging, int nll, double dmin,
                     const std::string& omschrijving) {
  auto p = std::make_unique<TgkPolygoon>();
  for (const Punt& q : omtrek) p->VoegPuntToe(q.x, q.y, 0, 0);
  p->MaakLijnVergelijkingen();
  p->berekenboundingbox();
  int l = 99;
  const Tgkcoord* kpp = nullptr;
  int n = 77;
  p->PuntInPolygoon(punt.x, punt.y, l, kpp, n, dmin);
  EXPECT_EQ(l, ligging) << omschrijving << " (veelhoek)";
  EXPECT_EQ(n, nll) << omschrijving << " (veelhoek)";
  if (ligging == 3) {
    EXPECT_EQ(kpp, p->coordlist[nll]) << omschrijving;
  }

  TObjectLijst<Tdataketen> keten;
  for (int i = 0; i + 1 < p->AantalPunten(); ++i) {
    auto rand = std::make_unique<Tdataketen>();
    rand->CRD[1] = p->coordlist[i];
    rand->CRD[2] = p->coordlist[i + 1];
    rand->NRL = i;
    keten.Add(std::move(rand));
  }
  l = 99;
  kpp = nullptr;
  n = 77;
  TinitialisatieRoutines::TST_PT(punt.x, punt.y, keten, l, kpp, n, dmin);
  EXPECT_EQ(l, ligging) << omschrijving << " (keten)";
  // The chain names a vertex by the first edge that ends there.
  if (ligging == 2) {
    EXPECT_EQ(n, nll) << omschrijving << " (keten)";
  }
  if (ligging == 3) {
    EXPECT_EQ(kpp, p->coordlist[nll]) << omschrijving << " (keten)";
  }
}

// A point within DMIN (0.01) of an edge, measured square to the edge, is on
// it; within DMIN of a vertex, at it; elsewhere the crossings decide. The
// same in every turn and in the mirror image, whichever way the edges run.
TEST(PuntInPolygoon, AfstandTotDeOmtrekInElkeDraaiing) {
  // Square 10 x 10, clockwise: edge 0 the west side (vertical), 1 north,
  // 2 east (vertical), 3 south.
  const std::vector<Punt> vierkant = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  // L-shape with the notch at the upper right; edge 2 is the notch's
  // vertical side x = 1 from y 2 down to 1.
  const std::vector<Punt> l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};
  // Triangle with the steep edge 0 from (0,0) to (1,10): a point dx east of
  // the line x = y/10 lies dx * 10 / sqrt(101) = 0.995 dx from it.
  const std::vector<Punt> punt = {{0, 0}, {1, 10}, {2, 0}, {0, 0}};
  struct Geval {
    const std::vector<Punt>* omtrek;
    Punt p;
    int ligging;
    int nll;  // 77: left as it was (outside the box)
    const char* omschrijving;
  } gevallen[] = {
      {&vierkant, {0, 5}, 2, 0, "op de westrand"},
      {&vierkant, {0.005, 5}, 2, 0, "5 mm binnen de westrand"},
      {&vierkant, {-0.005, 5}, 2, 0, "5 mm buiten de westrand"},
      {&vierkant, {0.015, 5}, 1, 0, "15 mm binnen de westrand"},
      {&vierkant, {-0.015, 5}, 0, 0, "15 mm buiten de westrand"},
      {&vierkant, {10.008, 5}, 2, 2, "8 mm buiten de oostrand"},
      {&vierkant, {5, 10.005}, 2, 1, "5 mm boven de noordrand"},
      {&vierkant, {5, -0.009}, 2, 3, "9 mm onder de zuidrand"},
      {&vierkant, {10, 10}, 3, 2, "op hoekpunt (10,10)"},
      {&vierkant, {10.007, 10.007}, 3, 2, "9.9 mm schuin van hoekpunt (10,10)"},
      // 11.3 mm from the vertex, beyond the ends of both edges: clear of the
      // outline, though within 0.01 of the vertex in x and in y.
      {&vierkant, {10.008, 10.008}, 0, 0, "11.3 mm schuin van hoekpunt (10,10)"},
      {&vierkant, {5, 5}, 1, 0, "midden"},
      {&vierkant, {10.2, 5}, 0, 77, "buiten de box"},
      {&l, {1, 1.5}, 2, 2, "op de verticale zijde van de inham"},
      {&l, {0.985, 1.5}, 1, 0, "15 mm binnen die zijde"},
      {&l, {1.015, 1.5}, 0, 0, "15 mm in de inham"},
      {&l, {1, 0.5}, 1, 0, "binnen, in het verlengde van die zijde"},
      {&l, {1, 2.05}, 0, 0, "buiten, in het verlengde van die zijde"},
      {&l, {1.5, 1.5}, 0, 0, "midden in de inham"},
      {&punt, {0.509, 5}, 2, 0, "9 mm oost van de steile zijde: 8.96 mm loodrecht"},
      {&punt, {0.4899, 5}, 0, 0, "10.1 mm west van de steile zijde: 10.05 mm loodrecht"},
      {&punt, {0.5101, 5}, 1, 0, "10.1 mm oost van de steile zijde: 10.05 mm loodrecht"},
      {&punt, {1, 10.009}, 3, 1, "9 mm boven de top"},
  };
  for (const Geval& g : gevallen) {
    for (Draai d : AlleDraaiingen) {
      std::vector<Punt> omtrek;
      for (const Punt& q : *g.omtrek) omtrek.push_back(Gedraaid(q, d));
      ControleerBeide(omtrek, Gedraaid(g.p, d), g.ligging, g.nll, 0.01,
                      std::string(g.omschrijving) + ", draaiing " + std::to_string(static_cast<int>(d)));
    }
  }
}

// The band of an edge is as wide at any angle: a square of 10 m about the
// origin turned by an angle; points beside the middle of each edge, square
// to it, and beside each vertex on the outward bisector.
TEST(PuntInPolygoon, BandLangsEenRandBijElkeHoek) {
  struct Naast {
    double afstand;  // outward from the edge, m
    int ligging;
  } naast[] = {{0.005, 2}, {-0.005, 2}, {0.0095, 2}, {-0.0095, 2}, {0.0105, 0}, {-0.0105, 1}, {0.05, 0}, {-0.5, 1}};
  for (double graden : {0.0, 1.0, 15.0, 37.0, 45.0, 60.0, 89.0, 90.0, 123.0, 200.0}) {
    const double a = graden * std::numbers::pi / 180;
    // Clockwise turn of (x, y) by a.
    auto draai = [a](double x, double y) {
      return Punt{x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a)};
    };
    const Punt hoeken[] = {draai(-5, -5), draai(-5, 5), draai(5, 5), draai(5, -5)};
    const std::vector<Punt> omtrek = {hoeken[0], hoeken[1], hoeken[2], hoeken[3], hoeken[0]};
    // Outward normals of edges 0 to 3: west, north, east, south.
    const Punt normaal[] = {draai(-1, 0), draai(0, 1), draai(1, 0), draai(0, -1)};
    for (int i = 0; i < 4; ++i) {
      const Punt& p1 = hoeken[i];
      const Punt& p2 = hoeken[(i + 1) % 4];
      const double xm = (p1.x + p2.x) / 2;
      const double ym = (p1.y + p2.y) / 2;
      for (const Naast& n : naast) {
        ControleerBeide(omtrek, {xm + n.afstand * normaal[i].x, ym + n.afstand * normaal[i].y}, n.ligging,
                        n.ligging == 2 ? i : 0, 0.01,
                        std::to_string(graden) + " graden, zijde " + std::to_string(i) + ", " + std::to_string(n.afstand));
      }
      // 9 mm and 11 mm from the vertex on the outward bisector.
      const Punt schuin = {(normaal[i].x + normaal[(i + 3) % 4].x) / std::sqrt(2.0),
                           (normaal[i].y + normaal[(i + 3) % 4].y) / std::sqrt(2.0)};
      ControleerBeide(omtrek, {p1.x + 0.009 * schuin.x, p1.y + 0.009 * schuin.y}, 3, i, 0.01,
                      std::to_string(graden) + " graden, 9 mm van hoekpunt " + std::to_string(i));
      ControleerBeide(omtrek, {p1.x + 0.011 * schuin.x, p1.y + 0.011 * schuin.y}, 0, 0, 0.01,
                      std::to_string(graden) + " graden, 11 mm van hoekpunt " + std::to_string(i));
    }
  }
}

TEST(PuntInPolygoon, HalveRingLaatAlleStralenOnbeslist) {
  // An open half ring around the origin from 0.5 to 180.5 degrees (turning
  // clockwise from +y): every line through the origin at a whole degree
  // crosses it exactly once, so no ray can decide.
  auto ring = std::make_unique<TgkPolygoon>();
  for (double graden : {0.5, 45.5, 90.5, 135.5, 180.5}) {
    const double a = graden * std::numbers::pi / 180;
    ring->VoegPuntToe(10 * std::sin(a), 10 * std::cos(a), 0, 0);
  }
  ring->MaakLijnVergelijkingen();
  ring->berekenboundingbox();
  ControleerLigging(*ring, {0, 0, -1, 0, "onbeslist"});
  EXPECT_FALSE(ring->PuntInPolygoon3D(0, 0, -1000));
}

TEST(PuntInPolygoon3D, HoogteBinnenOpRandEnOpHoekpunt) {
  // Heights 4, 6, 8, 2 at the corners of a 10 m square.
  const auto p = Polygoon({{0, 0, 4}, {0, 10, 6}, {10, 10, 8}, {10, 0, 2}, {0, 0, 4}});
  struct Geval {
    double x, y, z;
    bool verwacht;
  } gevallen[] = {
      {5, 5, 2, true},        // inside: the lowest point height
      {5, 5, 2.001, false},
      {5, 0, 3, true},        // on edge 3 halfway from 2 to 4
      {5, 0, 3.001, false},
      {7.5, 10, 7.5, true},   // on edge 1 three quarters from 6 towards 8
      {7.5, 10, 7.51, false},
      {10, 10, 8, true},      // at vertex 2
      {10, 10, 8.001, false},
      {20, 5, -100, false},   // outside
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(p->PuntInPolygoon3D(g.x, g.y, g.z), g.verwacht) << g.x << "," << g.y << "," << g.z;
  }
}

TEST(Ontdubbelen, VerwijdertPuntenBinnen11mmVanHunVoorganger) {
  struct Geval {
    std::vector<Punt> in;
    bool verwijderd;
    std::vector<Punt> uit;
  } gevallen[] = {
      {{{0, 0}, {0.005, 0.005}, {0.009, 0.012}, {1, 1}}, true, {{0, 0}, {0.009, 0.012}, {1, 1}}},
      {{{0, 0}, {0.0105, 0.0105}}, true, {{0, 0}}},  // 10.5 mm: gone, not kept as with 10 mm
      {{{0, 0}, {0.006, 0}, {0.012, 0}}, true, {{0, 0}, {0.012, 0}}},  // compared with the point now before it
      {{{0, 0}, {0.02, 0}, {0.02, 0.005}}, true, {{0, 0}, {0.02, 0}}},
      {{{0, 0}, {0.5, 0}, {1, 0}}, false, {{0, 0}, {0.5, 0}, {1, 0}}},
      {{{3, 3}}, false, {{3, 3}}},
  };
  for (const auto& g : gevallen) {
    Tgkpolylijn l;
    for (const Punt& p : g.in) l.VoegPuntToe(p.x, p.y, p.z, p.m);
    EXPECT_EQ(l.Ontdubbelen(), g.verwijderd);
    const auto uit = Punten(l);
    ASSERT_EQ(uit.size(), g.uit.size());
    for (std::size_t i = 0; i < uit.size(); ++i) {
      EXPECT_EQ(uit[i].x, g.uit[i].x);
      EXPECT_EQ(uit[i].y, g.uit[i].y);
    }
  }
}

TEST(Oppervlakte, TekenEnRechtsdraaiendMaken) {
  struct Geval {
    std::vector<Punt> punten;
    double oppervlakte;
    bool omgekeerd;
  } gevallen[] = {
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, false},           // clockwise
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, -1, true},           // anticlockwise
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, -1, true},   // closed: no second closing pair
      {{{0, 0}, {0, 4}, {3, 0}}, 6, false},                   // triangle
      {{{2, 1}, {2, 4}, {7, 4}, {7, 1}}, 15, false},          // off the origin
      {{{0, 0}, {1, 1}, {2, 2}}, 0, true},                    // no area: not greater than 0
  };
  for (const auto& g : gevallen) {
    TgkPolygoon p;
    for (const Punt& q : g.punten) p.VoegPuntToe(q.x, q.y, 0, 0);
    p.BerekenOppervlakte();
    EXPECT_DOUBLE_EQ(p.Oppervlakte(), g.oppervlakte);
    const auto voor = Punten(p);
    p.RechtsdraaiendMaken();
    EXPECT_DOUBLE_EQ(p.Oppervlakte(), g.oppervlakte);  // kept from before the reversal
    const auto na = Punten(p);
    ASSERT_EQ(na.size(), voor.size());
    for (std::size_t i = 0; i < na.size(); ++i) {
      const Punt& bron = g.omgekeerd ? voor[voor.size() - 1 - i] : voor[i];
      EXPECT_EQ(na[i].x, bron.x);
      EXPECT_EQ(na[i].y, bron.y);
    }
  }
}

TEST(Oppervlakte, OmkerenKopieertZEnM) {
  TgkPolygoon p;
  MetPunten(p, {{0, 0, 1, 2}, {1, 0, 3, 4}, {1, 1, 5, 6}});
  const Tgkcoord* eerste = p.coordlist[0];
  p.OmkerenCoordlist();
  const auto q = Punten(p);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].x, 1);
  EXPECT_EQ(q[0].z, 5);
  EXPECT_EQ(q[0].m, 6);
  EXPECT_EQ(q[2].z, 1);
  EXPECT_EQ(q[2].m, 2);
  // The points move as they are: a reference to a point still holds it.
  EXPECT_EQ(p.coordlist[2], eerste);
}

TEST(SluitPolygoon, VoegtAlleenEenKopieToeAlsHetEindOpen) {
  struct Geval {
    double dx;
    double dy;
    bool toegevoegd;
  } gevallen[] = {
      {0.005, 0.005, false}, {0.02, 0, true}, {0, 0.02, true}, {0.01, 0, true}, {0.0099, 0.0099, false},
  };
  for (const auto& g : gevallen) {
    TgkPolygoon p;
    MetPunten(p, {{0, 0, 7, 3}, {0, 5}, {5, 5}, {g.dx, g.dy}});
    p.SluitPolyGoon();
    ASSERT_EQ(p.AantalPunten(), g.toegevoegd ? 5 : 4) << g.dx << "," << g.dy;
    if (g.toegevoegd) {
      EXPECT_EQ(p.crd(4).x, 0);
      EXPECT_EQ(p.crd(4).y, 0);
      EXPECT_EQ(p.crd(4).z, 7);
      EXPECT_EQ(p.crd(4).m, 3);
    }
  }
  TgkPolygoon een;
  MetPunten(een, {{1, 1}});
  een.SluitPolyGoon();
  EXPECT_EQ(een.AantalPunten(), 1);
}

TEST(BoundingBox, PuntLijnEnSegmenten) {
  TgkPunt punt;
  MetPunten(punt, {{3, 4}});
  double xmin, xmax, ymin, ymax;
  punt.bbox(xmin, xmax, ymin, ymax);
  EXPECT_EQ(xmin, 3);
  EXPECT_EQ(xmax, 3);
  EXPECT_EQ(ymax, 4);
  EXPECT_TRUE(punt.BinnenBoundingBox(3.5, 3.5, 0.5));
  EXPECT_FALSE(punt.BinnenBoundingBox(3.5, 3.4, 0.5));

  Tgkpolylijn lijn;
  MetPunten(lijn, {{2, 5}, {-1, 7}, {4, 6}});
  lijn.berekenboundingbox();
  lijn.bbox(xmin, xmax, ymin, ymax);
  EXPECT_EQ(xmin, -1);
  EXPECT_EQ(xmax, 4);
  EXPECT_EQ(ymin, 5);
  EXPECT_EQ(ymax, 7);
  EXPECT_TRUE(lijn.BinnenBoundingBox(4.5, 5, 0.5));
  EXPECT_FALSE(lijn.BinnenBoundingBox(4.6, 5, 0.5));

  lijn.bbox_2kp(1, xmin, xmax, ymin, ymax);
  EXPECT_EQ(xmin, -1);
  EXPECT_EQ(xmax, 4);
  EXPECT_EQ(ymin, 6);
  EXPECT_EQ(ymax, 7);

  struct Geval {
    double x1, y1, x2, y2;
    bool overlap;
  } gevallen[] = {
      {-3, 0, -2, 10, false},  // both left
      {5, 0, 6, 10, false},    // both right
      {0, 3, 1, 4.9, false},   // both below
      {0, 8, 1, 9, false},     // both above
      {-3, 6, 6, 6, true},     // across
      {4, 7, 9, 9, true},      // touching the corner
      {-5, 0, 10, 20, true},   // the boxes overlap although the segment may miss
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(lijn.BoundingBoxenOverlappen(g.x1, g.y1, g.x2, g.y2), g.overlap)
        << g.x1 << "," << g.y1 << " " << g.x2 << "," << g.y2;
  }
}

TEST(Basis, MinZEnAbstracteOperaties) {
  Tnoklijn nok;
  EXPECT_EQ(nok.MinZ(), 1e32);
  MetPunten(nok, {{0, 0, 5}, {1, 1, -2}, {2, 2, 3}});
  EXPECT_EQ(nok.MinZ(), -2);
  double a, b, c, d;
  EXPECT_THROW(nok.bbox(a, b, c, d), std::logic_error);
  EXPECT_THROW(nok.berekenboundingbox(), std::logic_error);
  EXPECT_THROW(nok.BinnenBoundingBox(0, 0, 1), std::logic_error);
  EXPECT_TRUE(nok.doetmee);
  EXPECT_EQ(nok.cluster_r, 0);
  EXPECT_EQ(nok.coordlist.groei(), 10);
  EXPECT_EQ(nok.lijnvglist.groei(), 10);
}

TEST(Lijnvergelijkingen, EenPerSegmentNaOntdubbelen) {
  Tgkpolylijn l;
  MetPunten(l, {{0, 0}, {0.005, 0}, {10, 0}, {10, 5}});
  l.MaaklijnVergelijkingenEnOntdubbelen();
  ASSERT_EQ(l.AantalPunten(), 3);
  ASSERT_EQ(l.lijnvglist.aantal(), 2);
  // y = 0 through two points: a = 0, b = 1, c = 0; the right-hand side of a
  // segment running in +x lies below it.
  EXPECT_EQ(l.lvg(0).b, 1);
  EXPECT_NEAR(l.lvg(0).a, 0, 1e-12);
  EXPECT_NEAR(l.lvg(0).c, 0, 1e-12);
  EXPECT_EQ(l.lvg(1).b, 0);  // vertical x = 10
  EXPECT_NEAR(l.lvg(1).c / l.lvg(1).a, -10, 1e-12);

  Tgkpolylijn een;
  MetPunten(een, {{1, 1}});
  een.lijnvglist.Nieuw(std::make_unique<Tgklijnvg>());
  een.MaakLijnVergelijkingen();  // fewer than two points: nothing changes
  EXPECT_EQ(een.lijnvglist.aantal(), 1);
}

TEST(PolygoonMetReflectie, SpectraNaarDeBuitenzijde) {
  struct Geval {
    std::initializer_list<Punt> punten;
    int rechts;
    int links;
    bool resultaat;
  } gevallen[] = {
      // Clockwise: the inside is on the right of every edge.
      {{{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}, 0, 7, false},
      // Anticlockwise: the right-hand side faces out.
      {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, 7, 0, true},
  };
  for (const auto& g : gevallen) {
    auto b = Polygoon<Tbebouwing>(g.punten);
    b->refl = 7;
    b->OverhevelenReflectieNaarLijnstukjes();
    ASSERT_EQ(b->spectlist.aantal(), 4);
    EXPECT_EQ(b->spectlist[0]->spect[1], 0);
    EXPECT_EQ(b->spectlist[0]->spect[2], 7);
    EXPECT_EQ(b->PasReflectieAanInKruislingsObject(), g.resultaat);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(b->spectlist[i]->spect[1], g.rechts) << i;
      EXPECT_EQ(b->spectlist[i]->spect[2], g.links) << i;
    }
  }
}

TEST(PolygoonMetReflectie, GrootsteNummerVanDeTweeZijden) {
  auto b = Polygoon<Tbebouwing>({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  for (int i = 0; i < 4; ++i) b->spectlist.Nieuw(std::make_unique<Treflectiespect>(i + 10, 3));
  EXPECT_TRUE(b->PasReflectieAanInKruislingsObject());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b->spectlist[i]->spect[1], i + 10);
    EXPECT_EQ(b->spectlist[i]->spect[2], 0);
  }
}

TEST(PuntInOfOngeveerOp, RandMargeEnAfstandsgrens) {
  const auto p = Polygoon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});  // open: the closing edge counts
  struct Geval {
    double x, y, marge;
    int minimumafstand;
    bool verwacht;
  } gevallen[] = {
      {10.3, 5, 0.5, 0, true},     // near the right edge
      {10.6, 5, 0.5, 0, false},
      {5, -0.3, 0.5, 0, true},     // near the closing edge (10,0)-(0,0)
      {12, 12, 5, 0, false},       // beyond the ends of every edge
      {10.3, 5, 0.5, 5, true},     // |x - 0| > 5 but |y - 0| = 5 is not
      {10.3, 5.5, 0.5, 5, false},  // both differ from the first point by more than 5
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(p->IsPuntInOfOngeveerOpPolygoon(g.x, g.y, g.marge, g.minimumafstand), g.verwacht)
        << g.x << "," << g.y;
  }
  const auto gesloten = EenheidsVierkant();
  EXPECT_TRUE(gesloten->IsPuntInOfOngeveerOpPolygoon(0.5, 0.5, 0.01, 0));
  EXPECT_FALSE(gesloten->IsPuntInOfOngeveerOpPolygoon(1.5, 0.5, 0.01, 0));
  const auto lijn = Polygoon({{0, 0}, {5, 5}});
  EXPECT_FALSE(lijn->IsPuntInOfOngeveerOpPolygoon(2, 2, 1, 0));  // two points or fewer
}

}  // namespace
