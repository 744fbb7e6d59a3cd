/*
 * Checks the global message file and the functions that write to it. Each message must become one
 * line of severity number, quoted text, object kind and id, closed by CR LF, and some severities
 * also raise the global FoutGevonden. The fixture gives each of its tests a new file behind
 * FoutBestand. Since the writers work on globals, tests that change FoutGevonden or Rekensoort put
 * them back, or leave that to TearDown. Failed writes, simultaneous writers and fatal messages
 * have tests of their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/bestand_hulp.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/core/un_globaal.h"

namespace {

using testhulp::LeesBytes;

class Meldingen : public ::testing::Test {
 protected:
  void SetUp() override {
    naam = testhulp::TestBestand("meldingen_") + ".wnh_fout";
    ASSERT_TRUE(FoutBestand.Open(naam, platform::SchrijfModus::Herschrijven));
    FoutGevonden = false;
    Rekensoort = 1;
  }
  void TearDown() override {
    // Closed before the file is removed, as Windows refuses to delete an open one. Some tests have
    // already closed it, so a second Sluit has to be harmless.
    FoutBestand.Sluit();
    FoutGevonden = false;
    Rekensoort = 0;
    std::remove(naam.c_str());
  }
  std::string Inhoud() {
    // The file is still open and is read back by name, so lines left in the buffer would be
    // missing without this flush.
    FoutBestand.Flush();
    return LeesBytes(naam);
  }
  std::string naam;
};

enum class Schrijver { Fout, Algemeen, Wnp, AlgemeenWnp };

// One message and its expected result. regel leaves out the CR LF, which the test adds itself.
struct Geval {
  Schrijver schrijver;
  const char* tekst;
  Tfoutcode code;
  Tobjectsoort soort;
  int id;
  int rekensoort;
  const char* regel;
  bool foutgevonden;
};

// The two general writers take no object kind, so soort is ignored for them and the third field
// stays empty, as in 3,"let op",,0.
void Schrijf(const Geval& g) {
  switch (g.schrijver) {
    case Schrijver::Fout: SchrijfFout(g.tekst, g.code, g.soort, g.id); break;
    case Schrijver::Algemeen: SchrijfAlgemeneFout(g.tekst, g.code, g.id); break;
    case Schrijver::Wnp: SchrijfWnpFout(g.tekst, g.code, g.soort, g.id); break;
    case Schrijver::AlgemeenWnp: SchrijfAlgemeneWnpFout(g.tekst, g.code, g.id); break;
  }
}

TEST_F(Meldingen, RegelPerSchrijverByteVoorByte) {
  using S = Schrijver;
  // Of the severities here only ft_format (1) and ft_invoer (2) raise FoutGevonden, with or
  // without the WNP prefix.
  const std::vector<Geval> gevallen = {
      {S::Fout, "waarneempunt heeft geen hoogte", ft_invoer, o_WNP, 12, 1,
       "2,\"waarneempunt heeft geen hoogte\",waarneempunt,12", true},
      {S::Algemeen, "let op", ft_waarschuwing, o_BEB, 0, 1, "3,\"let op\",,0", false},
      {S::Fout, "fout formaat", ft_format, o_SCH, 4, 1, "1,\"fout formaat\",scherm,4", true},
      {S::Fout, "ongebruikt", ft_ongebruikt, o_GEB, -1, 1, "0,\"ongebruikt\",gebouw,-1", false},
      {S::Fout, "overgeslagen", ft_overgeslagen, o_RST, 3, 1, "4,\"overgeslagen\",raster,3", false},
      {S::Fout, "hint", ft_hint, o_AGB, 7, 1, "6,\"hint\",bodemabsorptie,7", false},
      // A driving line is a road section only in a road run.
      {S::Fout, "rijlijn", ft_hint, o_RLN, 5, 1, "6,\"rijlijn\",wegvak,5", false},
      {S::Fout, "rijlijn", ft_hint, o_RLN, 5, 2, "6,\"rijlijn\",baanvak,5", false},
      {S::Fout, "rijlijn", ft_hint, o_RLN, 5, 3, "6,\"rijlijn\",baanvak,5", false},
      // Quotes in the text are written as they are; bytes above 127 too.
      {S::Fout, "naam \"A\" fout", ft_hint, o_BDL, 8, 1, "6,\"naam \"A\" fout\",bodemlijn,8", false},
      {S::Fout, "hoogte \xE9\xE9n", ft_hint, o_WYK, 9, 1, "6,\"hoogte \xE9\xE9n\",wijk,9", false},
      {S::Wnp, "Onvoldoende bodemlijnen voor bepaling gemiddelde maaiveldhoogte", ft_waarschuwing,
       o_SCH, 31, 1,
       "3,\"WNP melding:Onvoldoende bodemlijnen voor bepaling gemiddelde maaiveldhoogte\","
       "scherm,31",
       false},
      {S::AlgemeenWnp, "onverwachte fout:Thread 2 deling door nul", ft_hint, o_BEB, 0, 1,
       "6,\"WNP melding:onverwachte fout:Thread 2 deling door nul\",,0", false},
      {S::Wnp, "invoer", ft_invoer, o_WNP, 1, 1, "2,\"WNP melding:invoer\",waarneempunt,1", true},
  };
  // Grows with each case, because the file is not emptied in between: after the second case it
  // must hold both lines. One wrong line therefore makes the later comparisons fail too.
  std::string verwacht;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.regel);
    // The writers do not lower the flag, so without this reset the first case (true) would spoil
    // the second (false).
    FoutGevonden = false;
    Rekensoort = static_cast<std::uint8_t>(g.rekensoort);
    Schrijf(g);
    verwacht += g.regel;
    verwacht += "\r\n";
    EXPECT_EQ(Inhoud(), verwacht);
    EXPECT_EQ(FoutGevonden, g.foutgevonden);
  }
}

TEST_F(Meldingen, FoutGevondenBlijftStaan) {
  SchrijfFout("a", ft_invoer, o_WNP, 1);
  SchrijfFout("b", ft_waarschuwing, o_WNP, 2);
  SchrijfAlgemeneFout("c", ft_hint, 3);
  EXPECT_TRUE(FoutGevonden);
}

TEST(ObjectsoortNamen, AlleSoorten) {
  const std::vector<std::pair<Tobjectsoort, const char*>> namen = {
      {o_BEB, "bebouwing"},   {o_GEB, "gebouw"},       {o_WYK, "wijk"},
      {o_AGB, "bodemabsorptie"}, {o_SCH, "scherm"},    {o_BDL, "bodemlijn"},
      {o_WNP, "waarneempunt"}, {o_RST, "raster"},      {o_OPT, "o_OPT"},
      {o_DFR, "o_DFR"}};
  for (const auto& [soort, naam] : namen) EXPECT_EQ(ObjectsoortNaam(soort), naam);
  // No fixture here to restore Rekensoort, so the old value is kept and put back at the end.
  const std::uint8_t oud = Rekensoort;
  for (int r : {0, 1, 2, 3}) {
    Rekensoort = static_cast<std::uint8_t>(r);
    EXPECT_EQ(ObjectsoortNaam(o_RLN), r == 1 ? "wegvak" : "baanvak") << r;
  }
  Rekensoort = oud;
}

// A write that fails is raised, after the severity has had its effect; the
// locked writers give the lock back.
TEST_F(Meldingen, SchrijffoutNaHetEffect) {
  FoutBestand.Sluit();
  EXPECT_THROW(SchrijfFout("weg", ft_invoer, o_WNP, 1), std::ios_base::failure);
  EXPECT_TRUE(FoutGevonden);
  // Lowered again so that the next check proves that the second writer raises it itself.
  FoutGevonden = false;
  EXPECT_THROW(SchrijfAlgemeneWnpFout("weg", ft_format, 1), std::ios_base::failure);
  EXPECT_TRUE(FoutGevonden);
  EXPECT_THROW(SchrijfWnpFout("weg", ft_hint, o_SCH, 1), std::ios_base::failure);
  // The run shows the error's own text, without the library's words.
  try {
    SchrijfFout("weg", ft_hint, o_WNP, 1);
    ADD_FAILURE();
  } catch (const std::ios_base::failure& e) {
    EXPECT_STREQ(e.what(), "schrijven in het foutbestand is mislukt");
  }
  // try_lock does not wait, so a lock still held should show as a failed test rather than a hang.
  ASSERT_TRUE(FoutSchrijfSlot.try_lock());
  FoutSchrijfSlot.unlock();
}

// Workers write at the same time; every line arrives whole.
TEST_F(Meldingen, WorkersSchrijvenHeleRegels) {
  constexpr int aantal = 200;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([w] {
      // Gives each line its own id from 0 to 799: worker 2 at k = 5 writes 405.
      for (int k = 0; k < aantal; ++k) SchrijfWnpFout("regel", ft_hint, o_SCH, w * aantal + k);
    });
  }
  for (auto& t : workers) t.join();
  const testhulp::CrLfTekst tekst = testhulp::SplitsCrLf(Inhoud());
  ASSERT_EQ(tekst.rest, "");
  std::vector<bool> gezien(4 * aantal, false);
  for (const std::string& regel : tekst.regels) {
    const std::string kop = "6,\"WNP melding:regel\",scherm,";
    ASSERT_EQ(regel.substr(0, kop.size()), kop) << regel;
    const int id = std::stoi(regel.substr(kop.size()));
    // No id may come twice; together with the count of 800 below, this proves that none is lost.
    ASSERT_FALSE(gezien[static_cast<std::size_t>(id)]);
    gezien[static_cast<std::size_t>(id)] = true;
  }
  EXPECT_EQ(tekst.regels.size(), static_cast<std::size_t>(4 * aantal));
}

using MeldingenDeathTest = Meldingen;

// A fatal message ends the run at once with a failing exit code, the line on
// the console and in the message file.
TEST_F(MeldingenDeathTest, FataalStoptMetCode3) {
  SchrijfFout("eerder", ft_waarschuwing, o_SCH, 1);
  // The call runs in a child process, and the text is matched against its stderr.
  EXPECT_EXIT(SchrijfFout("model kapot", ft_fataal, o_GEB, 9), ::testing::ExitedWithCode(3),
              "5,\"model kapot\",gebouw,9");
  EXPECT_EQ(LeesBytes(naam), "3,\"eerder\",scherm,1\r\n5,\"model kapot\",gebouw,9\r\n");
}

TEST_F(MeldingenDeathTest, FataalOokAlsSchrijvenMislukt) {
  // With the file closed the write fails, yet the run must still end with code 3 and show the
  // line, not throw.
  FoutBestand.Sluit();
  EXPECT_EXIT(SchrijfAlgemeneWnpFout("kapot", ft_fataal, 0), ::testing::ExitedWithCode(3),
              "5,\"WNP melding:kapot\",,0");
}

}  // namespace
