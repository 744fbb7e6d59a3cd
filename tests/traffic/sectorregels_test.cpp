// The lines of the sector contribution file and of the grid result file,
// from hand-filled level tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/item_hulp.h"
#include "traffic/calc/output/un_c_printRST.h"
#include "traffic/calc/output/un_c_printwns.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/model/objects/un_c_raster.h"
#include "traffic/model/objects/un_c_waarneempunt.h"
#include "traffic/model/core/un_globaal.h"


namespace {

// Receiver 101 with heights 1.5 and 4.5 in the input slots 0 and 2 (slot 1
// empty).
std::unique_ptr<Twaarneempunt> Waarneempunt() {
  auto wnp = std::make_unique<Twaarneempunt>();
  wnp->Zonn_Id = 101;
  wnp->VoegPuntToe(10, 20, 0, 0);
  wnp->reltab.Vul(-1);
  wnp->hbm[0] = 1.5f;
  wnp->hbm[1] = 4.5f;
  wnp->reltab[0] = 0;
  wnp->reltab[2] = 1;
  wnp->maxreltab = 2;
  wnp->NRH = 2;
  return wnp;
}

const std::string Leeg = " -99.00, -99.00, -99.00,   0.00,   0.00,   0.00";

// Lp is variant 2 with a floor of -99 when written; corr_prog is variant 1
// less variant 2 without floor, so an empty variant 1 gives -999 - Lp, wider
// than its field.
TEST(Sectorregels, NiveausEnVerschillen) {
  auto wnp = Waarneempunt();
  Tsectn sectn;
  sectn.Maak(3, 10, 3, 4, -999);
  // Sector 3, height index 1 (slot 2): day 44.806 and 46.31 (difference
  // 1.504 in single precision); evening -120 below the floor, variant 1
  // empty: -999 + 120; night 45 with variant 1 empty: -999 - 45.
  sectn[3][1][1][2] = 44.806f;
  sectn[3][1][1][1] = 46.31f;
  sectn[3][1][2][2] = -120;
  sectn[3][1][3][2] = 45;
  // Sector 1, height index 0: day exactly -99 in both; evening -98.99 and
  // -97.99 (difference 0.99999 in single precision).
  sectn[1][0][1][2] = -99;
  sectn[1][0][1][1] = -99;
  sectn[1][0][2][2] = -98.99f;
  sectn[1][0][2][1] = -97.99f;
  const Tsectorhoekstap regulier{8, 2, -1, 0};
  const Tsectorhoekstap mini{10.95, 1.5, 0, 0};
  const std::vector<std::tuple<Tsectorhoekstap, int, int, int, std::string>> gevallen = {
      {regulier, 3, 2, 1,
       "     0,     0,     101,     1,  4.50, 2,   3,   2.00,   8.00,  44.81, -99.00,  45.00,   1.50,-879.00,-1044.00"},
      {regulier, 0, 0, 1, "     0,     0,     101,     1,  1.50, 0,   0,   2.00,   8.00," + Leeg},
      {mini, 1, 0, 2, "     0,     0,     101,     2,  1.50, 0,   1,   1.50,  10.95, -99.00, -98.99, -99.00,   0.00,   "
                      "1.00,   0.00"},
  };
  // One buffer for every line, as the writer keeps it: nothing of a longer
  // line before may stay behind.
  std::string regel = std::string(200, '#');
  for (const auto& [sector, k, s, isvr, verwacht] : gevallen) {
    TprintWNS::WnsRegel(regel, *wnp, sectn, sector, k, s, isvr);
    EXPECT_EQ(regel, verwacht) << k << " " << s;
  }
}

// One call writes, per sector, a line per height slot in use, with the
// worker's own item; the number of periods switched on does not matter, none
// switched on or no sectors writes nothing.
TEST(Sectorregels, EenZijdePerAanroep) {
  verkeerstest::BewaardeInstellingen bewaard;
  auto wnp = Waarneempunt();
  Tseef seef;
  seef.threadnummer = 2;
  seef.wp.WNP = wnp.get();
  seef.sh.ianst = 2;
  seef.sh.stap = {{2, 2, -1, 0}, {4, 2, -1, 0}, {6, 2, -1, 0}};
  seef.InitSectN(2, 10, 3, 4);
  verkeerstest::NeemItemregels(2, usWns);

  Stuurvariabelen.Perioden = {};
  TprintWNS::SchrijfWNS(seef, 1);
  Stuurvariabelen.Perioden[3] = true;
  TprintWNS::SchrijfWNS(seef, 1);
  seef.sh.ianst = 0;
  TprintWNS::SchrijfWNS(seef, 1);

  EXPECT_EQ(verkeerstest::NeemItemregels(2, usWns),
            (std::vector<std::string>{"     0,     0,     101,     1,  1.50, 0,   0,   2.00,   2.00," + Leeg,
                                      "     0,     0,     101,     1,  4.50, 2,   0,   2.00,   2.00," + Leeg,
                                      "     0,     0,     101,     1,  1.50, 0,   1,   2.00,   4.00," + Leeg,
                                      "     0,     0,     101,     1,  4.50, 2,   1,   2.00,   4.00," + Leeg}));
}

// A grid line: the totals of variant 2, variant 4 less variant 2 without
// floor, the point's ground height and its absolute height.
TEST(Rasterregels, NiveausVerschillenEnHoogten) {
  Traster rst;
  rst.Zonn_Id = 12345;
  rst.hbm = 1.5f;
  TToniv toniv{};
  for (int p = 1; p <= 3; ++p) toniv[0][9][p].Vul(-999);
  // Day 66.7 and 68.2 (difference exactly 1.5 in single precision); evening
  // 50 with variant 4 empty; night empty.
  toniv[0][9][1][2] = 66.7f;
  toniv[0][9][1][4] = 68.2f;
  toniv[0][9][2][2] = 50;
  EXPECT_EQ(TprintRST::RstRegel(rst, Tgkcoord(-35.5, 1234567.25, 0, 1.25f), toniv, 3, 17, 2),
            "12345,    2,    3,   17,    -35.50,1234567.25,  66.70,  50.00,-999.00,   1.50,-1049.00,   0.00,   1.25,"
            "   2.75");
}

// The grid point of the one-road model: its line goes with the item of the
// worker that computed it.
TEST(Rasterregels, InHetBestandVanDeWerker) {
  Traster rst;
  rst.Zonn_Id = 9;
  rst.hbm = 2;
  Tseef seef;
  seef.threadnummer = 3;
  seef.wp.RST = &rst;
  seef.wp.CW = Tgkcoord(0, 20, 2, 0);
  for (int p = 1; p <= 3; ++p) seef.Toniv[0][9][p].Vul(-999);
  seef.Toniv[0][9][1][2] = seef.Toniv[0][9][1][4] = 66.7f;
  verkeerstest::NeemItemregels(3, usRst);
  TprintRST::SchrijfRST(seef, 1, 1, 1);
  EXPECT_EQ(verkeerstest::NeemItemregels(3, usRst), std::vector<std::string>{"    9,    1,    1,    1,      0.00,     20.00,  66.70,-999.00,"
                                                       "-999.00,   0.00,   0.00,   0.00,   0.00,   2.00"});
}

}  // namespace
