// The built program run from outside, as a user runs it, on models that end
// in places the reader and the preparation must still handle.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/proces_hulp.h"

namespace fs = std::filesystem;

namespace {

const fs::path Fixtures = fs::path(FIXTURE_DIR) / "verkeer" / "buiten";

struct Geval {
  const char* fixture;
  int code;
  std::vector<std::string> meldingen;  // the lines of the message section
};

void PrintTo(const Geval& g, std::ostream* uit) { *uit << g.fixture; }

class Buiten : public ::testing::TestWithParam<Geval> {
 protected:
  void SetUp() override { map = testhulp::TijdelijkeMap("buiten_"); }
  void TearDown() override { fs::remove_all(map); }

  int Draai() {
    return testhulp::DraaiIn(map, "'" GALMKERN_KT1 "' model.inv /s </dev/null >uit 2>fout");
  }

  // The lines after the column line of the message section.
  std::vector<std::string> Meldingen() {
    std::vector<std::string> regels;
    EXPECT_TRUE(platform::LeesAlleRegels((map / "model.wnh").string(), regels));
    const std::string kolommen = "\"type\",\"foutmelding\",\"bloknaam\",\"Zonnedal_ID\"";
    for (std::size_t k = 0; k < regels.size(); ++k) {
      if (regels[k] == kolommen) return {regels.begin() + static_cast<std::ptrdiff_t>(k) + 1, regels.end()};
    }
    ADD_FAILURE() << "no message section";
    return {};
  }

  fs::path map;
};

// Each model ends with the exit code and exactly the messages given, and
// leaves only its result files behind.
TEST_P(Buiten, MeldingenEnCode) {
  const Geval& g = GetParam();
  fs::copy_file(Fixtures / g.fixture, map / "model.inv");
  EXPECT_EQ(Draai(), g.code) << testhulp::LeesBytes(map / "uit") << testhulp::LeesBytes(map / "fout");
  EXPECT_EQ(Meldingen(), g.meldingen);
  EXPECT_EQ(testhulp::Bestandsnamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns",
                                                                  "model.rst", "uit", "fout"}));
}

INSTANTIATE_TEST_SUITE_P(
    Modellen, Buiten,
    ::testing::Values(
        // The keyword that closes the driving lines is the file's last line:
        // its empty block is still a tram block in a road model.
        Geval{"tram_laatste_regel.inv", 1, {"2,\"Invoerbestand bevat trambaan als wegverkeersbron)\",,0"}},
        // Coordinates 1e308 m apart would leave a frame whose width no
        // double holds: the reader refuses each of them, as no grid result
        // file could print it.
        Geval{"oneindig_kader.inv",
              1,
              {"2,\"getal 1e308 te groot voor zijn veld in blok bebouwing, regel 9\",,0",
               "2,\"getal -1e308 te groot voor zijn veld in blok bodemlijnen, regel 12\",,0"}},
        // Grids whose points the grid result file cannot print, each told
        // with the line that shows it: 301 starts inside the columns but its
        // last column lies at 9999960 + 6 * 10 m; 303 has a column number
        // 100000, the grid numbered 100000 an identifier of six places and
        // 305 a height of 10000.00 m. 302 ends at 9999900 + 9 * 10.99 =
        // 9999998.91 m and starts at y -999999.99, 100000's last row is
        // 99999: they fit.
        Geval{"raster_buiten_kolommen.inv",
              1,
              {"2,\"raster reikt buiten de kolommen van .rst in blok raster, regel 11\",raster,301",
               "2,\"raster reikt buiten de kolommen van .rst in blok raster, regel 14\",raster,303",
               "2,\"getal 100000 te groot voor zijn veld in blok raster, regel 16\",,0",
               "2,\"getal 10000 te groot voor zijn veld in blok raster, regel 18\",,0"}},
        // Receiver values that ".wnh" prints in six places: a height of
        // 3.4e38 or 1000 m (999.99 fits), an identifier of 1000000 or
        // -100000 (999999 fits), a ground height as given of 1000 or -100 m
        // (-99.99 and 999.99 fit); the ground height of 17 comes from the
        // road, the 1e6 given is not used. 19 and 20 have no heights: theirs
        // is z - m, 3.4e38 and 999.5 m.
        Geval{"hoogte_buiten_kolommen.inv",
              1,
              {"2,\"getal 3.4e38 te groot voor zijn veld in blok waarneempunten, regel 10\",,0",
               "2,\"getal 1000 te groot voor zijn veld in blok waarneempunten, regel 12\",,0",
               "2,\"getal 1000000 te groot voor zijn veld in blok waarneempunten, regel 16\",,0",
               "2,\"getal -100000 te groot voor zijn veld in blok waarneempunten, regel 18\",,0",
               "2,\"getal 1000 te groot voor zijn veld in blok waarneempunten, regel 21\",,0",
               "2,\"getal -100 te groot voor zijn veld in blok waarneempunten, regel 25\",,0",
               "2,\"getal 3.4e38 te groot voor zijn veld in blok waarneempunten, regel 27\",,0"}},
        // Ground heights that the preparation derives: receiver 11 takes
        // its ground from the ground line (5497.5 m at its place), 12 keeps
        // the 0 given. A grid point's ground lies between the origin's 0 and
        // the ground line's 1000 to 9995 m: 4.99 m above it still prints in
        // seven places (9999.99), 5 m does not.
        Geval{"maaiveld_buiten_kolommen.inv",
              1,
              {"2,\"maaiveldhoogte waarneempunt niet af te drukken in .wnh (buiten -99.99 tot 999.99 m)\","
               "waarneempunt,11",
               "2,\"maaiveld plus hoogte raster niet af te drukken in .rst\",raster,302"}},
        // Receiver 11 lies 0.0109 m beside the oblique road, which passes
        // within 0.01 m of it in x and in y: on the driving line, where no
        // direction can be taken. 12, 0.0325 m beside it, is computed.
        Geval{"naast_schuine_rijlijn.inv", 3, {"4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,11"}},
        // An emission record numbered past the table ends the reading: the
        // ground line of a wrong type after it is never read.
        Geval{"emissie_buiten_tabel.inv",
              1,
              {"2,\"emissie: code buiten bereik (max=110)\",,0",
               "2,\"nummer 111 valt buiten de tabel in blok emissies; het lezen is gestopt\",,0"}},
        // CR LF line ends, blank lines, a keyword with blanks around it and
        // one in lower case (skipped with its record): only the speed above
        // 160 km/h is told.
        Geval{"crlf_kleine_letters.inv",
              0,
              {"3,\"Opgegeven snelheid is hoger dan 160 km/u. Er is gerekend met 160.\",wegvak,901"}},
        // The road blocks of a rail model are skipped without a word, faulty
        // records and all; a freight load at 35 km/h is raised to 40.
        Geval{"spoor_met_wegblokken.inv",
              0,
              {"3,\"Opgegeven snelheid is lager dan 40 km/u. Er is gerekend met 40 km/u.\",baanvak,1101"}},
        // The file stops in the middle of the driving line's coordinates.
        Geval{"afgebroken_laatste_regel.inv", 1, {"2,\"onvolledige coordinaten in blok rijlijnen\",,0"}},
        // Facade receivers within 0.5 m: 101 to 103 stand before the walls
        // of an area given anticlockwise, 201 before an area with doubled
        // corners, 302 beside a corner in the middle of a straight wall; all
        // placed. 104 lies exactly 0.5 m away; 105 and 106 have no wall
        // within reach but a corner; 107 lies outside the widened box. 301
        // faces the middle corner: both walls meeting there end at its foot
        // and their top lies above its height.
        Geval{"gevels.inv",
              1,
              {"2,\"te ver van gevel\",waarneempunt,104", "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,105",
               "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,106", "2,\"geen gevel gevonden\",waarneempunt,107",
               "2,\"waarneempunt hoger dan gevel bebouwing\",waarneempunt,301",
               "2,\"waarneempunt hoger dan gevel bebouwing\",waarneempunt,301",
               "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,301"}},
        // With the hint setting the facade distance is 0.11 m and the
        // findings are hints, a receiver without height included; the
        // acceleration point 0.6 m beside the road (0.35 m for the other)
        // stops the run.
        Geval{"gevels_hint.inv",
              1,
              {"6,\"waarneempunt heeft geen hoogte\",waarneempunt,115",
               "6,\"geen gevel gevonden\",waarneempunt,112", "6,\"te dicht bij hoekpunt gebouw\",waarneempunt,113",
               "6,\"waarneempunt hoger dan gevel bebouwing\",waarneempunt,114",
               "6,\"te dicht bij hoekpunt gebouw\",waarneempunt,114",
               "2,\"optrektoeslag niet gekoppeld aan rijlijn\",o_OPT,121"}},
        // Screen 11 crosses the road at its middle vertex (once per segment),
        // 12 zigzags across it, 13 lies on it, 14 runs 0.005 m beside it, 15
        // floats across it, 19 ends 0.005 m short of it; 20 ends 0.02 m
        // short, 17 and 18 have a single place and are dropped. Ground lines
        // of types 0 and 1 cross without a message.
        Geval{"schermen.inv",
              1,
              {"2,\"scherm snijdt rijlijn\",scherm,11", "2,\"scherm snijdt rijlijn\",scherm,12",
               "2,\"scherm snijdt rijlijn\",scherm,12", "2,\"scherm snijdt rijlijn\",scherm,13",
               "2,\"scherm snijdt rijlijn\",scherm,11", "2,\"scherm snijdt rijlijn\",scherm,14",
               "2,\"scherm snijdt rijlijn\",scherm,15", "2,\"scherm snijdt rijlijn\",scherm,19",
               "6,\"scherm snijdt bodemlijn\",scherm,16", "6,\"bebouwing snijdt bodemlijn\",bebouwing,31",
               "6,\"bebouwing snijdt bodemlijn\",bebouwing,31"}},
        // Objects without two distinct places are dropped silently; an area
        // of two places has no inside; an acceleration point without a place
        // belongs to no road.
        Geval{"ontaard.inv",
              1,
              {"6,\"vorm bebouwing is fout ( kruist zichzelf )\",bebouwing,2",
               "2,\"optrektoeslag niet gekoppeld aan rijlijn\",o_OPT,14"}},
        // A bridge section is two tracks, each reported.
        Geval{"spoorbruggen.inv",
              1,
              {"2,\"brugtoeslagen van spoorbrug 3 niet gevonden\",baanvak,1",
               "2,\"brugtoeslagen van spoorbrug 3 niet gevonden\",baanvak,1",
               "2,\"tramspoor (bb 13 t/m 16) bevindt zich op een stalen brug\",baanvak,2",
               "2,\"tramspoor (bb 13 t/m 16) bevindt zich op een stalen brug\",baanvak,2"}},
        // On a ground line and on a crossing of two the ground is found; in
        // line with the only ground line and the only driving line, beyond
        // their ends, no crossing can be found.
        Geval{"maaiveld.inv", 1, {"2,\"waarde van maaiveld niet kunnen bepalen\",waarneempunt,43"}},
        // Limits are told only when passed: 30 and 160 km/h are no speed
        // warning, 29.99 and 160.01 are. Acceleration point 61 lies exactly
        // 0.5 m from a vertex and is linked; 62 lies a hair farther. A
        // facade height equal to the wall's top fits (11), one 0.01 m above
        // it does not (12); a corner top equal to the height is no finding
        // (13), one above it is (14); both corner receivers have no wall
        // within reach.
        Geval{"grenswaarden_weg.inv",
              1,
              {"3,\"Opgegeven snelheid is lager dan 30 km/u. NIET aangepast voor berekening.\",wegvak,901",
               "3,\"Opgegeven snelheid is hoger dan 160 km/u. Er is gerekend met 160.\",wegvak,901",
               "2,\"geen gevel gevonden\",waarneempunt,12", "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,13",
               "2,\"waarneempunt hoger dan gevel bebouwing\",waarneempunt,14",
               "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,14",
               "2,\"optrektoeslag niet gekoppeld aan rijlijn\",o_OPT,62"}},
        // A tram at exactly 30 km/h and a train at exactly 40 km/h keep their
        // speed, 29 and 39 are raised; the tram on ordinary track is warned
        // after its speed. A switch of 0.011 m is a length. Warnings only:
        // the run finishes.
        Geval{"grenswaarden_spoor.inv",
              0,
              {"3,\"Opgegeven snelheid is lager dan 30 km/u. Er is gerekend met 30 km/u.\",baanvak,1101",
               "3,\"Let op! Voor tram (cat 10) enkel bovenbouwcode > 12 toegestaan\",baanvak,1101",
               "3,\"Opgegeven snelheid is lager dan 40 km/u. Er is gerekend met 40 km/u.\",baanvak,1101"}}));

}  // namespace
