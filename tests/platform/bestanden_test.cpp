#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/bestandsnaam.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"

using namespace platform;

using testhulp::LeesBytes;
using testhulp::SchrijfBytes;

TEST(Bestandsnaam, ExtensieAlleenInLaatsteDeel) {
  struct Geval {
    const char* naam;
    const char* extensie;
    const char* stam;
  };
  const Geval gevallen[] = {
      {"/d/a.b/case", "", "/d/a.b/case"},
      {"/tmp/x.y/m.inv", ".inv", "/tmp/x.y/m"},
      {"model.invx", ".invx", "model"},
      {"a.b.c", ".c", "a.b"},
      {"geen", "", "geen"},
      {"/d/.inp", "", "/d/.inp"},
      {"..inp", ".inp", "."},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(Extensie(g.naam), g.extensie) << g.naam;
    EXPECT_EQ(ZonderExtensie(g.naam), g.stam) << g.naam;
  }
  EXPECT_EQ(MetExtensie("/d/a.b/case", ".WNH"), "/d/a.b/case.WNH");
  EXPECT_EQ(MetExtensie("/d/m.inv", ".wnh"), "/d/m.wnh");
}

TEST(Tekstbestand, SchrijftCrLfEnLeestZonderCr) {
  const std::string map = testhulp::TijdelijkeMap("galmkern_platform").string();
  std::string naam = map + "/uit.txt";
  {
    TekstSchrijver s;
    ASSERT_TRUE(s.Open(naam, SchrijfModus::Herschrijven));
    s.SchrijfRegel("a");
    s.SchrijfRegel("\xE9");
    ASSERT_TRUE(s.Sluit());
  }
  EXPECT_EQ(LeesBytes(naam), "a\r\n\xE9\r\n");
  {
    TekstSchrijver s;
    ASSERT_TRUE(s.Open(naam, SchrijfModus::Toevoegen));
    s.SchrijfRegel("b");
  }
  EXPECT_EQ(LeesBytes(naam), "a\r\n\xE9\r\nb\r\n");

  SchrijfBytes(naam, "x\r\ny\nz\r\r\n\nlaatste");
  std::vector<std::string> regels;
  ASSERT_TRUE(LeesAlleRegels(naam, regels));
  EXPECT_EQ(regels, (std::vector<std::string>{"x", "y", "z\r", "", "laatste"}));
  // A NUL is kept, a line longer than any before is whole, a CR before the
  // end of the file goes like one before a LF.
  const std::string nul("a\0b", 3), lang(300, 'q');
  SchrijfBytes(naam, nul + "\n" + lang + "\nc\r");
  ASSERT_TRUE(LeesAlleRegels(naam, regels));
  EXPECT_EQ(regels, (std::vector<std::string>{nul, lang, "c"}));
  EXPECT_FALSE(LeesAlleRegels(map + "/bestaat_niet", regels));
  EXPECT_FALSE(LeesAlleRegels(map, regels));  // a directory is no text file
  // A pipe nobody writes to or reads from would block the open: it is a file
  // that cannot be opened, for reading and for writing.
  const std::string pijp = map + "/pijp";
  ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
  EXPECT_FALSE(LeesAlleRegels(pijp, regels));
  TekstSchrijver s;
  EXPECT_FALSE(s.Open(pijp, SchrijfModus::Herschrijven));
  std::filesystem::remove_all(map);
}

TEST(Tekstbestand, ExclusiefSlotWeigertTweedeOpening) {
  const std::string map = testhulp::TijdelijkeMap("galmkern_platform").string();
  std::string naam = map + "/slot.txt";
  SchrijfBytes(naam, "inhoud\n");
  TekstSchrijver eerste;
  ASSERT_TRUE(eerste.Open(naam, SchrijfModus::Toevoegen, true));
  TekstSchrijver tweede;
  EXPECT_FALSE(tweede.Open(naam, SchrijfModus::Herschrijven, true));
  EXPECT_EQ(LeesBytes(naam), "inhoud\n");  // not emptied by the refused opening
  TekstLezer lezer;
  EXPECT_FALSE(lezer.Open(naam, true));
  EXPECT_TRUE(lezer.Open(naam, false));
  eerste.Sluit();
  EXPECT_TRUE(tweede.Open(naam, SchrijfModus::Herschrijven, true));
  std::filesystem::remove_all(map);
}

TEST(Tekstbestand, NieuwVolgtGeenKoppeling) {
  const std::string map = testhulp::TijdelijkeMap("galmkern_platform").string();
  std::string doel = map + "/doel.txt";
  std::string koppeling = map + "/tijdelijk.wnh00_wnp";
  SchrijfBytes(doel, "blijft\n");
  ASSERT_EQ(::symlink(doel.c_str(), koppeling.c_str()), 0);
  TekstSchrijver s;
  ASSERT_TRUE(s.Open(koppeling, SchrijfModus::Nieuw));
  s.SchrijfRegel("nieuw");
  s.Sluit();
  EXPECT_EQ(LeesBytes(doel), "blijft\n");
  EXPECT_EQ(LeesBytes(koppeling), "nieuw\r\n");
  EXPECT_TRUE(VerwijderBestand(koppeling));
  EXPECT_TRUE(VerwijderBestand(koppeling));  // already gone counts as done
  EXPECT_FALSE(BestandBestaat(koppeling));
  EXPECT_TRUE(ZelfdeBestand(doel, map + "/../" + std::filesystem::path(map).filename().string() + "/doel.txt"));
  std::filesystem::remove_all(map);
}

// A file without a name: nothing of it shows in its folder, what was written
// is copied as it stands, text written after a copy follows it in the next,
// and a folder that cannot hold it is refused.
TEST(Tekstbestand, NaamloosBestandKopieertWatGeschrevenIs) {
  const std::filesystem::path map = testhulp::TijdelijkeMap("galmkern_naamloos");
  NaamloosBestand bestand;
  ASSERT_TRUE(bestand.Open(map.string()));
  bestand.Schrijf("een\r\n");
  bestand.Schrijf("twee\r\n");
  EXPECT_TRUE(testhulp::Bestandsnamen(map).empty());
  TekstSchrijver doel;
  ASSERT_TRUE(doel.Open((map / "doel").string(), SchrijfModus::Nieuw));
  doel.SchrijfRegel("kop");
  EXPECT_TRUE(bestand.KopieerNaar(doel));
  bestand.Schrijf("drie\r\n");
  EXPECT_TRUE(bestand.KopieerNaar(doel));
  bestand.Sluit();
  EXPECT_TRUE(doel.Sluit());
  EXPECT_EQ(LeesBytes(map / "doel"), "kop\r\neen\r\ntwee\r\neen\r\ntwee\r\ndrie\r\n");
  EXPECT_EQ(testhulp::Bestandsnamen(map), std::set<std::string>{"doel"});
  EXPECT_FALSE(bestand.Open((map / "bestaat_niet").string()));
  EXPECT_FALSE(bestand.KopieerNaar(doel));
  std::filesystem::remove_all(map);
}

// A device is no text file: "/dev/zero" would be one endless line. It cannot
// be opened for reading nor for writing.
TEST(Tekstbestand, ApparaatKanNietWordenGeopend) {
  std::vector<std::string> regels;
  EXPECT_FALSE(LeesAlleRegels("/dev/zero", regels));
  TekstSchrijver s;
  EXPECT_FALSE(s.Open("/dev/null", SchrijfModus::Toevoegen));
  LeesSchrijfBestand b;
  EXPECT_FALSE(b.Open("/dev/null", false));
}

// Every way of writing replaces a symbolic link at the name by the file and
// leaves what it points to alone; the file to rewrite in place is not opened
// through a link.
TEST(Tekstbestand, SchrijvenVervangtEenKoppeling) {
  const std::string map = testhulp::TijdelijkeMap("galmkern_platform").string();
  const std::string doel = map + "/doel.txt", koppeling = map + "/m.WNH";
  SchrijfBytes(doel, "blijft\n");
  for (const SchrijfModus modus : {SchrijfModus::Herschrijven, SchrijfModus::Toevoegen, SchrijfModus::Nieuw}) {
    std::filesystem::remove(koppeling);
    ASSERT_EQ(::symlink(doel.c_str(), koppeling.c_str()), 0);
    for (const bool exclusief : {false, true}) {
      TekstSchrijver s;
      ASSERT_TRUE(s.Open(koppeling, modus, exclusief));
      s.SchrijfRegel("nieuw");
      EXPECT_TRUE(s.Sluit());
    }
    EXPECT_FALSE(std::filesystem::is_symlink(koppeling));
    EXPECT_EQ(LeesBytes(doel), "blijft\n");
  }
  std::filesystem::remove(koppeling);
  ASSERT_EQ(::symlink(doel.c_str(), koppeling.c_str()), 0);
  LeesSchrijfBestand b;
  EXPECT_FALSE(b.Open(koppeling));
  std::filesystem::remove_all(map);
}

// A file error carries its message alone, and is caught as an input-output
// error.
TEST(Tekstbestand, BestandsfoutIsAlleenDeTekst) {
  try {
    throw Bestandsfout("bestand kan niet aangemaakt worden: /d/m.uit");
  } catch (const std::ios_base::failure& fout) {
    EXPECT_STREQ(fout.what(), "bestand kan niet aangemaakt worden: /d/m.uit");
  }
}
