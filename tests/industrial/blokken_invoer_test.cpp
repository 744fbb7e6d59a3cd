/*
 * Tests the reading of an input file into the global tables of gkn_wri_mod and dynar_mod, and the
 * messages that refused records give. For AlleBlokken, SetUp writes a model with the line ends
 * under test and reads it, and the test bodies compare the filled tables with literal values. For
 * Objectmeldingen, MetKnopen puts a few lines behind a fixed node block, and the tests compare
 * swits.lfout and the listing with what those lines should give. The tables outlive a single read,
 * so loops over cases call TearDown and SetUp themselves before they read the next model.
 */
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
using invoertest::Waarden;

// The model of every block kind, read with LF and with CR LF line ends: both
// give the same tables and the same checksum.
class AlleBlokken : public invoertest::Invoertest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The base SetUp comes first, because the path and the reader used below belong to the base
  // fixture. The model is read here, so a test body starts with filled tables and must not expect
  // them to be empty.
  void SetUp() override {
    invoertest::Invoertest::SetUp();
    const std::string lf = invoertest::LeesBytes(Fixture("alle_blokken.inp"));
    std::string inhoud;
    // Only the line feeds are replaced, so the fixture itself has to be stored with LF alone. A CR
    // already in it would stay in the LF run and be doubled in the CRLF run.
    for (char c : lf) {
      if (c == '\n') inhoud += GetParam();
      else inhoud += c;
    }
    const std::string pad = map_ + ".inp";
    invoertest::SchrijfBytes(pad, inhoud);
    // The copy is read instead of the fixture, so that the line ends under test are the ones the
    // reader meets.
    Lees(pad);
  }
};

// A test name may hold only letters, digits and underscores, so the line ends cannot name
// themselves. The length of the parameter picks the name: one character is LF, two are CRLF.
INSTANTIATE_TEST_SUITE_P(Regeleinden, AlleBlokken, ::testing::Values("\n", "\r\n"),
                         [](const auto& info) { return std::string(info.param).size() == 1 ? "LF" : "CRLF"; });

TEST_P(AlleBlokken, GeenMeldingenEnTellingen) {
  EXPECT_FALSE(swits.lfout);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{});
  // Where a table has both an nt and an ntal count the two agree, except for the sub-sources: ntdb
  // is 5 and ntaldb 3, and BronnenEnDeelbronnen finds exactly entries 1 to 3 filled in. Lines are
  // counted by segment: the screens SCHERM1 and SCHERM2 together make ntsch 3.
  invoertest::ExpectTellingen({
      {"ntknp", ntknp, 27},  {"ntalk", ntalk, 27},   {"ntgeb", ntgeb, 2},   {"ntalg", ntalg, 2},
      {"nttnk", nttnk, 1},   {"ntsch", ntsch, 3},    {"ntals", ntals, 3},   {"ntbod", ntbod, 1},
      {"ntveg", ntveg, 2},   {"ntalvg", ntalvg, 2},  {"ntftr", ntftr, 1},   {"ntaltr", ntaltr, 1},
      {"ntwyk", dynar_mod::ntwyk, 3}, {"ntalwk", ntalwk, 3}, {"ntagb", dynar_mod::ntagb, 3},
      {"ntalag", ntalag, 3}, {"ntbeb", dynar_mod::ntbeb, 2}, {"ntalbb", ntalbb, 2},
      {"ntkad", ntkad, 1},   {"ntbrn_i", ntbrn_i, 4}, {"ianbr", ianbr, 4},   {"ntdb", ntdb, 5},
      {"ntaldb", ntaldb, 3}, {"ntbt", ntbt, 2},      {"ntalbt", ntalbt, 2}, {"ntmac", ntmac, 1},
      {"ntras", ntras, 2},   {"ntalrs", ntalrs, 2},  {"ntwnp", ntwnp, 2},   {"ntalw", ntalw, 2},
      {"ntmbseg", dynar_mod::ntmbseg, 1}, {"ntalmb", ntalmb, 1}, {"nopt", nopt, 2},
  });

  // The checksum does not see the line ends.
  const std::int32_t som = var.ichksum;
  // The one global invoer is closed before it opens another file. The fixture is now read
  // directly, with its own line ends, and the result lands in the same var.ichksum, which is why
  // the first sum was put aside in som.
  industrie::invoer.Sluit();
  // An assertion that ends the test, since a checksum over a file that did not open would say
  // nothing about line ends.
  ASSERT_TRUE(industrie::invoer.Open(Fixture("alle_blokken.inp")));
  inv_chk_sum();
  EXPECT_EQ(var.ichksum, som);
}

// Whole centimetres: 100 x the metres, half a centimetre away from zero,
// rounded to the nearest with halves away from zero.
TEST_P(AlleBlokken, Knopen) {
  // The node number m is the index into cord. The expected coordinates are integers, so the
  // comparison is exact.
  struct Geval {
    int m;
    std::int32_t ix, iy;
  };
  // Because half a centimetre is added before rounding, a whole number of centimetres comes out
  // one higher: 50.00 m gives 5000.5 and is stored as 5001, as for node 5. A value of 123.4
  // becomes 123.9 and 124, while 122.6 becomes 123.1 and 123. Changing either the shift or the
  // rounding moves different rows of this table.
  const Geval gevallen[] = {
      {1, 124, -124},     // 1.234, -1.234: 123.4 + 0.5 and -123.4 - 0.5
      {2, 1001, 113},     // 10.00: 1000.5; 1.12: 112.5
      {3, 123, 1},        // 1.226: 123.1; 0.00 counts as positive: 0.5
      {4, -1235, 1235},   // -12.345, 12.345
      {5, 5001, 2501},
      {27, 27001, 13501},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.m);
    EXPECT_EQ(cord[g.m].ix, g.ix);
    EXPECT_EQ(cord[g.m].iy, g.iy);
    EXPECT_TRUE(cord[g.m].ldef);
    EXPECT_EQ(cord[g.m].itype, 0);
  }
  // Entry 0 is never a defined node. That lets a 0 in a node list stand for an empty place, as in
  // the ground line of nodes 1, 0, 2.
  EXPECT_FALSE(cord[0].ldef);
  EXPECT_FLOAT_EQ(cord[3].zmv, 1.0f);
  EXPECT_FLOAT_EQ(cord[1].zmv, 0.5f);
  // Corner heights of buildings and built-up areas go into z and zobj; a
  // blank height field leaves the node as it was.
  struct Hoogte {
    int m;
    float z, zobj;
  };
  // Node 2 is a corner of building 1 and keeps 0 in both fields, so its neighbours' heights do not
  // spill over to it. Node 18 shows that the two fields are separate: z is 1.0 while zobj stays 0,
  // which a corner height, written to both, could not give.
  for (const Hoogte& h : {Hoogte{1, 8.0f, 8.0f}, Hoogte{2, 0.0f, 0.0f}, Hoogte{3, 7.5f, 7.5f}, Hoogte{5, 12.0f, 12.0f},
                          Hoogte{9, 15.5f, 15.5f}, Hoogte{16, 9.0f, 9.0f}, Hoogte{17, 9.5f, 9.5f},
                          Hoogte{18, 1.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(cord[h.m].z, h.z) << h.m;
    EXPECT_FLOAT_EQ(cord[h.m].zobj, h.zobj) << h.m;
  }
}

TEST_P(AlleBlokken, GebouwenEnTanks) {
  // Places beyond the last corner are filled with 0. A building of four corners therefore ends in
  // two zeros, and one of six corners fills the array.
  EXPECT_EQ(Gehelen(geb[1].knp), (std::vector<int>{1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(Gehelen(geb[1].irfl), (std::vector<int>{10, 20, 30, 40}));
  EXPECT_TRUE(geb[1].lvlag);
  EXPECT_TRUE(lgeb[1]);
  EXPECT_EQ(geb[1].kenmerk.str(), "GEB1      ");
  EXPECT_EQ(Gehelen(geb[2].knp), (std::vector<int>{5, 6, 7, 8, 9, 10}));
  // Building 2 is off in lgeb, yet its corners and identifier are stored like those of building 1.
  // The switch tables decide what counts, not whether an entry is filled.
  EXPECT_FALSE(geb[2].lvlag);
  EXPECT_FALSE(lgeb[2]);
  // ltrc flags the reflection numbers that the objects refer to, and 0 is flagged like the others
  // once an object uses it. WaardenVoorDeFout relies on the same flags to see how far a record was
  // read.
  for (int s : {0, 10, 20, 30, 40}) EXPECT_TRUE(ltrc[s]) << s;

  EXPECT_EQ(tank[1].knp, 5);
  EXPECT_FLOAT_EQ(tank[1].diam, 6.5f);
  EXPECT_TRUE(ltnk[1]);
  EXPECT_EQ(tank[1].kenmerk, "TANK1");
}

TEST_P(AlleBlokken, SchermenEnBodemlijnen) {
  struct Segment {
    int k1, k2, r1, r2, type;
    std::vector<float> hvar;
    float fvar;
    const char* kenmerk;
  };
  // SCHERM1 runs over nodes 7, 8 and 9 and fills two entries that share node 8 and repeat the
  // reflections, type, heights and identifier. The table index is thus a segment number and not a
  // screen number. A height that was not given is kGeen, which keeps it apart from a height of 0.
  const Segment segmenten[] = {
      {7, 8, 201, 202, 3, {2.5f, 3.0f, kGeen, kGeen, 4.0f}, 1.0f, "SCHERM1"},
      {8, 9, 201, 202, 3, {2.5f, 3.0f, kGeen, kGeen, 4.0f}, 1.0f, "SCHERM1"},
      {10, 11, 0, 5, 1, {1.5f, kGeen, kGeen, kGeen, kGeen}, 0.0f, "SCHERM2"},
  };
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // The expected rows count from 0 and sch from 1, hence the shift by one.
    const Segment& v = segmenten[i - 1];
    const Schermen& s = sch[i];
    EXPECT_EQ(s.knp[1], v.k1);
    EXPECT_EQ(s.knp[2], v.k2);
    EXPECT_EQ(s.irfl[1], v.r1);
    EXPECT_EQ(s.irfl[2], v.r2);
    EXPECT_EQ(s.itype, v.type);
    EXPECT_EQ(Waarden(s.hvar), v.hvar);
    EXPECT_EQ(s.fvar[1], v.fvar);
    EXPECT_EQ(s.fvar[2], v.fvar);
    EXPECT_EQ(s.nrket, 0);
    EXPECT_TRUE(lsch[i]);
    EXPECT_EQ(s.kenmerk, v.kenmerk);
  }
  EXPECT_TRUE(ltrc[201] && ltrc[202] && ltrc[5]);

  // Nodes 1, 0, 2 are the segment 1-2.
  EXPECT_EQ(bod[1].knp[1], 1);
  EXPECT_EQ(bod[1].knp[2], 2);
  EXPECT_EQ(bod[1].itype, 1);
  EXPECT_EQ(bod[1].kenmerk, "BODEM1");
}

TEST_P(AlleBlokken, VegetatieEnTerrein) {
  // No values: the standard strip; F6.4 without a point has four decimals.
  ExpectSpectrum(veg[1].spec, {0, 0, 0, 1, 1, 1, 1, 2, 3});
  // In a field read with F6.4 a bare 2 means 2/10000 = 0.0002, the value of the last band here. A
  // decimal point in the field overrides the implied decimals. Unlike strip 1, this strip has
  // values, so the bands left blank are 0 and do not take the standard values.
  ExpectSpectrum(veg[2].spec, {0.1234f, 0.5f, 0, 0, 0, 0, 0, 0, 0.0002f});
  EXPECT_EQ(veg[2].knp[1], 13);
  EXPECT_EQ(veg[2].knp[2], 14);
  EXPECT_EQ(veg[2].kenmerk, "VEG2");

  EXPECT_FLOAT_EQ(fter[1].dmax, 12.0f);
  // The same implied decimals apply here: a bare 3 reads as 0.0003, whereas 0.5 needs its decimal
  // point.
  ExpectSpectrum(fter[1].spec, {0, 0, 0.0001f, 0.0001f, 0.0002f, 0.0002f, 0.0003f, 0.0003f, 0.5f});
  EXPECT_EQ(fter[1].knp[1], 14);
  EXPECT_EQ(fter[1].knp[2], 15);
  EXPECT_TRUE(lter[1]);
}

TEST_P(AlleBlokken, WijkenAbsorptieBebouwingKader) {
  using namespace dynar_mod;
  struct Wijk {
    int k1, k2, dicht, irfl;
    float dhuis;
  };
  // The first two entries repeat one set of properties for the segments 10-11 and 11-12. The third
  // has its own density, reflection and dhuis, so a value carried over from the entry before it
  // would show.
  const Wijk wijken[] = {{10, 11, 90, 55, 4.0f}, {11, 12, 90, 55, 4.0f}, {12, 10, 0, 56, 6.0f}};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const Wijk& v = wijken[i - 1];
    EXPECT_EQ(wyk[i].knp[1], v.k1);
    EXPECT_EQ(wyk[i].knp[2], v.k2);
    EXPECT_EQ(wyk[i].idicht, v.dicht);
    // One reflection number serves both sides of a segment, so irfl[1] and irfl[2] must be equal.
    EXPECT_EQ(wyk[i].irfl[1], v.irfl);
    EXPECT_EQ(wyk[i].irfl[2], v.irfl);
    EXPECT_FLOAT_EQ(wyk[i].dhuis, v.dhuis);
    EXPECT_FLOAT_EQ(wyk[i].dvrij, 9999.0f);
    EXPECT_TRUE(lwyk[i]);
  }
  // The boundary of the area is kept as separate segments, the last one running from node 15 back
  // to node 13. Each segment repeats the percentage and the identifier, so an entry can be used
  // without looking up its neighbours.
  const int ring[][2] = {{13, 14}, {14, 15}, {15, 13}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(agb[i].knp[1], ring[i - 1][0]);
    EXPECT_EQ(agb[i].knp[2], ring[i - 1][1]);
    EXPECT_EQ(agb[i].iperc, 60);
    EXPECT_EQ(agb[i].kenmerk, "AGB1");
  }
  EXPECT_EQ(beb[2].knp[1], 17);
  EXPECT_EQ(beb[2].knp[2], 18);
  EXPECT_EQ(beb[2].irfl[1], 70);
  EXPECT_EQ(beb[2].irfl[2], 70);
  EXPECT_TRUE(lbeb[2]);
  EXPECT_TRUE(ltrc[70]);

  EXPECT_EQ(Gehelen(kad[1].knp), (std::vector<int>{19, 20, 21, 22}));
  EXPECT_EQ(kad[1].kenmerk, "KADER1");
}

TEST_P(AlleBlokken, ReflectieEnLuchtdemping) {
  // Spectrum 12 of nine zeros keeps its flag of a spectrum.
  EXPECT_EQ(Gehelen(ktrc[12]), std::vector<int>(9, 0));
  EXPECT_TRUE(ltrc[12]);
  // ltr2 tells a spectrum that was given as zeros from one that was not given. The percentages
  // cannot do so, as ktrc holds zeros in both cases: compare number 0 below, which has a 0 in ktrc
  // and no flag.
  EXPECT_TRUE(ltr2[12]);
  EXPECT_EQ(Gehelen(ktrc[150]), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
  EXPECT_TRUE(ltr2[150]);
  // Number 0 is passed over, its 999 percent never checked.
  EXPECT_EQ(ktrc[0][1], 0);
  EXPECT_FALSE(ltr2[0]);

  const double lucht[] = {0.00002, 0.00007, 0.00024, 0.0006, 0.0011, 0.0019, 0.0037, 0.0097, 0.0329};
  // alu counts the bands from 1, the list from 0. EXPECT_DOUBLE_EQ allows four units in the last
  // place, so coefficients that had passed through single precision on the way would fail here.
  for (int b = 1; b <= 9; ++b) EXPECT_DOUBLE_EQ(alu[b], lucht[b - 1]);
  EXPECT_TRUE(var.lluchtd);
}

TEST_P(AlleBlokken, ToestandenEnMacrobronnen) {
  // Entry 0 is not read from the model. It has a blank code and a correction of 0 dB, and the
  // first state read goes into entry 1.
  EXPECT_FLOAT_EQ(btst[0].toeslag, 0.0f);
  EXPECT_TRUE(btst[0].code.IsBlanko());
  EXPECT_EQ(btst[1].code.str(), "0001");
  EXPECT_EQ(btst[1].naam, "Dagbedrijf");
  EXPECT_FLOAT_EQ(btst[1].toeslag, -3.5f);
  EXPECT_TRUE(lbt[1]);
  EXPECT_EQ(btst[1].kenmerk, "BT1");
  EXPECT_EQ(btst[2].code.str(), "0002");
  EXPECT_FLOAT_EQ(btst[2].toeslag, 2.0f);
  // State 2 is switched off but keeps its code and its correction of 2.0 dB in the table. Code
  // that uses btst has to look at lbt as well.
  EXPECT_FALSE(lbt[2]);

  EXPECT_EQ(mac[1].code.str(), "0010");
  EXPECT_EQ(mac[1].naam, "Installaties");
  EXPECT_TRUE(lmac[1]);
}

TEST_P(AlleBlokken, BronnenEnDeelbronnen) {
  using dynar_mod::lbrr;
  // Sources and sub-sources are linked from the sub-source side: dlbron[..].ibron holds the index
  // of the source in bronn. Source 1 owns entries 1 and 2, source 2 owns entry 3.
  const Bron_gg1& b1 = bronn[1];
  EXPECT_EQ(b1.knp, 5);
  EXPECT_EQ(b1.itype, 0);
  EXPECT_EQ(b1.naam, "Ventilator dak");
  // 150 percent counts as 100.
  EXPECT_EQ(Waarden(b1.fper), (std::vector<float>{1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(b1.ibodem, 1);
  EXPECT_FLOAT_EQ(b1.hbron, 2.5f);
  EXPECT_EQ(b1.kbt.str(), "0001");
  EXPECT_EQ(b1.kmac.str(), "0010");
  EXPECT_FLOAT_EQ(b1.r74, 3.0f);
  EXPECT_TRUE(b1.l81);
  EXPECT_TRUE(lbrr[1]);
  EXPECT_EQ(b1.kenmerk, "BRON1");

  // Weighting code 1: the A-weighting is added to every band given.
  EXPECT_EQ(dlbron[1].ibron, 1);
  EXPECT_DOUBLE_EQ(dlbron[1].ri, 0.0);
  EXPECT_DOUBLE_EQ(dlbron[1].hk, 180.0);
  // The A-weighting of the octave bands is -39.4 dB at 31.5 Hz, -16.1 at 125 Hz and +1.2 at 2 kHz,
  // so 50.6 is 90.0 - 39.4, 68.9 is 85.0 - 16.1 and 66.2 is 65.0 + 1.2. The second band was not
  // given and stays kGeen: adding the weighting to it would turn the marker into a level.
  ExpectSpectrum(dlbron[1].spec, {50.6f, kGeen, 68.9f, 71.4f, 71.8f, 70.0f, 66.2f, 61.0f, 53.9f});
  EXPECT_EQ(dlbron[2].ibron, 1);
  EXPECT_DOUBLE_EQ(dlbron[2].ri, 180.0);
  // Only the 500 Hz band is given: 100.0 - 3.2 = 96.8. The other eight remain marked as not given.
  ExpectSpectrum(dlbron[2].spec, {kGeen, kGeen, kGeen, kGeen, 96.8f, kGeen, kGeen, kGeen, kGeen});

  // A facade source with its one sub-source, unweighted; a negative share is 0.
  EXPECT_EQ(bronn[2].itype, 2);
  EXPECT_EQ(Waarden(bronn[2].fper), (std::vector<float>{0.5f, 0.25f, 0.0f}));
  EXPECT_FALSE(bronn[2].l81);
  EXPECT_TRUE(bronn[2].kbt.IsBlanko());
  EXPECT_EQ(dlbron[3].ibron, 2);
  EXPECT_DOUBLE_EQ(dlbron[3].ri, 45.5);
  EXPECT_DOUBLE_EQ(dlbron[3].hk, 60.0);
  ExpectSpectrum(dlbron[3].spec, {70, 71, 72, 73, 74, 75, 76, 77, 78});
  EXPECT_TRUE(lbrr[2]);

  // Switched off: its line is consumed and makes no sub-source. Without
  // sub-sources a source is off.
  EXPECT_FALSE(lbrr[3]);
  // The source that is off still has its entry, so the sources after it keep their index.
  EXPECT_EQ(bronn[3].kenmerk, "BRON3");
  // Source 4 has no sub-sources and is therefore off, although its working-time shares below are
  // stored as usual.
  EXPECT_FALSE(lbrr[4]);
  EXPECT_EQ(Waarden(bronn[4].fper), (std::vector<float>{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(iwng, 0);
}

TEST_P(AlleBlokken, MobieleBron) {
  const T_mobbr_segmenten& m = dynar_mod::mobbr_segmenten[1];
  EXPECT_EQ(m.knp[1], 23);
  EXPECT_EQ(m.knp[2], 24);
  // The identifier is kept twice: as the text of its ten-character field, leading blanks included,
  // and as the number read from it. Trimming the text would break this comparison but not the one
  // on idnr.
  EXPECT_EQ(m.kenmerk.str(), "      1001");
  EXPECT_EQ(m.idnr, 1001);
  EXPECT_EQ(m.naam, "Heftruck");
  EXPECT_DOUBLE_EQ(m.rmob1, 1.5);
  // Three separate counts, in the order of their fields. The different values 10, 4 and 1 make a
  // mix-up of the fields visible.
  EXPECT_EQ(Gehelen(m.nmob), (std::vector<int>{10, 4, 1}));
  EXPECT_DOUBLE_EQ(m.rmob2, 20.0);
  EXPECT_EQ(m.imob, 2);
  EXPECT_FLOAT_EQ(m.rmob3, 0.5f);
  EXPECT_EQ(m.kmob.str(), "0001");
  EXPECT_FLOAT_EQ(m.rmob4, 7.0f);
  ExpectSpectrum(m.spec, {kGeen, 90, 92, 95, 97, 98, 96, 92, 85.5f});
}

TEST_P(AlleBlokken, RastersEnWaarneempunten) {
  // No start or stop: all (10 + 1) x (4 + 1) points; no height: 5 m.
  const Rasters& r1 = raster[1];
  EXPECT_EQ(r1.knp, 25);
  EXPECT_FLOAT_EQ(r1.dx, 10.0f);
  EXPECT_FLOAT_EQ(r1.dy, 5.0f);
  EXPECT_EQ(r1.nx, 10);
  EXPECT_EQ(r1.ny, 4);
  EXPECT_FLOAT_EQ(r1.hgt, 5.0f);
  EXPECT_FLOAT_EQ(r1.rnr, 77.0f);
  EXPECT_EQ(r1.istart, 1);
  EXPECT_EQ(r1.istop, 55);
  EXPECT_TRUE(lras[1]);
  // This grid gives its own first and last point, so the defaults of 1 and (nx + 1) x (ny + 1)
  // must not overwrite them.
  EXPECT_EQ(raster[2].istart, 3);
  EXPECT_EQ(raster[2].istop, 20);
  EXPECT_FLOAT_EQ(raster[2].hgt, 2.0f);
  EXPECT_FALSE(lras[2]);

  // Heights 0, 1.5, 0, 4: the positive ones to the front.
  const Waarnp& w1 = wnp[1];
  EXPECT_EQ(w1.knp, 26);
  EXPECT_EQ(w1.isoort, 2);
  EXPECT_EQ(w1.naam, "Woning A");
  EXPECT_EQ(Waarden(w1.hgt), (std::vector<float>{1.5f, 4.0f, 0, 0, 0, 0, 0, 0, 0, 0}));
  // ipos leads from the position of a height in the record to its place in hgt, with 0 for a
  // position without a height. The second height given went to place 1 and the fourth to place 2.
  EXPECT_EQ(Gehelen(w1.ipos), (std::vector<int>{0, 1, 0, 2, 0, 0, 0, 0, 0, 0}));
  // nhgt is the last position that has a height, not the number of heights: 4 here, although hgt
  // holds only two. A loop over the positions runs to nhgt and skips those whose ipos is 0.
  EXPECT_EQ(w1.nhgt, 4);
  EXPECT_EQ(w1.irfl_w, -1);
  EXPECT_TRUE(w1.lvlag);
  EXPECT_TRUE(lwnp[1]);
  const Waarnp& w2 = wnp[2];
  EXPECT_EQ(w2.isoort, 1);
  EXPECT_EQ(Waarden(w2.hgt), (std::vector<float>{1.5f, 4.5f, 0, 0, 0, 0, 0, 0, 0, 0}));
  // With a gap at the second position only, position 1 keeps place 1 and position 3 moves to place
  // 2. The last position in use makes nhgt 3.
  EXPECT_EQ(Gehelen(w2.ipos), (std::vector<int>{1, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w2.nhgt, 3);
  EXPECT_EQ(w2.irfl_w, 3);
  EXPECT_FALSE(w2.lvlag);
  EXPECT_EQ(w2.kenmerk, "WNP2");
}

TEST_P(AlleBlokken, Stuurvariabelen) {
  EXPECT_EQ(var.irefl, 0);
  EXPECT_EQ(var.nvar, 5);  // 9 clamped
  EXPECT_FALSE(var.lwinter);
  EXPECT_FALSE(var.isw[0]);
  EXPECT_FLOAT_EQ(var.bodabs, 0.35f);
  EXPECT_FLOAT_EQ(var.dmaxrfl, 99999.0f);
  EXPECT_FLOAT_EQ(var.dmaxbr, 750.0f);
  // One thread goes with lmulticore off. The model of meerdere_threads.inp checks the other side:
  // four threads and the flag on.
  EXPECT_EQ(var.nthr, 1);
  EXPECT_FALSE(swits.lmulticore);
  EXPECT_FALSE(var.lregels);
  // The flags differ from their neighbours often enough that a shift by one field would fail. The
  // index runs from 0, so isw has fifteen entries.
  const bool schakelaars[15] = {false, false, false, false, true, false, false, true,
                                false, false, true, false, true, false, true};
  for (int k = 0; k <= 14; ++k) EXPECT_EQ(var.isw[k], schakelaars[k]) << k;
  // A 0 between two numbers stays in its place here, unlike the receiver heights, where the
  // positive values move to the front.
  EXPECT_EQ(Gehelen(var.iwnp_det), (std::vector<int>{3, 0, 7}));
}

// A separate fixture, since AlleBlokken has already read its own model by the time a test body
// starts.
class Stuurvariabelen : public invoertest::Invoertest {};

TEST_F(Stuurvariabelen, MeerdereThreadsEnRekenregels) {
  Lees(Fixture("meerdere_threads.inp"));
  EXPECT_FALSE(swits.lfout);
  EXPECT_EQ(var.nthr, 4);
  EXPECT_TRUE(swits.lmulticore);
  EXPECT_TRUE(var.lregels);
  EXPECT_EQ(var.nvar, 1);
  // A warning appears in the listing without setting swits.lfout, so the flag alone does not show
  // that the listing is empty. The one warning takes two lines, and both are compared.
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{" Waarschuwing: rekenregels volgens", "  KLVB-interpretatie"}));
}

}  // namespace

namespace {

using invoertest::Record;
using invoertest::Tot;
using namespace gkn_wri_mod;

class Objectmeldingen : public invoertest::Invoertest {};

// Four nodes in lines 5 to 8; the block keyword follows in line 9 and the
// record of each case in line 10.
std::vector<std::string> MetKnopen(const std::vector<std::string>& regels) {
  std::vector<std::string> r = {"T1", "T2", "T3", "COORDINATEN"};
  // Node m lies at x = m metres, y = 0. The highest number is 4, which is why the cases use 5 to 9
  // for a node out of range.
  for (int m = 1; m <= 4; ++m) r.push_back(invoertest::Knoop(m, std::to_string(m) + ".0", "0.0"));
  r.insert(r.end(), regels.begin(), regels.end());
  return r;
}

// One record per case and the listing lines it gives after the page header.
TEST_F(Objectmeldingen, Tabel) {
  // A message takes two lines, a heading with its type and a text that starts with its number. Tot
  // wraps the text lines and the echoed records, and the headings are compared as they stand.
  const std::string f1 = " Foutmelding type    1";
  const std::string f2 = " Foutmelding type    2";
  const std::string w3 = " Waarschuwing type    3";
  // Record takes pairs of a starting column and a text, so the blanks inside a text matter: they
  // align a number in its field. Column 51 holds the number of sub-source lines that follow, here
  // one, and column 121 the identifier, without which warning 2003 would come first.
  const std::string bron = Record({{1, "     1"}, {13, "Bron"}, {33, "   100"}, {51, " 1"}, {121, "B1"}});
  const std::string deel = "   0 360   80.0";
  struct Geval {
    const char* naam;
    std::vector<std::string> regels;
    std::vector<std::string> meldingen;
  };
  // Fields adjoin without separators: the reflections "  10  202001   0" are four fields of four,
  // 10, 20, 2001 and 0. A node number 0 is dropped and not refused, so "     0     3" leaves one
  // node and gives the message about two corner nodes, not the one about the range. A warning is
  // followed by the record itself and a blank line, and only then by the error.
  const Geval gevallen[] = {
      {"knoop 0", {invoertest::Knoop(0, "1.0", "1.0")},
       {f2, Tot("  2001   aantal objecten ligt buiten bereik gescande waarde,  blok :      1,  regel:      0")}},
      {"knoop tweemaal", {invoertest::Knoop(4, "9.0", "0.0")},
       {f2, Tot("  2002   knooppunt komt meer dan \xE9\xE9n keer voor,  coordinaten       ,  hoekpunt nr      4")}},
      {"te groot", {invoertest::Knoop(5, "1.2E7", "0.0")},
       {f2, Tot("  2008   waarde van co\xF6rdinaat te groot voor int*4")}},
      {"reflectie gebouw",
       {"GEBOUWEN", Record({{1, "     1     2     3     4"}, {37, "  10  202001   0"}, {121, "G1"}})},
       {f2, Tot("  2204   reflectie gebouw buiten bereik,  gebouw      1,  reflectie   2001")}},
      {"tank zonder knoop", {"TANKS", Record({{13, "   5.0"}, {121, "T1"}})},
       {f2, Tot("  2251   geen middelpunt tank/silo scherm opgegeven,  tank/silo       ,  regel nr     10")}},
      {"scherm met een knoop", {"SCHERMEN", Record({{1, "     0     3"}, {121, "S1"}})},
       {f2, Tot("  2301   scherm heeft niet twee hoekpunten,  scherm       ,  regel nr     10")}},
      {"tank buiten bereik", {"TANKS", Record({{1, "     6"}, {13, "   5.0"}, {121, "T1"}})},
       {f2, Tot("  2252   nummer middelpunt tank/silo buiten bereik,  tank/silo       ,  middelpunt nr      6")}},
      {"bodemlijn met een knoop", {"BODEMLIJNEN", Record({{1, "     1"}, {121, "B1"}})},
       {f2, Tot("  2351   bodemlijn heeft niet twee hoekpunten,  bodemlijn       ,  regel nr     10")}},
      {"bodemlijn buiten bereik", {"BODEMLIJNEN", Record({{1, "     1     9"}, {121, "B1"}})},
       {f2, Tot("  2352   nr hoekpunt bodemlijn buiten bereik,  bodemlijn       ,  hoekpunt nr      9")}},
      {"vegetatie buiten bereik", {"VEGETATIESTROKEN", Record({{1, "     1     7"}, {121, "V1"}})},
       {f2, Tot("  2402   nr hoekpunt vegetatiestrook buiten bereik,  vegetatie       ,  hoekpunt nr      7")}},
      {"terrein met een knoop", {"FABRIEKSTERREIN", Record({{1, "     0     2"}, {121, "F1"}})},
       {f2, Tot("  2451   grenslijn terrein heeft niet twee hoekpunten,  fabrieksterrein       ,  regel nr     10")}},
      {"wijk buiten bereik", {"WIJKEN", Record({{1, "     1     2     8"}, {121, "W1"}})},
       {f2, Tot("  2502   nr hoekpunt gevel woonwijk buiten bereik,  woonwijk       ,  hoekpunt nr      8")}},
      {"absorptie buiten bereik", {"BODEMABSORPTIE", Record({{1, "     5     1"}, {121, "A1"}})},
       {f2, Tot("  2552   nr hoekpunt abs.gebied buiten bereik,  bodemgebied       ,  hoekpunt nr      5")}},
      // Every node of a line is checked against the node table, the last
      // one too.
      {"scherm buiten bereik", {"SCHERMEN", Record({{1, "     1     2     7"}, {121, "S1"}})},
       {f2, Tot("  2302   nr hoekpunt scherm buiten bereik,  scherm       ,  hoekpunt nr      7")}},
      {"terrein buiten bereik", {"FABRIEKSTERREIN", Record({{1, "     1     5"}, {121, "F1"}})},
       {f2, Tot("  2452   nr hoekpunt fabrieksterrein buiten bereik,  fabrieksterrein       ,  hoekpunt nr      5")}},
      {"bebouwing buiten bereik", {"BEBOUWING", Record({{1, "     1     2     6"}, {121, "BB"}})},
       {f2, Tot("  2602   nr hoekpunt gevel bebouwing buiten bereik,  bebouwing       ,  hoekpunt nr      6")}},
      {"mobiele bron buiten bereik", {"MOBIELEBRONNEN", Record({{1, "     1     9"}, {121, "        12"}}), "   80.0"},
       {f2, Tot("  2802   nummer bron buiten bereik,  bron       ,  punt nr      9")}},
      {"vegetatie met een knoop", {"VEGETATIESTROKEN", Record({{1, "     0     3"}, {121, "V1"}})},
       {f2, Tot("  2401   vegetatiestrook heeft niet twee hoekpunten,  vegetatie       ,  regel nr     10")}},
      {"wijk met een knoop", {"WIJKEN", Record({{1, "     2"}, {121, "W1"}})},
       {f2, Tot("  2501   gevel woonwijk heeft niet twee hoekpunten,  woonwijk       ,  regel nr     10")}},
      {"absorptie met een knoop", {"BODEMABSORPTIE", Record({{1, "     0     0     3"}, {41, "  50"}, {121, "A1"}})},
       {f2, Tot("  2551   grenslijn abs.gebied heeft niet 2 punten,  bodemgebied       ,  regel nr     10")}},
      {"bebouwing met een knoop", {"BEBOUWING", Record({{1, "     4"}, {121, "BB"}})},
       {f2, Tot("  2601   gevel bebouwing heeft niet 2 hoekpunten,  bebouwing       ,  regel nr     10")}},
      {"bron zonder knoop", {"BRONNEN", Record({{13, "Bron"}, {121, "B1"}})},
       {f2, Tot("  2801   voor bron geen nummer opgegeven,  bron       ,  regel nr     10")}},
      {"bron buiten bereik", {"BRONNEN", Record({{1, "     7"}, {13, "Bron"}, {121, "B1"}})},
       {f2, Tot("  2802   nummer bron buiten bereik,  bron       ,  punt nr      7")}},
      {"mobiele bron met een knoop", {"MOBIELEBRONNEN", Record({{1, "     1"}, {121, "        12"}}), "   80.0"},
       {f2, Tot("  2801   voor bron geen nummer opgegeven,  bron       ,  regel nr     10")}},
      {"vegetatie negatief", {"VEGETATIESTROKEN", Record({{1, "     1     2"}, {37, "     5    -1"}, {121, "V1"}})},
       {f2, Tot("  2420   spectrum vegetatie moet > 0,  vegetatie      1,  waarde       ")}},
      {"terrein negatief", {"FABRIEKSTERREIN", Record({{1, "     1     2"}, {37, "  -1.0"}, {121, "F1"}})},
       {f2, Tot("  2470   spectrum fabr terrein moet > 0,  fabrieksterrein      1")}},
      {"absorptie 101", {"BODEMABSORPTIE", Record({{1, "     1     2     3"}, {41, " 101"}, {121, "A1"}})},
       {f2, Tot("  2554   perc. bodemabsorptie gebied buiten bereik,  bodemgebied      1,  percentage    101")}},
      {"kader drie punten", {"KADER", Record({{1, "     1     2     3"}, {121, "K1"}})},
       {f2, Tot("  2781   kader heeft niet vier hoekpunten,  kader       ,  regel nr     10")}},
      {"spectrum 2001", {"REFLEKTIE", "2001        50"},
       {f2, Tot("  2701   nummer reflectiespectrum buiten bereik,  reflectiespectrum   2001")}},
      {"percentage 101", {"REFLEKTIE", "  12          50 101"},
       {f2, Tot("  2702   percentage reflectie buiten bereik,  reflectiespectrum     12,  perc. reflectie    101")}},
      {"weging", {"BRONNEN", bron, deel, Record({{1, "     2"}, {51, " 1"}, {53, " 2"}, {121, "B2"}}), deel},
       {f2, Tot("  2804   code weging bronvermogen niet consistent,  bron      2")}},
      {"gevelbron met twee", {"BRONNEN", Record({{1, "     1"}, {7, "   2"}, {51, " 2"}, {121, "B1"}}), deel, deel},
       {f2, Tot("  2805   aantal (deel-)bronnen wand, cq dak onjuist,  bron      1")}},
      {"mobiele bron zonder ID", {"MOBIELEBRONNEN", "     1     2", "   80.0"},
       {f2, Tot("  2840   mob. bron dient een ID te hebben,  bron       ,  regelnr     10")}},
      {"raster zonder nulpunt", {"RASTERS", Record({{11, "  10.0  10.0   5   5"}, {121, "R1"}})},
       {f2, Tot("  2881   voor raster geen nulpunt opgegeven,  raster       ,  regel nr     10")}},
      {"raster buiten bereik", {"RASTERS", Record({{1, "     9"}, {11, "  10.0  10.0   5   5"}, {121, "R1"}})},
       {f2, Tot("  2882   nummer nulpunt raster buiten bereik,  raster       ,  punt nr      9")}},
      {"waarneempunt zonder knoop", {"WAARNEEMPUNTEN", Record({{13, "W"}, {121, "W1"}})},
       {f2, Tot("  2901   voor waarneempunt geen nummer opgegeven,  waarneempunt       ,  regel nr     10")}},
      {"waarneempunt buiten bereik", {"WAARNEEMPUNTEN", Record({{1, "     9"}, {121, "W1"}})},
       {f2, Tot("  2902   nummer waarneempunt buiten bereik,  waarneempunt       ,  punt nr      9")}},
      {"hard/zachtlijnen", {"STUURVARIABELEN", "   1   0   0   1   0   0   1"},
       {f1, Tot("  2951   Rekenen met hard/zachtlijnen niet meer mogelijk; gebruik absorptiegebieden,  invoerbestand       ")}},
      // Several messages of one record, in the order the reader meets them.
      {"hard/zachtlijnen en SRMII", {"STUURVARIABELEN", "   1   0   0   1   0   0   0"},
       {f1, Tot("  2951   Rekenen met hard/zachtlijnen niet meer mogelijk; gebruik absorptiegebieden,  invoerbestand       "),
        f1, Tot("  2952   Alleen mogelijk om met SRMII te rekenen.,  invoerbestand       ")}},
      {"mobiele bron zonder ID met een knoop", {"MOBIELEBRONNEN", "     1", "   80.0"},
       {f2, Tot("  2840   mob. bron dient een ID te hebben,  bron       ,  regelnr     10"),
        f2, Tot("  2801   voor bron geen nummer opgegeven,  bron       ,  regel nr     10")}},
      {"gebouw zonder kenmerk", {"GEBOUWEN", Record({{1, "     1     2     3     4"}, {37, "   0   02001"}})},
       {w3, Tot("  2003   Kenmerk van object mist,  regel     10"), " " + Record({{1, "     1     2     3     4"}, {37, "   0   02001"}}),
        "", f2, Tot("  2204   reflectie gebouw buiten bereik,  gebouw      1,  reflectie   2001")}},
      // One entry is reserved per strip record: the second segment does not fit.
      {"strook van drie knopen zonder kenmerk", {"VEGETATIESTROKEN", "     1     2     3"},
       {w3, Tot("  2003   Kenmerk van object mist,  regel     10"), " " + Tot("     1     2     3"), "",
        f2, Tot("  2001   aantal objecten ligt buiten bereik gescande waarde,  blok :      9,  regel:      1")}},
      // Each corner's height is read right after its node is checked.
      {"hoogte onleesbaar voor knoop buiten bereik",
       {"GEBOUWEN", Record({{1, "     1     9     3     4"}, {61, "  abc "}, {121, "G1"}})},
       {f1, Tot("  1002   leesfout invoer (format),  invoerbestand       ,  regel nr     10"),
        " " + Record({{1, "     1     9     3     4"}, {61, "  abc "}, {121, "G1"}}), ""}},
      {"knoop buiten bereik voor hoogte onleesbaar",
       {"GEBOUWEN", Record({{1, "     1     9     3     4"}, {61, "   5.0  abc "}, {121, "G1"}})},
       {f2, Tot("  2202   nr hoekpunt gebouw buiten bereik,  gebouw       ,  hoekpunt nr      9")}},
      {"reflectie tweede zijde scherm", {"SCHERMEN", Record({{1, "     1     2     3"}, {37, "   12001"}, {121, "S1"}})},
       {f2, Tot("  2304   reflectie scherm buiten bereik,  scherm      1,  reflectie   2001")}},
      {"reflectie wijk", {"WIJKEN", Record({{1, "     1     2"}, {41, "2001"}, {121, "W1"}})},
       {f2, Tot("  2504   reflectie gevel woonwijk buiten bereik,  woonwijk      1,  reflectie   2001")}},
      {"reflectie bebouwing", {"BEBOUWING", Record({{1, "     1     2"}, {41, "  -1"}, {121, "BB"}})},
       {f2, Tot("  2604   reflectie gevel bebouwing buiten bereik,  bebouwing      1,  reflectie     -1")}},
      {"kader buiten bereik", {"KADER", Record({{1, "     1     2     3     8"}, {121, "K1"}})},
       {f2, Tot("  2782   nr hoekpunt kader buiten bereik,  kader       ,  regel nr      8")}},
      // k = -1 takes one from the sub-sources counted, so the next source's
      // line finds no room.
      {"deelbron boven reserve",
       {"BRONNEN", Record({{1, "     1"}, {51, "-1"}, {121, "B0"}}), Record({{1, "     2"}, {51, " 1"}, {121, "B1"}}), deel},
       {f2, Tot("  2001   aantal objecten ligt buiten bereik gescande waarde,  blok :     19,  regel:      0")}},
      {"deelbronregel onleesbaar", {"BRONNEN", bron, "   0 3x0   80.0"},
       {f1, Tot("  1002   leesfout invoer (format),  invoerbestand       ,  regel nr     11"), " " + Tot("   0 3x0   80.0"),
        ""}},
      // The number of mobile sources read before this one.
      {"weging mobiele bron",
       {"BRONNEN", bron, deel, "MOBIELEBRONNEN", Record({{1, "     1     2"}, {65, " 2"}, {121, "        12"}}), "   80.0"},
       {f2, Tot("  2804   code weging bronvermogen niet consistent,  bron      0")}},
      // The pre-scan cannot read the fields it counts with.
      {"schermknoop onleesbaar", {"SCHERMEN", Record({{1, "     1  1-2 "}, {121, "S1"}})},
       {f1, Tot("  1001   fout bij inlezen invoerbestand,  invoerbestand       ,  regel nr     10"),
        " " + Record({{1, "     1  1-2 "}, {121, "S1"}}), ""}},
      {"aantal deelbronnen onleesbaar", {"BRONNEN", Record({{1, "     1"}, {51, "1x"}, {121, "B1"}}), deel},
       {f1, Tot("  1001   fout bij inlezen invoerbestand,  invoerbestand       ,  regel nr     10"),
        " " + Record({{1, "     1"}, {51, "1x"}, {121, "B1"}}), ""}},
      // The pre-scan cannot read the node number.
      {"knoopnummer onleesbaar", {"  1-2        1.0       1.0"},
       {f1, Tot("  1001   fout bij inlezen invoerbestand,  invoerbestand       ,  regel nr      9"),
        " " + Tot("  1-2        1.0       1.0"), ""}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // GoogleTest runs SetUp and TearDown once for the whole test, so they are called by hand
    // between cases. Otherwise a case would start with the nodes and messages of the one before
    // it. The pair leaves the fixture set up, ready for GoogleTest's own TearDown at the end.
    TearDown();
    SetUp();
    Lees(Bestand(MetKnopen(g.regels)));
    // Each case ends in an error, including those whose first message is only a warning.
    EXPECT_TRUE(swits.lfout);
    // The whole list is compared, so an additional message, or the same messages in another order,
    // fails the case.
    EXPECT_EQ(Meldingen(), g.meldingen);
  }
}

// The bounds of the values that would overflow the levels or the result
// files: on the bound a value passes, beyond it the record is refused with
// its line or its node. A grid's points must print as well as its origin.
TEST_F(Objectmeldingen, GrenzenVanWaarden) {
  const std::string f1 = " Foutmelding type    1";
  const std::string bron = Record({{1, "     1"}, {13, "Bron"}, {33, "   100"}, {51, " 1"}, {121, "B1"}});
  // The lambdas build a record that is valid in all but one field, so that a refusal can only come
  // from the value under test.
  auto toestand = [](const char* toeslag) { return Record({{1, "0001"}, {7, "Toestand"}, {27, toeslag}, {121, "BT1"}}); };
  auto maatregel = [](const char* db) { return Record({{1, "     1"}, {13, "Bron"}, {33, "   100"}, {51, " 1"}, {74, db}, {121, "B1"}}); };
  // Node 5 is new. One of the numbers 1 to 4 would be refused as a duplicate before its heights
  // mattered.
  auto knoop = [](const char* z, const char* zmv) { return Record({{1, "     5       1.0       1.0"}, {27, z}, {37, zmv}}); };
  // Receiver heights from column 33 in fields of six: the third given.
  auto waarneempunt = [](const char* hoogte) {
    // Columns 33 to 44 take the first two heights, 1.5 and 0.0, so the tested height starts at
    // column 45. A test of the first field alone would not show whether the later ones are checked
    // too.
    return Record({{1, "     1"}, {33, "   1.5   0.0"}, {45, hoogte}, {121, "W1"}});
  };
  auto raster = [](const char* dx, const char* nx) {
    // The origin is node 1 at x = 1 m. The step and the count in y are fixed at 1, so only the x
    // direction can pass the bound.
    return Record({{1, "     1"}, {11, dx}, {17, "   1.0"}, {23, nx}, {27, "   1"}, {121, "R1"}});
  };
  auto bronhoogte = [](const char* h) {
    return Record({{1, "     1"}, {13, "Bron"}, {33, "   100"}, {51, " 1"}, {57, h}, {121, "B1"}});
  };
  const char* kNietAfdrukbaar =
      "  2853   waarde niet af te drukken in de invoerecho van .uit of in .rst en .rai,  regel     10";
  // Nine fields of eight characters. The cases keep the first 64 characters, which are eight
  // fields of 0.0, and put their own value in the ninth.
  const std::string nul = "     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0";
  struct Geval {
    const char* naam;
    std::vector<std::string> regels;
    std::vector<std::string> meldingen;
  };
  // An empty list means that the record passes, and the loop below derives the expected
  // swits.lfout from it.
  const std::vector<std::string> geen;
  // The print bounds follow from the column widths, in which a minus sign costs a digit. F6.1
  // holds six characters: 9999.9 and -999.9 fit, 10000.0 and -1000.0 need seven. F8.2 ends in the
  // same way at 99999.99 and -9999.99, and F6.2 at 999.99 and -99.99. Whoever widens a column of
  // the output has to move the bound and its cases along with it.
  const Geval gevallen[] = {
      {"250 dB", {"BRONNEN", bron, "   0 360  250.0"}, geen},
      {"250.1 dB", {"BRONNEN", bron, "   0 360   80.0  250.1"},
       {f1, Tot("  2843   bronvermogen hoger dan 250 dB,  regel     11")}},
      {"toestand 100", {"BEDRIJFSTOESTAND", toestand(" 100.0")}, geen},
      {"toestand -100", {"BEDRIJFSTOESTAND", toestand("-100.0")}, geen},
      {"toestand 100.5", {"BEDRIJFSTOESTAND", toestand(" 100.5")},
       {f1, Tot("  2844   toeslag bedrijfstoestand buiten -100 tot 100 dB,  regel     10")}},
      {"toestand -101", {"BEDRIJFSTOESTAND", toestand("  -101")},
       {f1, Tot("  2844   toeslag bedrijfstoestand buiten -100 tot 100 dB,  regel     10")}},
      {"maatregel -100", {"BRONNEN", maatregel("  -100"), "   0 360   80.0"}, geen},
      {"maatregel 101", {"BRONNEN", maatregel("   101"), "   0 360   80.0"},
       {f1, Tot("  2847   maatregel bron buiten -100 tot 100 dB,  regel     10")}},
      {"luchtdemping 0", {"LUCHTDEMPING", nul}, geen},
      {"luchtdemping -0.001", {"LUCHTDEMPING", nul.substr(0, 64) + "  -0.001"},
       {f1, Tot("  2845   luchtdemping negatief,  regel     10")}},
      // x and y in F10.2, heights in F8.2 of ".rst" and ".rai". The node
      // table holds x shifted half a centimetre away from zero: 9999999.99
      // becomes 10000000.00 and -999999.99 becomes -1000000.00.
      {"x 9999999.98", {invoertest::Knoop(5, "9999999.98", "-999999.98")}, geen},
      {"x 9999999.99", {invoertest::Knoop(5, "9999999.99", "0.0")},
       {f1, Tot("  2846   co\xF6rdinaten knooppunt niet af te drukken in .rst en .rai,  knooppunt      5")}},
      {"x 10000000", {invoertest::Knoop(5, "10000000.0", "0.0")},
       {f1, Tot("  2846   co\xF6rdinaten knooppunt niet af te drukken in .rst en .rai,  knooppunt      5")}},
      {"y -1000000", {invoertest::Knoop(5, "0.0", "-1000000.0")},
       {f1, Tot("  2846   co\xF6rdinaten knooppunt niet af te drukken in .rst en .rai,  knooppunt      5")}},
      {"hoogten op de grens", {knoop("  99999.99", "  -9999.99")}, geen},
      {"z 100000", {knoop("  100000.0", "       0.0")},
       {f1, Tot("  2846   co\xF6rdinaten knooppunt niet af te drukken in .rst en .rai,  knooppunt      5")}},
      {"zmv -10000", {knoop("       0.0", "  -10000.0")},
       {f1, Tot("  2846   co\xF6rdinaten knooppunt niet af te drukken in .rst en .rai,  knooppunt      5")}},
      // A grid from node 1 (x = 1 m): 1000 steps of 9999.9 m (9999.900390625
      // in single precision) end at 9999901.39 m, 1001 at 10009901.29 m;
      // 1002 steps of -999.9 m at -1001898.8 m.
      {"raster tot 9999901 m", {"RASTERS", raster("9999.9", "1000")}, geen},
      {"raster tot 10009901 m", {"RASTERS", raster("9999.9", "1001")},
       {f1, Tot("  2848   raster reikt buiten de kolommen van .rst,  regel     10")}},
      {"raster tot -1001899 m", {"RASTERS", raster("-999.9", "1002")},
       {f1, Tot("  2848   raster reikt buiten de kolommen van .rst,  regel     10")}},
      // The listing's input echo prints a grid's steps in F6.1, a source's
      // height in F6.2 and the air absorption in F8.5.
      {"rasterstap 10000", {"RASTERS", raster(" 10000", "   1")}, {f1, Tot(kNietAfdrukbaar)}},
      {"rasterstap -1000", {"RASTERS", raster(" -1000", "   1")}, {f1, Tot(kNietAfdrukbaar)}},
      {"bronhoogte 999.99", {"BRONNEN", bronhoogte("999.99"), "   0 360   80.0"}, geen},
      {"bronhoogte -99.99", {"BRONNEN", bronhoogte("-99.99"), "   0 360   80.0"}, geen},
      {"bronhoogte 1000", {"BRONNEN", bronhoogte("1000.0"), "   0 360   80.0"}, {f1, Tot(kNietAfdrukbaar)}},
      {"bronhoogte -100", {"BRONNEN", bronhoogte("  -100"), "   0 360   80.0"}, {f1, Tot(kNietAfdrukbaar)}},
      {"luchtdemping 99.99999", {"LUCHTDEMPING", nul.substr(0, 64) + "99.99999"}, geen},
      {"luchtdemping 100", {"LUCHTDEMPING", nul.substr(0, 64) + "   100.0"}, {f1, Tot(kNietAfdrukbaar)}},
      // ".WNH" prints a receiver's heights in F5.2: 99.99 m is the highest;
      // 99.995 m rounds to 100.00. A height of 0 or below is no height.
      {"waarneemhoogte 99.99", {"WAARNEEMPUNTEN", waarneempunt(" 99.99")}, geen},
      {"waarneemhoogte -1000", {"WAARNEEMPUNTEN", waarneempunt(" -1000")}, geen},
      {"waarneemhoogte 99.995", {"WAARNEEMPUNTEN", waarneempunt("99.995")},
       {f1, Tot("  2849   waarneemhoogte niet af te drukken in .WNH (100 m of meer),  regel     10")}},
      {"waarneemhoogte 100", {"WAARNEEMPUNTEN", waarneempunt("   100")},
       {f1, Tot("  2849   waarneemhoogte niet af te drukken in .WNH (100 m of meer),  regel     10")}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TearDown();
    SetUp();
    Lees(Bestand(MetKnopen(g.regels)));
    // The flag must be set exactly when a message is expected. None of these cases gives a warning
    // alone, which would break that rule.
    EXPECT_EQ(swits.lfout, !g.meldingen.empty());
    EXPECT_EQ(Meldingen(), g.meldingen);
  }
}

// What a reader has stored before its message stays.
TEST_F(Objectmeldingen, WaardenVoorDeFout) {
  Lees(Bestand(MetKnopen({"GEBOUWEN", Record({{1, "     1     2     3     4"}, {37, "  10  202001   0"}, {121, "G1"}}),
                          "REFLEKTIE", "  12          50 101"})));
  // The reflections are handled field by field: 10 and 20 are flagged before 2001 is refused.
  EXPECT_TRUE(ltrc[10]);
  EXPECT_TRUE(ltrc[20]);
  // The 0 is the fourth field, behind the refused 2001, so it is not reached. In GebouwenEnTanks,
  // where nothing is refused, number 0 does get its flag.
  EXPECT_FALSE(ltrc[0]);
  // The building is already counted when its reflection is refused, so the table holds one entry
  // that is only partly filled.
  EXPECT_EQ(ntalg, 1);

  TearDown();
  SetUp();
  Lees(Bestand(MetKnopen({invoertest::Knoop(4, "9.0", "0.0")})));
  // The second record for node 4 has replaced the first: 9.0 m gives 900.5 and so 901, where 4.0 m
  // had given 401. The duplicate is reported after the coordinates are stored.
  EXPECT_EQ(cord[4].ix, 901);
  // The duplicate does not raise the number of nodes.
  EXPECT_EQ(ntalk, 4);

  TearDown();
  SetUp();
  Lees(Bestand(MetKnopen({"REFLEKTIE", "  12          50 101"})));
  EXPECT_EQ(ktrc[12][1], 50);
  // Band 2 does not hold the refused 101 but 12, the number of the spectrum itself. The percentage
  // is checked before it is stored, whereas band 1, which passed, has its 50.
  EXPECT_EQ(ktrc[12][2], 12);
}

// Records without an identifier never report the identifier of the object
// read before them.
TEST_F(Objectmeldingen, GeenKenmerkVanEerderObject) {
  // The tank leaves TANK1 as the last identifier read. The control record has none of its own and
  // draws message 2952 alone: its third value is 1, where the 0 in Tabel also gave 2951.
  Lees(Bestand(MetKnopen({"TANKS", Record({{1, "     1"}, {13, "   5.0"}, {121, "TANK1"}}), "STUURVARIABELEN",
                          "   1   0   1   1   0   0   0"})));
  ASSERT_NE(lu_scratch, nullptr);
  // The reader has written to this stream, so its position lies behind the message. C also
  // requires a repositioning between writing to a stream and reading from it.
  std::rewind(lu_scratch);
  char regel[400] = {};
  ASSERT_NE(std::fgets(regel, sizeof regel, lu_scratch), nullptr);
  const std::string r(regel);
  // The checks below use characters 5 to 139. Without this assertion a shorter line would make
  // substr throw or compare less than was meant.
  ASSERT_GE(r.size(), 140u);
  EXPECT_EQ(r.substr(5, 6), "  2952");
  // The expected text is the end of one quoted field, a comma and a quoted field of ten blanks: 3
  // + 10 + 1 = 14 characters. Ten is the full width of an identifier, so even a remnant of TANK1
  // would show.
  EXPECT_EQ(r.substr(126, 14), "\",\"          \"");
}

}  // namespace
