#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/core/un_globaal.h"

namespace {

std::vector<int> Lijst(const TmijnArray<int>& a) {
  std::vector<int> v;
  for (int k = 0; k < a.aantal(); ++k) v.push_back(a[k]);
  return v;
}

void Vul(TmijnArray<int>& a, const std::vector<int>& v) {
  a.leeglijst();
  for (int x : v) a.Nieuw(x);
}

Tgklijnvg Lijn(double x1, double y1, double x2, double y2) {
  Tgklijnvg l;
  Trekenhulp::lijnvg(x1, y1, x2, y2, l.a, l.b, l.c, 0.01);
  return l;
}

// A model whose frame runs from (x0, y0) to (x1, y1), as the preparation
// makes it: five points from the lower-left corner, clockwise.
void ZetKader(Tgkmodel& m, double x0, double y0, double x1, double y1) {
  for (auto [x, y] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}) {
    m.Kader->VoegPuntToe(x, y, 0, 0);
  }
}

class Blokken : public ::testing::Test {
 protected:
  void SetUp() override {
    oudRekensoort = Rekensoort;
    oudThreads = AantalThreads;
    oudHalflijn = Stuurvariabelen.MaxHalflijnlengte;
    Rekensoort = 1;
    AantalThreads = 1;
    AantalBlokken = 2000;
  }
  void TearDown() override {
    Rekensoort = oudRekensoort;
    AantalThreads = oudThreads;
    Stuurvariabelen.MaxHalflijnlengte = oudHalflijn;
  }
  // Builds the grid over the frame.
  Tblokken& Rooster(double x0, double y0, double x1, double y1) {
    ZetKader(model, x0, y0, x1, y1);
    blokken.setblok();
    return blokken;
  }
  std::uint8_t oudRekensoort = 0;
  int oudThreads = 0;
  float oudHalflijn = 0;
  Tgkmodel model;
  Tblokken blokken{&model};
};

struct Afmeting {
  double x0, y0, x1, y1;
  int aantal, nx, ny;
};

// Worked out by hand: n = larger of dx/100 and dy/100 rounded, n^2 within
// 2000..200000 cells, c = 0.9 of those, nx = sqrt(c * dx / dy), ny = c / nx,
// every rounding to the nearest integer with halves to even.
TEST_F(Blokken, SetblokAfmetingen) {
  const std::vector<Afmeting> gevallen = {
      // 500 m square: 25 cells raised to 2000; c = 1800, sqrt 42.4, 1800/42 = 42.9.
      {0, 0, 500, 500, 2000, 42, 43},
      // 2400 m x 3 m: sqrt(1800 * 800) = 1200, 1800/1200 = 1.5 -> 2: 2400 cells
      // in use, more than the 2000 of the count.
      {0, 0, 2400, 3, 2000, 1200, 2},
      // 2000 m x 22.5 m: sqrt(1800 * 2000 / 22.5) = 400, 1800/400 = 4.5 -> 4.
      {0, 0, 2000, 22.5, 2000, 400, 4},
      // National-grid coordinates: 1000 m x 500 m: sqrt(3600) = 60, 30 rows.
      {155000, 463000, 156000, 463500, 2000, 60, 30},
      // 4200 m x 4300 m: n = 43, 1849 -> 2000; sqrt(1800 * 42/43) = 41.9: cells of 100 m.
      {0, 0, 4200, 4300, 2000, 42, 43},
      // Every object on one spot at 1e20 m, where the frame's margin of 1 m
      // is lost: no extent, taken as square, sqrt(1800) = 42.4, cells of 0 m.
      {1e20, 1e20, 1e20, 1e20, 2000, 42, 43},
  };
  for (const Afmeting& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.x1 - g.x0 << " x " << g.y1 - g.y0);
    Tgkmodel m;
    ZetKader(m, g.x0, g.y0, g.x1, g.y1);
    Tblokken b(&m);
    b.setblok();
    EXPECT_EQ(AantalBlokken, g.aantal);
    EXPECT_EQ(b.fnx, g.nx);
    EXPECT_EQ(b.fny, g.ny);
    EXPECT_EQ(b.fnr, g.nx * g.ny);
    EXPECT_EQ(b.fdx, (g.x1 - g.x0) / g.nx);
    EXPECT_EQ(b.fdy, (g.y1 - g.y0) / g.ny);
    EXPECT_EQ(b.fxmin, g.x0);
    EXPECT_EQ(b.fymax, g.y1);
    // The last cell in use sits in the north-east corner and has its list,
    // also where more cells are in use than AantalBlokken.
    double xpl = 0;
    double ypl = 0;
    b.celhoek(b.fnr, xpl, ypl);
    EXPECT_EQ(xpl, g.x0 + (g.nx - 1) * b.fdx);
    EXPECT_EQ(ypl, g.y0 + (g.ny - 1) * b.fdy);
    EXPECT_TRUE(b.Inhoud(o_BEB, b.fnr).empty());
    EXPECT_THROW(b.Inhoud(o_BEB, b.fnr + 1), std::out_of_range);
  }
}

// Frames too large to build in a test: only the figures.
TEST(BlokkenAfmetingen, GroteEnLangeKaders) {
  struct G {
    double dx, dy;
    int aantal, nx, ny;
  };
  const std::vector<G> gevallen = {
      // 100 km x 50 km: n = 1000, 10^6 lowered to 200000; c = 180000, sqrt(360000) = 600.
      {100000, 50000, 200000, 600, 300},
      // 2 m x 2000 km: sqrt(180000 / 10^6) = 0.42 would give no column.
      {2, 2000000, 200000, 1, 180000},
      // 2000 km x 2 m: sqrt(1.8 * 10^11) = 424264.07 columns, more than the
      // 200000 cells made: one column per cell, one row.
      {2000000, 2, 200000, 200000, 1},
      // A stray coordinate of 2^31 m in a 12 m wide model would ask for
      // 5.6 million columns, one of 10^15 m for more than an int holds.
      {2147483649.0, 12, 200000, 200000, 1},
      {1e15, 30, 200000, 200000, 1},
      {30, 1e15, 200000, 1, 180000},
  };
  for (const G& g : gevallen) {
    int aantal = 0;
    int nx = 0;
    int ny = 0;
    Tblokken::BepaalAfmetingen(g.dx, g.dy, aantal, nx, ny);
    EXPECT_EQ(aantal, g.aantal) << g.dx;
    EXPECT_EQ(nx, g.nx) << g.dx;
    EXPECT_EQ(ny, g.ny) << g.dx;
  }
}

TEST_F(Blokken, IsinblokLinblokEnNummering) {
  Tblokken& b = Rooster(0, 0, 4200, 4300);  // 42 x 43 cells of 100 m
  struct P {
    double x, y;
    int i, j;
  };
  const std::vector<P> punten = {
      {-0.01, 250, 1, 3},     // just west of the grid: first column
      {-0.012, 250, 0, 0},    // beyond 0.011 m: outside
      {4200, 250, 42, 3},     // on the east edge: last column
      {4200.011, 4300.011, 42, 43},
      {4200.012, 250, 0, 0},
      {250, -0.012, 0, 0},
      {199.999, 200, 2, 3},   // lower edge of a row belongs to it
      {0, 0, 1, 1},
  };
  for (const P& p : punten) {
    int i = -1;
    int j = -1;
    b.isinblok(p.x, p.y, i, j);
    EXPECT_EQ(i, p.i) << p.x << "," << p.y;
    EXPECT_EQ(j, p.j) << p.x << "," << p.y;
  }

  const int ij = 2 * 42 + 3;  // cell (3, 3): 200..300 x 200..300
  bool in = false;
  b.linblok(200, 200, ij, in);
  EXPECT_TRUE(in);
  b.linblok(300, 300, ij, in);
  EXPECT_FALSE(in);
  b.linblok(299.999, 200, ij, in);
  EXPECT_TRUE(in);
  b.linblok(250, 300, ij, in);
  EXPECT_FALSE(in);

  int i = 0;
  int j = 0;
  b.ij2paar(42, i, j);
  EXPECT_EQ(i, 42);
  EXPECT_EQ(j, 1);
  b.ij2paar(43, i, j);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);
  EXPECT_EQ(b.getIJ(1, 1), 0);
  EXPECT_EQ(b.getIJ(3, 3), ij - 1);
  int afst = 0;
  b.blokafstand(ij, ij + 42 + 1, afst);  // diagonal neighbour
  EXPECT_EQ(afst, 2);
  b.blokafstand(ij, 42 * 42 + 40, afst);  // (40, 43)
  EXPECT_EQ(afst, 37 + 40);
}

// Every cell of a row (or column) that the line crosses, once, in walking
// order. Cells of the national-grid frame are 1000/60 = 500/30 m, so the row
// and column edges are not exact in binary.
TEST_F(Blokken, LijnLooptNationaleCoordinaten) {
  Tblokken& b = Rooster(155000, 463000, 156000, 463500);
  ASSERT_EQ(b.fnx, 60);
  ASSERT_EQ(b.fny, 30);
  auto nr = [](int i, int j) { return (j - 1) * 60 + i; };
  TmijnArray<int> cellen;

  // Vertical at x = 155500.3: column 31 (60 * 500.3 / 1000 = 30.02), rows 1..30.
  b.blokken_op_lijn(155500.3, 463000, 155500.3, 463500, Lijn(155500.3, 463000, 155500.3, 463500),
                    cellen);
  std::vector<int> verwacht;
  for (int j = 1; j <= 30; ++j) verwacht.push_back(nr(31, j));
  EXPECT_EQ(Lijst(cellen), verwacht);

  // Horizontal at y = 463250.5: row 16 (30 * 250.5 / 500 = 15.03), columns 1..60.
  b.blokken_op_lijn(155000, 463250.5, 156000, 463250.5, Lijn(155000, 463250.5, 156000, 463250.5),
                    cellen);
  verwacht.clear();
  for (int i = 1; i <= 60; ++i) verwacht.push_back(nr(i, 16));
  EXPECT_EQ(Lijst(cellen), verwacht);

  // 45 degrees, 5 m above the diagonal: in row j the line enters from
  // column j - 1 and leaves through column j; in row 1 it starts 5 m west of
  // the grid.
  b.blokken_op_lijn(155000, 463005, 155495, 463500, Lijn(155000, 463005, 155495, 463500), cellen);
  verwacht = {nr(1, 1)};
  for (int j = 2; j <= 30; ++j) {
    verwacht.push_back(nr(j - 1, j));
    verwacht.push_back(nr(j, j));
  }
  EXPECT_EQ(Lijst(cellen), verwacht);

  // 5 m below the diagonal: in row j from column j to column j + 1.
  b.blokken_op_lijn(155005, 463000, 155500, 463495, Lijn(155005, 463000, 155500, 463495), cellen);
  verwacht.clear();
  for (int j = 1; j <= 30; ++j) {
    verwacht.push_back(nr(j, j));
    verwacht.push_back(nr(j + 1, j));
  }
  EXPECT_EQ(Lijst(cellen), verwacht);
}

// A line through exact cell corners lists every cell of the diagonal and
// never one cell twice in a row.
TEST_F(Blokken, DiagonaalDoorHoekpunten) {
  for (auto [x0, y0] : {std::pair{0.0, 0.0}, {155000.0, 463000.0}}) {
    Tgkmodel m;
    ZetKader(m, x0, y0, x0 + 1000, y0 + 500);
    Tblokken b(&m);
    b.setblok();
    TmijnArray<int> cellen;
    b.blokken_op_lijn(x0, y0, x0 + 500, y0 + 500, Lijn(x0, y0, x0 + 500, y0 + 500), cellen);
    std::set<int> gezien;
    for (int c : Lijst(cellen)) EXPECT_TRUE(gezien.insert(c).second) << c;
    for (int j = 1; j <= 30; ++j) EXPECT_EQ(gezien.count((j - 1) * 60 + j), 1u) << x0 << " " << j;
  }
}

TEST_F(Blokken, LijnBinnenEenCelEnBuitenHetRooster) {
  Tblokken& b = Rooster(0, 0, 4200, 4300);
  TmijnArray<int> cellen;
  b.blokken_op_lijn(210, 220, 280, 290, Lijn(210, 220, 280, 290), cellen);
  EXPECT_EQ(Lijst(cellen), std::vector<int>{2 * 42 + 3});
  // Two points outside the grid give no cell, not a number outside it.
  b.blokken_op_lijn(-10, -10, -20, -30, Lijn(-10, -10, -20, -30), cellen);
  EXPECT_TRUE(Lijst(cellen).empty());
}

TEST_F(Blokken, Halflijn) {
  Tblokken& b = Rooster(0, 0, 4200, 4300);  // cells of 100 m, 42 columns
  Stuurvariabelen.MaxHalflijnlengte = 500;
  auto nr = [](int i, int j) { return (j - 1) * 42 + i; };
  const Tgklijnvg horizontaal = Lijn(0, 2150, 10, 2150);
  const Tgklijnvg verticaal = Lijn(2150, 0, 2150, 10);
  struct G {
    const Tgklijnvg* lijn;
    int ikdl;
    std::vector<int> cellen;
  };
  // The point (2150, 2150) lies in cell (22, 22); the box reaches 500 m,
  // 1650..2650, which is columns and rows 17..27.
  std::vector<G> gevallen = {{&horizontaal, 0, {}}, {&verticaal, 1, {}}, {&horizontaal, 2, {}},
                             {&verticaal, 3, {}}};
  for (int k = 17; k <= 22; ++k) gevallen[0].cellen.push_back(nr(k, 22));
  for (int k = 22; k <= 27; ++k) gevallen[1].cellen.push_back(nr(22, k));
  for (int k = 22; k <= 27; ++k) gevallen[2].cellen.push_back(nr(k, 22));
  for (int k = 17; k <= 22; ++k) gevallen[3].cellen.push_back(nr(22, k));
  TmijnArray<int> cellen;
  for (const G& g : gevallen) {
    b.blokken_op_halflijn(*g.lijn, g.ikdl, 2150, 2150, cellen);
    EXPECT_EQ(Lijst(cellen), g.cellen) << g.ikdl;
  }
  // Both ways at once, clipped to the grid at the west edge.
  b.blokken_op_lijn_begrensd(horizontaal, 150, 2150, cellen);
  std::vector<int> verwacht;
  for (int k = 1; k <= 7; ++k) verwacht.push_back(nr(k, 22));
  EXPECT_EQ(Lijst(cellen), verwacht);
}

TEST_F(Blokken, SorteerBlokken) {
  Tblokken& b = Rooster(0, 0, 4200, 4300);
  // The point (250, 250) lies in cell (3, 3) = 87; 88 (4, 3), 45 (3, 2) and
  // 129 (3, 4) touch it along an edge; 130 (4, 4) only at a corner.
  struct G {
    std::vector<int> voor, na;
    int ij1, ij2;
  };
  const std::vector<G> gevallen = {
      {{1, 88, 45, 200, 87, 130, 129}, {87, 45, 88, 129, 1, 130, 200}, 45, 88},
      {{45, 87, 5}, {87, 45, 5}, 45, 5},
      {{87}, {87}, -1, -1},
      {{}, {}, -1, -1},
      // The own cell behind three neighbours stays where it is.
      {{45, 88, 129, 87}, {45, 88, 129, 87}, 88, 129},
  };
  TmijnArray<int> cellen;
  for (const G& g : gevallen) {
    Vul(cellen, g.voor);
    int ij0 = 0;
    int ij1 = 0;
    int ij2 = 0;
    b.sorteer_blokken(250, 250, ij0, ij1, ij2, cellen);
    EXPECT_EQ(ij0, 87);
    EXPECT_EQ(Lijst(cellen), g.na);
    EXPECT_EQ(ij1, g.ij1);
    EXPECT_EQ(ij2, g.ij2);
  }
}

// Segments are filed under every cell of their box; buildings as a whole,
// without the workers' dummy buildings; driving lines only in a run with
// sources; screens never.
TEST_F(Blokken, ArchiverenEnUitpakken) {
  AantalThreads = 1;
  auto lijn = std::make_unique<Tbodemlijn>();
  lijn->VoegPuntToe(150, 150, 0, 0);
  lijn->VoegPuntToe(350, 150, 0, 0);
  lijn->VoegPuntToe(350, 420, 0, 0);
  model.Bodemlijnen.Add(std::make_unique<Tbodemlijn>());  // no segments
  model.Bodemlijnen.Add(std::move(lijn));
  auto geb = std::make_unique<Tgebouw>();
  for (auto [x, y] : {std::pair{1000.0, 2000.0}, {1000.0, 2050.0}, {1150.0, 2050.0}, {1150.0, 2000.0}})
    geb->VoegPuntToe(x, y, 0, 0);
  geb->berekenboundingbox();
  model.Gebouwen.Add(std::move(geb));
  model.MaakDummyGebouwen();
  auto rln = std::make_unique<Trijlijn>();
  rln->VoegPuntToe(3050, 3050, 0, 0);
  rln->VoegPuntToe(3060, 3060, 0, 0);
  model.rijlijnen.Add(std::move(rln));
  auto scherm = std::make_unique<Tscherm>();
  scherm->VoegPuntToe(3050, 3050, 0, 0);
  scherm->VoegPuntToe(3060, 3060, 0, 0);
  model.schermen.Add(std::move(scherm));

  Tblokken& b = Rooster(0, 0, 4200, 4300);
  auto nr = [](int i, int j) { return (j - 1) * 42 + i; };
  auto inhoud = [&](int i, int j, Tobjectsoort s) {
    std::vector<std::pair<int, int>> v;
    for (const Tblokinhoud& e : b.Inhoud(s, nr(i, j))) v.emplace_back(e.objnr, e.crdnr);
    return v;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(inhoud(2, 2, o_BDL), (V{{1, 0}}));
  EXPECT_EQ(inhoud(4, 2, o_BDL), (V{{1, 0}, {1, 1}}));
  EXPECT_EQ(inhoud(4, 5, o_BDL), (V{{1, 1}}));
  EXPECT_EQ(inhoud(5, 2, o_BDL), V{});
  EXPECT_EQ(inhoud(11, 21, o_GEB), (V{{0, 1}}));
  EXPECT_EQ(inhoud(12, 21, o_GEB), (V{{0, 1}}));
  EXPECT_EQ(inhoud(1, 1, o_GEB), V{});  // the dummy building at (0, 0)
  EXPECT_EQ(inhoud(31, 31, o_RLN), (V{{0, 0}}));
  EXPECT_EQ(inhoud(31, 31, o_SCH), V{});

  TmijnArray<int> cellen;
  Vul(cellen, {nr(4, 2), nr(2, 2), nr(4, 5), nr(10, 10)});
  TmijnArray<Tcool> cool;
  cool.Nieuw(Tcool{});  // emptied first
  b.maak_obj_in_blokken_loc(o_BDL, cellen, cool);
  std::vector<std::vector<int>> gevonden;
  for (int k = 0; k < cool.aantal(); ++k) gevonden.push_back({cool[k].objnr, cool[k].crdnr, cool[k].plaats});
  EXPECT_EQ(gevonden, (std::vector<std::vector<int>>{
                          {1, 0, nr(4, 2)}, {1, 1, nr(4, 2)}, {1, 0, nr(2, 2)}, {1, 1, nr(4, 5)}}));

  Rekensoort = 3;
  Tgkmodel zonderbronnen;
  auto rln3 = std::make_unique<Trijlijn>();
  rln3->VoegPuntToe(3050, 3050, 0, 0);
  rln3->VoegPuntToe(3060, 3060, 0, 0);
  zonderbronnen.rijlijnen.Add(std::move(rln3));
  ZetKader(zonderbronnen, 0, 0, 4200, 4300);
  Tblokken b3(&zonderbronnen);
  b3.setblok();
  EXPECT_TRUE(b3.Inhoud(o_RLN, nr(31, 31)).empty());
}

}  // namespace
