// Model files written the way a user writes them, read as a run reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/industrial/invoer_hulp.h"

namespace {

using namespace gkn_wri_mod;
using invoertest::ExpectSpectrum;
using invoertest::Fixture;
using invoertest::Gehelen;
using invoertest::kGeen;
using invoertest::Tot;
using invoertest::Waarden;

class Buiten : public invoertest::Invoertest {};

// A screen of four nodes, then two ground-line records whose node fields hold
// only zeros: the pre-scan counts -1 for each of those. The three screen
// segments must still fit their table, and the first ground line is the fault
// that is reported.
TEST_F(Buiten, BodemlijnZonderKnoopLaatSchermenHunRuimte) {
  Lees(Fixture("buiten/bodemlijn_zonder_knoop.inp"));
  EXPECT_EQ(ntsch, 3);
  EXPECT_EQ(ntbod, -2);
  EXPECT_EQ(ntals, 3);
  ASSERT_TRUE(sch.Bestaat());
  EXPECT_GE(sch.Boven(), 3);
  EXPECT_EQ(sch[3].knp[1], 3);
  EXPECT_EQ(sch[3].knp[2], 4);
  const std::vector<std::string> verwacht = {
      " Foutmelding type    2",
      Tot("  2351   bodemlijn heeft niet twee hoekpunten,  bodemlijn       ,  regel nr     12")};
  EXPECT_EQ(Meldingen(), verwacht);
}

// Every block written with numbers where a user may put them: left in their
// field, with blanks inside ("  1 2 " is 12), without a decimal point, with
// an exponent; short records, blank fields, a sub-source line that starts
// with "-", a switched-off source whose garbage line is never read, node
// 999999, a duplicate identifier, CR LF line ends and text after END without
// a line end. The values below are worked out by hand from the layouts.
class RareKolommen : public invoertest::Invoertest {
 protected:
  void SetUp() override {
    invoertest::Invoertest::SetUp();
    Lees(Fixture("buiten/rare_kolommen.inp"));
  }
};

TEST_F(RareKolommen, AlleenDeOntbrekendeKenmerkMeldt) {
  EXPECT_FALSE(swits.lfout);
  // Line 37 counts the comment line and the three continuation lines.
  const std::string ontvanger = invoertest::Record(
      {{1, "     5  -3  Huis                  -1.0   1.5"}, {87, "   9.0"}, {96, "9   0"}});
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{" Waarschuwing type    3",
                                                   Tot("  2003   Kenmerk van object mist,  regel     37"),
                                                   " " + ontvanger, ""}));
  invoertest::ExpectTellingen({
      {"ntknp", ntknp, 999999}, {"ntalk", ntalk, 999999}, {"ntalg", ntalg, 1}, {"ntalt", ntalt, 2},
      {"ntsch", ntsch, 1},      {"ntals", ntals, 1},      {"ntbrn_i", ntbrn_i, 3}, {"ianbr", ianbr, 3},
      // two sub-source lines, one consumed by the switched-off source, none
      // for the last source, and one per mobile source
      {"ntdb", ntdb, 4},        {"ntaldb", ntaldb, 2},    {"ntalmb", ntalmb, 1}, {"ntalrs", ntalrs, 1},
      {"ntalw", ntalw, 2},      {"ntalkd", ntalkd, 1},    {"nopt", nopt, 2},
  });
}

// 100 x the metres, half a centimetre away from zero, nearest integer.
TEST_F(RareKolommen, Knopen) {
  struct Geval {
    int m;
    std::int32_t ix, iy;
  };
  const Geval gevallen[] = {
      {1, 12301, 1251},      // "123" without a point: 12300 + 0.5; "  1 2.5" is 12.5
      {12, 15001, -26},      // node "  1 2 "; 1.5E2; -2.5e-1: -25 - 0.5
      {2, 201, -1},          // 2D0; -0.004: -0.4 - 0.5
      {3, 1, 1},             // a record of the node number only
      {4, -12346, 1},        // -123.456: -12345.6 - 0.5; 0.0049: 0.49 + 0.5
      {5, 1001, 113},        // 1.0E+1; 1.12
      {6, 251, -251},        // 2.50 and -2.50: halves away from zero
      {7, 10000, 1},         // 99.9999: 9999.99 + 0.5
      {999999, 101, 201},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.m);
    EXPECT_EQ(cord[g.m].ix, g.ix);
    EXPECT_EQ(cord[g.m].iy, g.iy);
    EXPECT_TRUE(cord[g.m].ldef);
  }
  for (int m : {8, 11, 13, 999998}) EXPECT_FALSE(cord[m].ldef) << m;
  EXPECT_FLOAT_EQ(cord[1].zmv, -0.5f);
  // The building's height fields pair with its compacted node list: the
  // blank third field leaves node 3 as its record gave it.
  struct Hoogte {
    int m;
    float z;
  };
  for (const Hoogte& h : {Hoogte{1, 5.0f}, Hoogte{2, 6.0f}, Hoogte{3, 0.0f}, Hoogte{4, 7.5f}, Hoogte{12, 0.0f}}) {
    EXPECT_FLOAT_EQ(cord[h.m].z, h.z) << h.m;
    EXPECT_FLOAT_EQ(cord[h.m].zobj, h.z) << h.m;
  }
}

TEST_F(RareKolommen, GeometrischeObjecten) {
  // Node fields 1, 2, blank, 3, 4: four corners; spectra "12  ", "  34", " 5 6".
  EXPECT_EQ(Gehelen(geb[1].knp), (std::vector<int>{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(Gehelen(geb[1].irfl), (std::vector<int>{12, 34, 56, 0}));
  EXPECT_TRUE(geb[1].lvlag);
  EXPECT_EQ(geb[1].kenmerk.str(), "GEB 1     ");
  for (int s : {0, 12, 34, 56}) EXPECT_TRUE(ltrc[s]) << s;

  // Both tanks keep the same identifier; a negative diameter is made positive.
  EXPECT_EQ(tank[1].knp, 5);
  EXPECT_FLOAT_EQ(tank[1].diam, 8.0f);
  EXPECT_EQ(tank[2].knp, 6);
  EXPECT_FLOAT_EQ(tank[2].diam, 7.0f);
  EXPECT_EQ(tank[1].kenmerk, "DUBBEL");
  EXPECT_EQ(tank[2].kenmerk, "DUBBEL");

  // Nodes 7, 0, 12 make one segment; "   3." is 3 and "3 5  " is 35.
  EXPECT_EQ(sch[1].knp[1], 7);
  EXPECT_EQ(sch[1].knp[2], 12);
  EXPECT_EQ(sch[1].irfl[1], 1);
  EXPECT_EQ(sch[1].irfl[2], 2);
  EXPECT_EQ(sch[1].itype, 5);
  EXPECT_EQ(Waarden(sch[1].hvar), (std::vector<float>{2.5f, kGeen, 3.0f, 35.0f, kGeen}));
  EXPECT_EQ(sch[1].fvar[1], 0.0f);

  EXPECT_EQ(Gehelen(kad[1].knp), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Gehelen(ktrc[2000]), (std::vector<int>{100, 0, 50, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(ltrc[2000]);
  EXPECT_TRUE(ltr2[2000]);
  const double lucht[] = {0.0012, 0.005, 0.0005, 1.0, 0, 0, 0, 0, 0};
  for (int b = 1; b <= 9; ++b) EXPECT_DOUBLE_EQ(alu[b], lucht[b - 1]) << b;
}

TEST_F(RareKolommen, BronnenEnDeelbronnen) {
  using dynar_mod::lbrr;
  const Bron_gg1& b = bronn[1];
  EXPECT_EQ(b.knp, 2);
  EXPECT_EQ(b.naam, "Pomp");
  EXPECT_EQ(Waarden(b.fper), (std::vector<float>{1.0f, 0.0f, 33.3f * 0.01f}));
  EXPECT_EQ(b.ibodem, 1);
  EXPECT_FLOAT_EQ(b.hbron, 2.5f);
  EXPECT_EQ(b.kbt, "A1");
  EXPECT_EQ(b.kmac, "M1");
  EXPECT_FLOAT_EQ(b.r74, 10.0f);
  EXPECT_TRUE(b.l81);
  EXPECT_TRUE(lbrr[1]);

  // Weighting code 1: -39.4, -26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1
  // added to 80, 8.0E1, blank, "  1 0 0", -10, 90, 90.5, 70, 60.
  EXPECT_EQ(dlbron[1].ibron, 1);
  EXPECT_DOUBLE_EQ(dlbron[1].ri, 45.0);
  EXPECT_DOUBLE_EQ(dlbron[1].hk, 90.0);
  ExpectSpectrum(dlbron[1].spec, {40.6f, 53.8f, kGeen, 91.4f, -13.2f, 90.0f, 91.7f, 71.0f, 58.9f});
  // A line starting with "-" is a sub-source line, not a comment; cut short
  // after its first band.
  EXPECT_EQ(dlbron[2].ibron, 1);
  EXPECT_DOUBLE_EQ(dlbron[2].ri, -90.0);
  EXPECT_DOUBLE_EQ(dlbron[2].hk, 30.0);
  ExpectSpectrum(dlbron[2].spec, {55.6f, kGeen, kGeen, kGeen, kGeen, kGeen, kGeen, kGeen, kGeen});

  EXPECT_FALSE(lbrr[2]);
  EXPECT_EQ(bronn[2].kenmerk, "BRON2");
  EXPECT_EQ(bronn[3].itype, 5);
  EXPECT_FALSE(lbrr[3]);

  const T_mobbr_segmenten& m = dynar_mod::mobbr_segmenten[1];
  EXPECT_EQ(m.knp[1], 1);
  EXPECT_EQ(m.knp[2], 2);
  EXPECT_EQ(m.idnr, 42);
  EXPECT_EQ(m.naam, "Shovel");
  EXPECT_DOUBLE_EQ(m.rmob1, 2.5);
  EXPECT_EQ(Gehelen(m.nmob), (std::vector<int>{3, 0, -1}));
  EXPECT_DOUBLE_EQ(m.rmob2, 15.0);
  EXPECT_EQ(m.imob, 1);
  EXPECT_FLOAT_EQ(m.rmob3, 0.5f);
  EXPECT_EQ(m.kmob, "K9");
  EXPECT_FLOAT_EQ(m.rmob4, 100.0f);
  ExpectSpectrum(m.spec, {80.0f, 90.0f, kGeen, kGeen, kGeen, kGeen, kGeen, kGeen, kGeen});
}

TEST_F(RareKolommen, RasterWaarneempuntenStuurvariabelen) {
  const Rasters& r = raster[1];
  EXPECT_EQ(r.knp, 3);
  EXPECT_FLOAT_EQ(r.dx, 5.0f);
  EXPECT_FLOAT_EQ(r.dy, 2.5f);
  EXPECT_EQ(r.nx, 2);
  EXPECT_EQ(r.ny, 3);  // "3   "
  EXPECT_FLOAT_EQ(r.hgt, 5.0f);
  EXPECT_FLOAT_EQ(r.rnr, -7.0f);
  // A stop of 0: all (2 + 1) x (3 + 1) points, also when a start is given.
  EXPECT_EQ(r.istart, 1);
  EXPECT_EQ(r.istop, 12);

  const Waarnp& w1 = wnp[1];
  EXPECT_EQ(w1.knp, 5);
  EXPECT_EQ(w1.isoort, 0);
  EXPECT_EQ(Waarden(w1.hgt), (std::vector<float>{1.5f, 9.0f, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Gehelen(w1.ipos), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(w1.nhgt, 10);
  EXPECT_EQ(w1.irfl_w, 9);
  EXPECT_FALSE(w1.lvlag);
  EXPECT_TRUE(w1.kenmerk.IsBlanko());
  const Waarnp& w2 = wnp[2];
  EXPECT_EQ(w2.knp, 999999);
  EXPECT_EQ(w2.isoort, 1);
  EXPECT_EQ(w2.nhgt, 0);
  EXPECT_EQ(Gehelen(w2.ipos), std::vector<int>(10, 0));
  EXPECT_EQ(w2.irfl_w, -1);
  EXPECT_TRUE(w2.lvlag);

  // Record 1 with "abcd" in the columns that its layout skips.
  EXPECT_EQ(var.irefl, 0);
  EXPECT_EQ(var.nvar, 5);
  EXPECT_FALSE(var.lwinter);
  EXPECT_TRUE(var.isw[0]);
  EXPECT_FLOAT_EQ(var.bodabs, 0.25f);
  EXPECT_FLOAT_EQ(var.dmaxrfl, 99999.0f);
  EXPECT_FLOAT_EQ(var.dmaxbr, 100.0f);
  EXPECT_EQ(var.nthr, 1);
  EXPECT_FALSE(swits.lmulticore);
  const bool schakelaars[15] = {true,  false, false, false, true,  false, false, true,
                                false, false, false, true,  true,  false, true};
  for (int k = 0; k <= 14; ++k) EXPECT_EQ(var.isw[k], schakelaars[k]) << k;
  EXPECT_EQ(Gehelen(var.iwnp_det), (std::vector<int>{3, -2, 999}));
}

// The file ends, or a keyword or a blank line stands, where a continuation
// line belongs: a continuation line is read as it stands, never classified.
TEST_F(Buiten, EindeInEenBlok) {
  const std::string bron = invoertest::Record({{1, "     1"}, {13, "Bron"}, {33, "   100"}, {51, " 1"}, {121, "B1"}});
  const std::string bron3 = invoertest::Record({{1, "     1"}, {13, "Bron"}, {33, "   100"}, {51, " 3"}, {121, "B1"}});
  const std::string mobiel = invoertest::Record({{1, "     1     2"}, {15, "Heftruck"}, {121, "        12"}});
  struct Geval {
    const char* naam;
    std::vector<std::string> regels;
    std::vector<std::string> meldingen;
  };
  const Geval gevallen[] = {
      {"na een bloknaam", {"BRONNEN"}, {}},
      {"blanco deelbronregel", {"BRONNEN", bron, "", "END"}, {}},
      {"spectrumregel ontbreekt",
       {"MOBIELEBRONNEN", mobiel},
       {" Foutmelding type    1", Tot("  1001   fout bij inlezen invoerbestand,  invoerbestand       ,  regel nr      8"),
        " " + mobiel, ""}},
      // END is read as the sub-source line it stands for.
      {"END als deelbronregel",
       {"BRONNEN", bron, "END"},
       {" Foutmelding type    1", Tot("  1002   leesfout invoer (format),  invoerbestand       ,  regel nr      9"),
        " " + Tot("END"), ""}},
      // The pre-scan does not count a source whose lines the file lacks.
      {"deelbronregels ontbreken",
       {"BRONNEN", bron3, "   0 360   80.0"},
       {" Foutmelding type    2",
        Tot("  2001   aantal objecten ligt buiten bereik gescande waarde,  blok :     19,  regel:      0")}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TearDown();
    SetUp();
    std::vector<std::string> regels = {"T1", "T2", "T3", "COORDINATEN", invoertest::Knoop(1, "1.0", "1.0"),
                                       invoertest::Knoop(2, "2.0", "1.0")};
    regels.insert(regels.end(), g.regels.begin(), g.regels.end());
    Lees(Bestand(regels));
    EXPECT_EQ(swits.lfout, !g.meldingen.empty());
    EXPECT_EQ(Meldingen(), g.meldingen);
  }
}

}  // namespace
