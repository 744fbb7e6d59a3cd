/*
 * Checks the start-up values, capacities and index checks of the tables that hold a model in
 * memory. The fixture tests share one set of global tables, counts and flags: they put figures in
 * the counts, call an init or allocate routine and read the same globals back. Counts, and the
 * thread count where a test sets it, have to be in place before the allocate call, and a table has
 * to be released before it can be made again. The remaining tests use local arrays, level slots
 * and texts, so they need no clearing of the model before or after.
 */
#include <gtest/gtest.h>
#include <omp.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "platform/tekstbestand.h"
#include "invoer_hulp.h"
#include "tests/bestand_hulp.h"

namespace {

using namespace gkn_wri_mod;

// Every test starts from the start-up state of a run with empty tables and
// no capacities, and leaves the number of threads as it found it.
class Tabellen : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::LeegModel();
    invoertest::NieuweRun();
    swits.lmulticore = true;  // keeps the console free of the messages
    // Taken before the test body runs, because the test of the index ranges sets the process-wide
    // maximum to 8.
    draden_ = omp_get_max_threads();
  }
  // Runs after a failed ASSERT as well, so a test that stops halfway leaves neither its tables nor
  // its thread count behind. Tables left standing would make the next allocation fail with 5010.
  void TearDown() override {
    omp_set_num_threads(draden_);
    invoertest::LeegModel();
    swits.lmulticore = false;
  }

  int draden_ = 0;
};

// The fields set first get values that differ from the start values, so that the checks on them
// prove a reset and not a value that was there already. File name 13 is the exception: slots 1 to
// 12 are blanked and 13 keeps its text.
TEST_F(Tabellen, StartOptiesNaInit01) {
  fname[1] = "invoer.inv";
  fname[13] = "blijft";
  var.nthr = 7;
  swits.lfout = true;
  init01_ind();
  EXPECT_EQ(var.irefl, 1);
  EXPECT_EQ(var.nvar, 1);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(var.iwnp_det[k], 0);
  EXPECT_EQ(var.nras_gev, 0);
  EXPECT_EQ(var.npnt_gev, 0);
  EXPECT_EQ(var.kol_id1, 121);
  EXPECT_EQ(var.kol_id2, 130);
  EXPECT_EQ(var.kol_uit, 111);
  EXPECT_EQ(var.ichksum, 0);
  EXPECT_EQ(var.nthr, 0);
  EXPECT_EQ(var.bodabs, -1.0f);
  EXPECT_EQ(var.dmaxrfl, 99999.0f);
  EXPECT_EQ(var.dmaxbr, 99999.0f);
  EXPECT_EQ(var.hrst, 5.0f);
  EXPECT_FALSE(var.lrst_kop);
  EXPECT_FALSE(var.lrai);
  EXPECT_TRUE(var.lwinter);
  EXPECT_FALSE(var.lluchtd);
  EXPECT_FALSE(var.lregels);
  // The comparison gives 1 or 0: switches 0 and 13 start on, the other thirteen off.
  for (int k = 0; k <= 14; ++k) EXPECT_EQ(var.isw[k], k == 0 || k == 13) << "switch " << k;
  EXPECT_FALSE(swits.lfout);
  EXPECT_FALSE(swits.lmeld);
  EXPECT_FALSE(swits.lwnh_open);
  EXPECT_EQ(nprmx, 30);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(fname[k].IsBlanko()) << "slot " << k;
  EXPECT_EQ(fname[13], "blijft");
  EXPECT_EQ(bl_wnh.sv(), std::string(10, ' '));
  EXPECT_EQ(id_wnh.sv(), std::string(10, ' '));
  EXPECT_NE(lu_scratch, nullptr);
  EXPECT_EQ(swits_wnp_err, 0);
}

// The names are compared at their full width of 16 characters, so the trailing blanks count:
// "TANKS" has to be followed by eleven of them.
TEST_F(Tabellen, Bloknamen) {
  const char* verwacht[22] = {"VERSIE          ", "COORDINATEN     ", "GEBOUWEN        ", "TANKS           ",
                              "SCHERMEN        ", "BODEMLIJNEN     ", "VEGETATIESTROKEN", "FABRIEKSTERREIN ",
                              "WIJKEN          ", "BODEMABSORPTIE  ", "BEBOUWING       ", "REFLEKTIE       ",
                              "LUCHTDEMPING    ", "KADER           ", "BRONNEN         ", "BEDRIJFSTOESTAND",
                              "MACROBRONNEN    ", "MOBIELEBRONNEN  ", "RASTERS         ", "WAARNEEMPUNTEN  ",
                              "STUURVARIABELEN ", "END             "};
  for (int k = 0; k <= 21; ++k) EXPECT_EQ(bloknaam[k].sv(), verwacht[k]) << k;
}

// Each item is made non-default first. Two of them do not go back to zero or blank: npreg returns
// to 99 and iwng to -1.
TEST_F(Tabellen, Init02ZetTellersEnTekstenTerug) {
  ntalg = 4;
  ianbr = 9;
  ns_mobbr = 3;
  nopt = 2;
  nb = 5;
  npreg = 3;
  lerr[2] = true;
  itext[2] = "titel";
  ltrc[37] = true;
  esc = true;
  iwng = 1;
  init02();
  EXPECT_EQ(ntalg, 0);
  EXPECT_EQ(ianbr, 0);
  EXPECT_EQ(ns_mobbr, 0);
  EXPECT_EQ(nopt, 0);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(npreg, 99);
  EXPECT_FALSE(lerr[2]);
  EXPECT_TRUE(itext[2].IsBlanko());
  EXPECT_FALSE(ltrc[37]);
  EXPECT_FALSE(esc);
  EXPECT_EQ(iwng, -1);
}

// Numbers 1 to 100 stand for their own percentage in all nine bands and are marked as given, so 37
// reads 37. Above 100 the filling is 80 without the mark, and number 0 is 0 percent, also without
// it.
TEST_F(Tabellen, StandaardReflectiespectra) {
  struct Geval {
    int nummer;
    int procent;
    bool gegeven;
  };
  const Geval gevallen[] = {
      {0, 0, false}, {1, 1, true}, {37, 37, true}, {99, 99, true}, {100, 100, true},
      {101, 80, false}, {150, 80, false}, {2000, 80, false},
  };
  for (const Geval& g : gevallen) {
    for (int band = 1; band <= 9; ++band) EXPECT_EQ(ktrc[g.nummer][band], g.procent) << g.nummer << " band " << band;
    EXPECT_EQ(ltr2[g.nummer], g.gegeven) << g.nummer;
  }
}

// Index ranges from the pre-scanned counts with 8 possible threads.
TEST_F(Tabellen, BereikenUitTellingen) {
  // Has to come before the allocation, since the upper bounds expected below hold for 8 threads.
  // The ASSERT stops the test if the setting did not take effect, which would make every later
  // difference misleading.
  omp_set_num_threads(8);
  ASSERT_EQ(omp_get_max_threads(), 8);
  ntknp = 100;
  ntgeb = 5;
  nttnk = 0;
  ntsch = 3;
  ntbod = 4;
  ntveg = -2;
  ntftr = 6;
  ntkad = 1;
  ntbrn_i = 30;
  ntbt = 0;
  ntmac = 2;
  ntras = 0;
  ntwnp = 12;
  ntdb = 40;
  allocate_invoer_arrays();
  struct Bereik {
    const char* naam;
    std::int64_t onder, boven, verwachtOnder, verwachtBoven;
  };
  // Some tables get room beyond their count: 100 nodes give an upper bound of 132, 5 buildings 13
  // and 3 screens 7, while 4 ground lines stay at 4. A count of zero or less still gives one
  // place, as for the tanks (0) and the vegetation (-2). The node table and the two tables counted
  // by ntbt start at index 0, the others at 1.
  const Bereik bereiken[] = {
      {"cord", cord.Onder(), cord.Boven(), 0, 132},  {"geb", geb.Onder(), geb.Boven(), 1, 13},
      {"lgeb", lgeb.Onder(), lgeb.Boven(), 1, 13},   {"tank", tank.Onder(), tank.Boven(), 1, 1},
      {"ltnk", ltnk.Onder(), ltnk.Boven(), 1, 1},    {"sch", sch.Onder(), sch.Boven(), 1, 7},
      {"lsch", lsch.Onder(), lsch.Boven(), 1, 7},    {"bod", bod.Onder(), bod.Boven(), 1, 4},
      {"veg", veg.Onder(), veg.Boven(), 1, 1},       {"lveg", lveg.Onder(), lveg.Boven(), 1, 1},
      {"fter", fter.Onder(), fter.Boven(), 1, 6},    {"kad", kad.Onder(), kad.Boven(), 1, 1},
      {"bronn", bronn.Onder(), bronn.Boven(), 1, 30}, {"btst", btst.Onder(), btst.Boven(), 0, 1},
      {"lbt", lbt.Onder(), lbt.Boven(), 0, 1},       {"mac", mac.Onder(), mac.Boven(), 1, 2},
      {"raster", raster.Onder(), raster.Boven(), 1, 1}, {"wnp", wnp.Onder(), wnp.Boven(), 1, 12},
      {"lwnp", lwnp.Onder(), lwnp.Boven(), 1, 12},   {"dlbron", dlbron.Onder(), dlbron.Boven(), 1, 40},
  };
  for (const Bereik& b : bereiken) {
    EXPECT_EQ(b.onder, b.verwachtOnder) << b.naam;
    EXPECT_EQ(b.boven, b.verwachtBoven) << b.naam;
  }
  EXPECT_FALSE(swits.lfout);
  // The last source place is read to show that the table is zeroed up to its upper bound.
  EXPECT_EQ(bronn[30].imob, 0);
  EXPECT_EQ(bronn[30].nr, 0);
}

// A missing node count sets the error flags but does not break off the allocation: the building
// table is made all the same, and the caller has to look at the flag to know that the run cannot
// go on.
TEST_F(Tabellen, GeenKnopenMeldt1001EnMaaktGeenKnoopTabel) {
  ntknp = 0;
  allocate_invoer_arrays();
  EXPECT_FALSE(cord.Bestaat());
  EXPECT_TRUE(swits.lfout);
  EXPECT_TRUE(lerr[1]);
  EXPECT_TRUE(geb.Bestaat());
  EXPECT_EQ(tank.Boven(), 1);
}

// Creating tables that exist already fails for each of them: 5010 is
// reported once per table (the node table and 24 others) and sets the error
// flag, the tables stay as they were, and the caller goes on to stop in order.
TEST_F(Tabellen, BestaandeTabellenGevenElk5010) {
  ntknp = 3;
  allocate_invoer_arrays();
  // Without this check an error from the first call could pass for the result of the second.
  ASSERT_FALSE(swits.lfout);
  const std::int64_t knopen = cord.Boven();
  allocate_invoer_arrays();
  EXPECT_TRUE(swits.lfout);
  EXPECT_TRUE(lerr[5]);
  int meldingen = 0;
  // The message table is searched by number, because a message's place in it is not its number. If
  // 5010 is not found the count stays 0 and the check below fails.
  for (int i = 1; i <= kAantalMeldingen; ++i)
    if (err_mesg[i].nummer == 5010) meldingen = err_mesg[i].aantal;
  EXPECT_EQ(meldingen, 25);
  EXPECT_EQ(cord.Boven(), knopen);
}

// Counts of 0 and -1 are raised to one place and 4 stays 4. The table lbrr takes its size from
// ntbrn_i, the source count of the input tables, hence 17.
TEST_F(Tabellen, DynamischeTabellenMinstensEenPlaats) {
  dynar_mod::ntwyk = 0;
  dynar_mod::ntagb = 4;
  dynar_mod::ntbeb = -1;
  dynar_mod::ntmbseg = 0;
  ntbrn_i = 17;
  dynar_mod::allocate_dyn_arrays();
  EXPECT_EQ(dynar_mod::wyk.Boven(), 1);
  EXPECT_EQ(dynar_mod::lwyk.Boven(), 1);
  EXPECT_EQ(dynar_mod::agb.Boven(), 4);
  EXPECT_EQ(dynar_mod::beb.Boven(), 1);
  EXPECT_EQ(dynar_mod::lbrr.Boven(), 17);
  EXPECT_EQ(dynar_mod::mobbr_segmenten.Boven(), 1);
  EXPECT_FALSE(swits.lfout);
}

// An index outside the range raises the program fault in every build, never
// a read beside the array: the fixed array, the table (also one that does not
// exist yet or no more) and both indices of the two-index table.
TEST(Indexcontrole, BuitenHetBereikIsEenFout) {
  industrie::Reeks<int, 1, 3> reeks;
  // Two ways of having no table: leeg is never made, vrijgegeven is made and then released. Both
  // report the empty range 0..-1, so even index 0 falls outside.
  industrie::Tabel<int> tabel, leeg, vrijgegeven;
  ASSERT_TRUE(tabel.Maak(0, 4));
  ASSERT_TRUE(vrijgegeven.Maak(1, 2));
  vrijgegeven.Vrij();
  industrie::Tabel2<int> tabel2;
  ASSERT_TRUE(tabel2.Maak(1, 2, 0, 3));
  struct Geval {
    const char* wat;
    std::function<void()> lees;
    const char* tekst;  // "" where the index is inside
  };
  const std::vector<Geval> gevallen = {
      {"reeks onder", [&] { (void)reeks[0]; }, "interne fout: index 0 buiten 1..3"},
      {"reeks boven", [&] { (void)reeks[4]; }, "interne fout: index 4 buiten 1..3"},
      {"reeks grens", [&] { (void)reeks[3]; }, ""},
      {"tabel boven", [&] { (void)tabel[5]; }, "interne fout: index 5 buiten 0..4"},
      {"tabel onder", [&] { (void)tabel[-1]; }, "interne fout: index -1 buiten 0..4"},
      {"tabel grens", [&] { (void)tabel[0]; }, ""},
      {"geen tabel", [&] { (void)leeg[0]; }, "interne fout: index 0 buiten 0..-1"},
      {"vrijgegeven", [&] { (void)vrijgegeven[1]; }, "interne fout: index 1 buiten 0..-1"},
      {"tabel2 eerste", [&] { (void)tabel2(3, 0); }, "interne fout: index 3 buiten 1..2"},
      {"tabel2 tweede", [&] { (void)tabel2(1, 4); }, "interne fout: index 4 buiten 0..3"},
      {"tabel2 grens", [&] { (void)tabel2(2, 3); }, ""},
  };
  for (const Geval& g : gevallen) {
    // The helper returns the text of the fault raised, or an empty text if the access went
    // through, so one comparison covers both kinds of row.
    EXPECT_EQ(testhulp::Fouttekst(g.lees), g.tekst) << g.wat;
  }
  // The text alone does not fix the type of the exception; callers can catch it as
  // std::out_of_range.
  EXPECT_THROW((void)reeks[0], std::out_of_range);
}

// The level slots of a receiver: made for the variants and heights asked,
// every slot its own place and 0 at first, a slot beyond them a program
// fault.
TEST(WnpNiveaus, SlotsVoorDeVariantenEnHoogten) {
  industrie::WnpNiveaus niv;
  // Before Maak there are no slots at all, so even the lowest index is a fault.
  EXPECT_NE(testhulp::Fouttekst([&] { (void)niv(1, 1, 1, 1, 1); }), "");
  ASSERT_TRUE(niv.Maak(2, 3));
  std::set<const float*> plaatsen;
  float waarde = 0;
  for (int set = 1; set <= 4; ++set)
    for (int w = 1; w <= 10; ++w)
      for (int v = 1; v <= 2; ++v)
        for (int h = 1; h <= 3; ++h)
          for (int p = 1; p <= 3; ++p) {
            // Read before it is written: if two index combinations shared a place, the second
            // would find the number stored by the first instead of 0.
            EXPECT_EQ(niv(set, w, v, h, p), 0.0f);
            niv(set, w, v, h, p) = ++waarde;
            plaatsen.insert(&niv(set, w, v, h, p));
          }
  // The set holds addresses, so its size is the number of different places: 4 · 10 · 2 · 3 · 3 =
  // 720.
  EXPECT_EQ(plaatsen.size(), 4u * 10 * 2 * 3 * 3);
  EXPECT_EQ(niv(4, 10, 2, 3, 3), waarde);
  // The period runs fastest in the loops, so period 2 of the first slot got the second number. It
  // still holds 2 after the 718 writes that followed.
  EXPECT_EQ(niv(1, 1, 1, 1, 2), 2.0f);
  struct Geval {
    int set, waarde, variant, hoogte, periode;
    const char* tekst;
  };
  // Each row has one index just past its bound and the other four inside, so the text shows which
  // of the five was refused.
  const Geval buiten[] = {
      {5, 1, 1, 1, 1, "interne fout: index 5 buiten 1..4"},
      {1, 11, 1, 1, 1, "interne fout: index 11 buiten 1..10"},
      {1, 1, 3, 1, 1, "interne fout: index 3 buiten 1..2"},
      {1, 1, 1, 4, 1, "interne fout: index 4 buiten 1..3"},
      {1, 1, 1, 1, 0, "interne fout: index 0 buiten 1..3"},
  };
  for (const Geval& g : buiten) {
    EXPECT_EQ(testhulp::Fouttekst([&] { (void)niv(g.set, g.waarde, g.variant, g.hoogte, g.periode); }), g.tekst);
  }
}

// Every receiver read gets the run's variants and the most compact heights
// of any receiver; a model without heights or variants still has one of each.
TEST_F(Tabellen, NiveauslotsNaarHetModel) {
  struct Geval {
    std::int32_t nvar;
    std::vector<std::vector<float>> hoogten;  // per receiver, positions 1..
    int varianten, aantal;
  };
  // Zero heights are not counted: in the second row 0, 2, 0, 5, 7.5 leaves three, and the
  // receivers with one height or none get three as well. Variants are kept within 1 to 5, so 0
  // becomes 1 and 9 becomes 5.
  const Geval gevallen[] = {
      {1, {{1.5f, 4.5f}, {1.5f}}, 1, 2},
      {3, {{1.5f}, {0.0f, 2.0f, 0.0f, 5.0f, 7.5f}, {}}, 3, 3},
      {0, {{}}, 1, 1},
      {9, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, 5, 10},
  };
  for (const Geval& g : gevallen) {
    // The receiver table of the previous case has to go first, otherwise making it again fails and
    // the ASSERT below ends the test.
    deallocate_invoer_arrays();
    ASSERT_TRUE(wnp.Maak(1, 4));
    // At most three receivers are read in these cases, so place 4 exists but stays outside the
    // count.
    ntalw = static_cast<std::int32_t>(g.hoogten.size());
    var.nvar = g.nvar;
    for (std::int32_t i = 1; i <= ntalw; ++i) {
      int k = 0;
      // Heights are stored from position 1 with their zeros in place, so the gaps reach the
      // routine as they would stand in the model.
      for (float h : g.hoogten[i - 1]) wnp[i].hgt[++k] = h;
    }
    allocate_wnp_niveaus();
    for (std::int32_t i = 1; i <= ntalw; ++i) {
      EXPECT_EQ(wnp[i].niv.Varianten(), g.varianten) << g.nvar;
      EXPECT_EQ(wnp[i].niv.Hoogten(), g.aantal) << g.nvar;
    }
    EXPECT_EQ(wnp[4].niv.Hoogten(), 0);  // room for a receiver not read
  }
}

// A shorter text is filled with blanks to the width of 10 and a longer one is cut off there.
// Comparing ignores trailing blanks, even when the other text is wider than 10, but a further
// letter makes the texts differ.
TEST(VasteTekst, OpvullenAfkappenEnVergelijken) {
  industrie::Tekst<10> t;
  EXPECT_EQ(t.sv(), "          ");
  t = "abc";
  EXPECT_EQ(t.sv(), "abc       ");
  EXPECT_EQ(t.Bijgesneden(), "abc");
  EXPECT_TRUE(t == "abc");
  EXPECT_TRUE(t == "abc            ");
  EXPECT_FALSE(t == "abcd");
  t = "0123456789ABC";
  EXPECT_EQ(t.sv(), "0123456789");
}

}  // namespace
