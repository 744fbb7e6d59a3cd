// The table blocks and the control variables.
#include <algorithm>
#include <string>
#include <vector>

#include "inlezen_hulp.h"
#include "platform/proces.h"

namespace {

// Runs the traffic input reader over fixture files and short inline texts and compares what it
// leaves behind in three places: the model it returns, the process-wide control variables and the
// message file. Bands, periods and vehicle categories are indexed from 1 throughout. Expected
// messages are compared as a whole and in order, so an extra or missing line fails a test just as
// a wrong value does. Cases that share one test empty the messages between reads where each needs
// its own comparison.
class InlezenTabellen : public InleesTest {};

TEST_F(InlezenTabellen, Reflecties) {
  const Tgkmodel& m = Lees("reflectie.inv");
  const Treflectie& a = *m.Reflecties[150];
  // A record carries eight percentages, so index 9 is not filled from the file and has to be 0 as
  // well.
  for (int band = 1; band <= 9; ++band) EXPECT_EQ(a.refl[band], 0);
  // The two flags are independent: an entry whose percentages are all 0 counts as defined, but not
  // as greater than zero.
  EXPECT_TRUE(a.isGedefinieerd);
  EXPECT_FALSE(a.isGroterDanNul);
  // One value out of range: that band is left alone, the other seven stored.
  const Treflectie& b = *m.Reflecties[151];
  EXPECT_EQ(b.refl[1], 0);
  for (int band = 2; band <= 8; ++band) EXPECT_EQ(b.refl[band], (band - 1) * 10);
  EXPECT_TRUE(b.isGedefinieerd);
  EXPECT_TRUE(b.isGroterDanNul);
  EXPECT_EQ(m.Reflecties[152]->refl[8], 1);
  EXPECT_TRUE(m.Reflecties[152]->isGroterDanNul);
  EXPECT_FALSE(m.Reflecties[153]->isGedefinieerd);
  // Number 2001 without a valid value addresses nothing and reading goes on.
  const std::string buiten = "2,\"reflectie buiten bereik ( < 0 of > 100 )\",,0";
  // The first message belongs to the bad band of 151. Number 2001 then gives one message for its
  // code and eight more, one for each of its percentages.
  EXPECT_EQ(Meldingbestand(), Regels({buiten, "2,\"reflectie: code buiten bereik (max=2000)\",,0", buiten, buiten,
                                      buiten, buiten, buiten, buiten, buiten, buiten}));
}

TEST_F(InlezenTabellen, Emissies) {
  const Tgkmodel& m = Lees("emissie.inv");
  const Temissie& e = *m.Ems[7];
  EXPECT_TRUE(e.isGedefinieerd[1]);
  EXPECT_FALSE(e.isGedefinieerd[2]);
  // 0 and -3 keep -9999; 0.125 becomes 12, 0.375 becomes 38.
  const std::vector<int> l = {4550, -9999, -9999, 12, 38, 6000, 7000, 8000};
  // Levels are stored in whole hundredths. 0.125 is 12.5 hundredths and goes down to 12, while
  // 0.375 is 37.5 and goes up to 38, so a tie ends on the even neighbour.
  for (int band = 1; band <= 8; ++band) EXPECT_EQ(e.L[1][band], l[static_cast<std::size_t>(band - 1)]) << band;
  EXPECT_EQ(e.L[2][1], -9999);
  // 110 is the highest number the emission table takes.
  EXPECT_TRUE(m.Ems[110]->isGedefinieerd[3]);
  EXPECT_EQ(m.Ems[110]->L[3][1], 32000);
  EXPECT_EQ(m.Ems[110]->L[3][2], 100);
  EXPECT_EQ(Meldingbestand(), Regels({"2,\"periode buiten bereik in blok emissies\",,0"}));
}

TEST_F(InlezenTabellen, Wegdekcorrecties) {
  const Tgkmodel& m = Lees("wegdekcorrecties.inv");
  const Twegdekcorrectie& eigen = *m.Wdc[95];
  // Category 1 of the file is category 4 of the model, 2 is 1.
  EXPECT_TRUE(eigen.doetmee[4]);
  EXPECT_EQ(eigen.tauw[4], 2.5f);
  EXPECT_TRUE(eigen.doetmee[1]);
  EXPECT_EQ(eigen.tauw[1], -1.0f);
  EXPECT_FALSE(eigen.doetmee[2]);
  EXPECT_FALSE(eigen.doetmee[3]);
  for (int band = 1; band <= 8; ++band) {
    // The bands rise in category 4 (1 to 8) and fall in category 1 (8 to 1), so swapped categories
    // or reversed bands would show.
    EXPECT_EQ(eigen.sigma[4][band], static_cast<float>(band));
    EXPECT_EQ(eigen.sigma[1][band], static_cast<float>(9 - band));
  }
  // The speed tables are indexed by category first and type second, the reverse of Wdc, which
  // takes the type first.
  EXPECT_EQ(m.vmin_wdc[4][95], 40);
  EXPECT_EQ(m.vmax_wdc[4][95], 120);
  EXPECT_EQ(m.vmin_wdc[1][95], 50);
  EXPECT_EQ(m.vmax_wdc[1][95], 130);
  // A record for a built-in type overwrites its category.
  EXPECT_TRUE(m.Wdc[2]->doetmee[2]);
  EXPECT_EQ(m.Wdc[2]->tauw[2], 0.7f);
  EXPECT_EQ(m.Wdc[2]->sigma[2][1], 0.0f);
  // Category 3 of the same type holds a different value, so the record for category 2 did not
  // spread into it.
  EXPECT_EQ(m.Wdc[2]->sigma[3][1], 0.9f);
  // Type 0 has an entry but no speed range.
  EXPECT_TRUE(m.Wdc[0]->doetmee[3]);
  EXPECT_EQ(m.Wdc[0]->tauw[3], 1.0f);
  // A category outside 1..4 is reported and not stored.
  for (int c = 1; c <= 4; ++c) EXPECT_FALSE(m.Wdc[50]->doetmee[c]);
  EXPECT_EQ(Meldingbestand(), Regels({"2,\"eigen wegdektype: voertuigcategorie buiten bereik\",,0"}));
}

TEST_F(InlezenTabellen, Railspectra) {
  const Tgkmodel& m = Lees("railspectra.inv");
  for (int i = 1; i <= 29; ++i) {
    EXPECT_EQ(m.r_spec[3]->ruwheid[i], static_cast<float>(i));
    // The last of the 29 values has a fraction, which shows that it is read to the end of the
    // record and not rounded.
    EXPECT_EQ(m.r_spec[100]->ruwheid[i], i == 29 ? -29.5f : static_cast<float>(-i));
  }
  // Number 100 is reported but has an entry.
  EXPECT_EQ(Meldingbestand(), Regels({"2,\"spectrum code railruwheid buiten bereik\",,0"}));
}

// The workers of a run: what the file asks, within 1 and the processors,
// and never above the 99 that the per-worker file tables hold, also on a
// machine with more processors than that.
TEST(AantalWerkers, BinnenProcessorenEnNegenennegentig) {
  struct Geval {
    int gevraagd, processoren, werkers;
  };
  // The upper limit is the smaller of the processor count and 99, and the lower bound of 1 wins
  // over it: 5 asked for on 0 processors still gives 1.
  const Geval gevallen[] = {
      {64, 16, 16}, {8, 16, 8},  {0, 16, 1},     {-3, 16, 1},  {5, 0, 1},
      {120, 128, 99}, {99, 128, 99}, {100, 100, 99}, {98, 256, 98}, {1000, 1000, 99},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(TimporteerNieuwFormat::AantalWerkers(g.gevraagd, g.processoren), g.werkers)
        << g.gevraagd << " op " << g.processoren;
  }
}

TEST_F(InlezenTabellen, Stuurvariabelen) {
  // Set beforehand so that the false expected below can only come from the read itself.
  Stuurvariabelen.UitvoerDetails = true;
  const Tgkmodel& m = Lees("stuurvariabelen.inv");
  EXPECT_EQ(Rekensoort, 3);
  EXPECT_EQ(Stuurvariabelen.NRRFL, 2);
  EXPECT_EQ(Stuurvariabelen.AantalVarianten, 1);
  EXPECT_EQ(Stuurvariabelen.Bodemfactor, 0.5f);
  EXPECT_EQ(Stuurvariabelen.Sectorhoek, 2.0f);
  EXPECT_EQ(Stuurvariabelen.MaxReflectieafstand, 500.0f);
  EXPECT_EQ(Stuurvariabelen.MaxBronafstand, 99999.0f);
  EXPECT_EQ(Stuurvariabelen.MaxHalflijnlengte, 99999.0f);
  // Computed from the machine so that the test holds anywhere: 16 processors give 16, 128 give 64.
  EXPECT_EQ(AantalThreads, std::min({64, platform::AantalProcessoren(), 99}));
  EXPECT_EQ(EenThread, AantalThreads == 1);
  // " 1 " is trimmed first.
  EXPECT_TRUE(Stuurvariabelen.WnpGevelHint);
  EXPECT_TRUE(Stuurvariabelen.UitvoerEmissie);
  EXPECT_TRUE(Stuurvariabelen.UitvoerSectoren);
  EXPECT_FALSE(Stuurvariabelen.UitvoerDetails);
  EXPECT_TRUE(Stuurvariabelen.UitvoerSpectra);
  EXPECT_FALSE(Stuurvariabelen.UitvoerDebug);
  EXPECT_EQ(m.Waarneempunten.Count(), 0);
  EXPECT_EQ(Meldingbestand(),
            Regels({
                "3,\"Meer dan 1 reflectie is buiten toepassingsbereik MRG!\",,0",
                "3,\"Meerdere schermvarianten worden niet ondersteund. Alleen de eerste schermvariant is "
                "doorgerekend.\",,0",
            }));
}

// The ground factor is a whole percentage: beyond 0..100 it is an input
// error (-9999.99 made every level infinite) and counts as its nearest bound.
TEST_F(InlezenTabellen, BodemfactorBuitenBereik) {
  struct Geval {
    const char* procent;
    float bodemfactor;
    bool fout;
  };
  // The bounds 0 and 100 are themselves valid and give no message; -1 and 101 are stored as 0.0
  // and 1.0 and are reported.
  const Geval gevallen[] = {{"0", 0.0f, false}, {"100", 1.0f, false}, {"-1", 0.0f, true}, {"101", 1.0f, true}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.procent);
    LeegMeldingen();
    LeesTekst(Kop + "W\nSTUURVARIABELEN\n<0>,1,1," + g.procent + ",0,0,1,0\n");
    EXPECT_EQ(Stuurvariabelen.Bodemfactor, g.bodemfactor);
    EXPECT_EQ(Meldingbestand(), g.fout ? Regels({"2,\"bodemfactor buiten bereik ( < 0 of > 100 )\",,0"}) : "");
  }
}

TEST_F(InlezenTabellen, StuurvariabelenGrenzen) {
  struct Geval {
    const char* record;
    float bodemfactor;
    float reflectieafstand;
    int threads;
    bool hint;
  };
  // After the tag, the third item is the ground percentage, the fourth the reflection distance,
  // the sixth the workers and the seventh the hint. A distance of 0 or below becomes 99999. A
  // percentage of 0.5 or x gives factor 0.0 without a message. The hint is true only for 1 after
  // trimming, so 2 and an empty item give false.
  const std::vector<Geval> gevallen = {
      {"<0>,1,1,100,-5,0,0,0", 1.0f, 99999, 1, false},
      {"<0>,1,1,0.5,20,0,-3,1 ", 0.0f, 20, 1, true},
      {"<0>,1,1,25,0,0,1,", 0.25f, 99999, 1, false},
      {"<0>,1,1,x,0,0,1000,2", 0.0f, 99999, std::min(platform::AantalProcessoren(), 99), false},
  };
  for (const Geval& g : gevallen) {
    LeesTekst(Kop + "W\nSTUURVARIABELEN\n" + g.record + "\n");
    EXPECT_EQ(Stuurvariabelen.Bodemfactor, g.bodemfactor) << g.record;
    // Exact comparison works because 99999 is a whole number that single precision holds exactly.
    EXPECT_EQ(Stuurvariabelen.MaxReflectieafstand, g.reflectieafstand) << g.record;
    EXPECT_EQ(AantalThreads, g.threads) << g.record;
    EXPECT_EQ(EenThread, g.threads == 1) << g.record;
    EXPECT_EQ(Stuurvariabelen.WnpGevelHint, g.hint) << g.record;
  }
  EXPECT_EQ(Meldingbestand(), "");
}

TEST_F(InlezenTabellen, DebugMetMeerDanEenWaarneempunt) {
  // The last of the 14 output options switches on debugging. This block comes before the
  // receivers, so their number is not yet known when the option is read.
  const std::string opties = "STUURVARIABELEN\n<0>,1,1,50,0,0,1,0\n<1>,0,0,0,0,0,0,0,0,0,0,0,0,0,1\n";
  const std::string wnp = "<0>,1,a,0,b,1.5,0,0,0,0,0,0,0,0,0,1,0\n";
  const std::string melding =
      "2,\"debuggen van geluidpaden in de uitvoerfile kan alleen als er 1 waarneempunt doorgerekend wordt (en "
      "GEEN rasters)\",waarneempunt,0";
  LeesTekst(Kop + "W\n" + opties + "WAARNEEMPUNTEN\n" + wnp);
  EXPECT_EQ(Meldingbestand(), "");
  // The same record twice counts as two receivers, even with the same number.
  LeesTekst(Kop + "W\n" + opties + "WAARNEEMPUNTEN\n" + wnp + wnp);
  EXPECT_EQ(Meldingbestand(), Regels({melding}));
  LeegMeldingen();
  // A raster alone is enough for the message, without any separate receiver.
  LeesTekst(Kop + "W\n" + opties + "RASTERS\n<0>,1,1,1,1,1,1,1\n");
  EXPECT_EQ(Meldingbestand(), Regels({melding}));
}

}  // namespace

// More than 10 reflections, for a receiver or for the run, is an input
// error; 10 is read. The warning above 1 reflection stays.
TEST_F(InlezenTabellen, HoogstensTienReflecties) {
  // The second to last item is the receiver's own number of reflections.
  const std::string wnp10 = "<0>,7,a,1,b,1.5,0,0,0,0,0,0,0,0,0,10,0\n0,0,0,0\n";
  const std::string wnp11 = "<0>,8,a,1,b,1.5,0,0,0,0,0,0,0,0,0,11,0\n0,0,0,0\n";
  // Left without its tail, because a receiver's message ends in its number and that of the run in
  // an empty name and 0.
  const std::string melding = "2,\"Meer dan 10 reflecties worden niet ondersteund\"";
  const std::string waarschuwing = "3,\"Meer dan 1 reflectie is buiten toepassingsbereik MRG!\",,0";
  Tgkmodel& m = LeesTekst(Kop + "W\nWAARNEEMPUNTEN\n" + wnp10 + wnp11);
  // Receiver 7 with 10 reflections gives nothing here: the warning above 1 reflection comes from
  // the control variables, not from a receiver.
  EXPECT_EQ(Meldingbestand(), Regels({melding + ",waarneempunt,8"}));
  EXPECT_TRUE(FoutGevonden);
  EXPECT_EQ(m.Waarneempunten[0]->NRRFL, 10);
  LeegMeldingen();
  LeesTekst(Kop + "W\nSTUURVARIABELEN\n<0>,10,1,0,0,0,1,0\n");
  EXPECT_EQ(Meldingbestand(), Regels({waarschuwing}));
  // A message of kind 3 is a warning and leaves the error flag down; the kind 2 message below
  // raises it.
  EXPECT_FALSE(FoutGevonden);
  LeegMeldingen();
  LeesTekst(Kop + "W\nSTUURVARIABELEN\n<0>,11,1,0,0,0,1,0\n");
  // With 11 both limits are passed, and the warning is written before the error.
  EXPECT_EQ(Meldingbestand(), Regels({waarschuwing, melding + ",,0"}));
  EXPECT_TRUE(FoutGevonden);
}
