// The built program run as a user runs it: in a directory of its own, with
// its standard input from a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/proces_hulp.h"

namespace fs = std::filesystem;
using testhulp::Bestandsnamen;
using testhulp::LopendProgramma;
using testhulp::LeesBytes;
using testhulp::SchrijfBytes;

namespace {

const fs::path Fixtures = fs::path(FIXTURE_DIR) / "verkeer" / "programma";

struct Resultaat {
  int code = -1;
  std::string uit;
  std::string fout;
};

// The files of a run's folder. A run that lasts ten progress ticks (20 s,
// as a busy machine makes of any run) also leaves its progress file ".log":
// it is accepted and left out.
std::set<std::string> ResultaatNamen(const fs::path& map) {
  std::set<std::string> namen = Bestandsnamen(map);
  for (auto naam = namen.begin(); naam != namen.end();) {
    naam = fs::path(*naam).extension() == ".log" ? namen.erase(naam) : std::next(naam);
  }
  return namen;
}

std::vector<std::string> Regels(const fs::path& naam) {
  std::vector<std::string> regels;
  EXPECT_TRUE(platform::LeesAlleRegels(naam.string(), regels)) << naam;
  return regels;
}

const std::vector<std::string> KolommenWnp = {
    "[ZONNEDAL]", "[KOP]   WAARNEEMPUNTEN",
    "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
    "\"maaiveldhoogte\",\"vrepcode\",\"Laeq_eo_ep_p1\",\"Laeq_io_ep_p1\",\"Laeq_eo_ip_p1\",\"Laeq_io_ip_p1\","
    "\"Laeq_eo_ep_p2\",\"Laeq_io_ep_p2\",\"Laeq_eo_ip_p2\",\"Laeq_io_ip_p2\",\"Laeq_eo_ep_p3\",\"Laeq_io_ep_p3\","
    "\"Laeq_eo_ip_p3\",\"Laeq_io_ip_p3\","};
const std::vector<std::string> KopFouten = {"[ZONNEDAL]", "[KOP]   FOUTMELDINGEN",
                                            "\"type\",\"foutmelding\",\"bloknaam\",\"Zonnedal_ID\""};
const std::vector<std::string> KopWns = {
    "[ZONNEDAL]", "[KOP]  BIJDRAGE PER SECTORHOEK",
    "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
    "\"sector\",\"hoek\",\"hoek tov x-as\",\"Lp1\",\"Lp2\",\"Lp3\",\"corr_prog_p1\",\"corr_prog_p2\","
    "\"corr_prog_p3\""};

// The expected ".wnh" of a run with the given title lines and messages; the
// date line is checked apart.
std::vector<std::string> Wnh(const std::vector<std::string>& titels, const std::vector<std::string>& meldingen) {
  std::vector<std::string> regels = {"versie", "datum"};
  regels.insert(regels.end(), titels.begin(), titels.end());
  regels.insert(regels.end(), KolommenWnp.begin(), KolommenWnp.end());
  regels.insert(regels.end(), KopFouten.begin(), KopFouten.end());
  regels.insert(regels.end(), meldingen.begin(), meldingen.end());
  return regels;
}

// The first two lines of a ".wnh" file: the banner with the build's version
// and the date of the merge.
std::vector<std::string> MetKopGecontroleerd(std::vector<std::string> regels) {
  if (regels.size() < 2) return regels;
  EXPECT_TRUE(std::regex_match(regels[0], std::regex(R"(Zwerkin galmkern geluid 1\.0\.0    \(build \d+\))")))
      << regels[0];
  EXPECT_TRUE(std::regex_match(regels[1], std::regex(R"(\d\d-\d\d-\d{4})"))) << regels[1];
  regels[0] = "versie";
  regels[1] = "datum";
  return regels;
}

class Programma : public ::testing::Test {
 protected:
  void SetUp() override {
    basis = testhulp::TijdelijkeMap("programma_");
    map = basis / "werk";
    fs::create_directories(map);
  }
  void TearDown() override { fs::remove_all(basis); }

  void Kopieer(const std::string& fixture, const std::string& naam) {
    fs::create_directories((map / naam).parent_path());
    fs::copy_file(Fixtures / fixture, map / naam);
  }

  // Runs the program in the work directory; invoer is its standard input.
  Resultaat Draai(const std::string& argumenten, const std::string& invoer = "") {
    const fs::path in = basis / "stdin";
    SchrijfBytes(in, invoer);
    return DraaiMet(argumenten, "<'" + in.string() + "' >'" + (basis / "stdout").string() + "' 2>'" +
                                    (basis / "stderr").string() + "'");
  }

  // Runs the program with the given shell redirections of its standard
  // streams.
  Resultaat DraaiMet(const std::string& argumenten, const std::string& stromen) {
    const fs::path uit = basis / "stdout", fout = basis / "stderr";
    Resultaat r;
    r.code = testhulp::DraaiIn(map, "'" GALMKERN_KT1 "' " + argumenten + " " + stromen);
    r.uit = LeesBytes(uit);
    r.fout = LeesBytes(fout);
    return r;
  }

  fs::path basis;
  fs::path map;
};

struct Modelfout {
  const char* fixture;
  const char* argumenten;
  std::vector<std::string> titels;
  const char* melding;
};

void PrintTo(const Modelfout& g, std::ostream* uit) { *uit << g.fixture << " " << g.argumenten; }

class ProgrammaModelfout : public Programma, public ::testing::WithParamInterface<Modelfout> {};

// A model error stops the run after reading or preparation: the result files
// hold their headers and the messages, no temporary file is left, and the
// program ends with exit code 1, in silent mode (any case) and without it.
TEST_P(ProgrammaModelfout, KoppenMeldingenEnCode1) {
  const Modelfout& g = GetParam();
  Kopieer(g.fixture, "model.inv");
  const std::set<std::string> blijft = {"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"};
  const Resultaat r = Draai(std::string("model.inv ") + g.argumenten);
  EXPECT_EQ(r.code, 1) << r.uit << r.fout;
  EXPECT_NE(r.uit.find("Fout in model. Berekening gestopt\n"), std::string::npos) << r.uit;
  EXPECT_EQ(r.uit.find("gereed"), std::string::npos);
  EXPECT_EQ(MetKopGecontroleerd(Regels(map / "model.wnh")), Wnh(g.titels, {g.melding}));
  EXPECT_EQ(Regels(map / "model.wns"), KopWns);
  EXPECT_EQ(LeesBytes(map / "model.rst"), "");
  EXPECT_EQ(Bestandsnamen(map), blijft);
  const std::string wnh = LeesBytes(map / "model.wnh");
  EXPECT_EQ(wnh.substr(wnh.size() - 4), ",0\r\n");
}

const std::vector<std::string> TitelsGeenRijlijn = {"Model zonder rijlijn", "alleen een scherm en een waarneempunt",
                                                    "programmatest"};
const std::vector<std::string> TitelsVelden = {"Model met een fout aantal velden",
                                               "de tweede regel van het waarneempunt mist een veld", "programmatest"};
const std::vector<std::string> TitelsZonderRekenpunten = {"Model zonder rekenpunten", "een weg en verder niets",
                                                          "programmatest"};
const std::vector<std::string> TitelsRekenpunten = {"Model met rekenpunten", "twee waarneempunten en een raster",
                                                    "programmatest"};

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ProgrammaModelfout,
    ::testing::Values(
        Modelfout{"geen_rijlijn.inv", "", TitelsGeenRijlijn,
                  "2,\"Geen rijlijnen/baanvakken/trams aanwezig in dit model\",,0"},
        Modelfout{"geen_rijlijn.inv", "/s", TitelsGeenRijlijn,
                  "2,\"Geen rijlijnen/baanvakken/trams aanwezig in dit model\",,0"},
        Modelfout{"aantal_velden.inv", "/S", TitelsVelden,
                  "2,\"fout aantal velden in blok waarneempunten. Gevonden 15 verwacht 16\",,0"},
        Modelfout{"aantal_velden.inv", "", TitelsVelden,
                  "2,\"fout aantal velden in blok waarneempunten. Gevonden 15 verwacht 16\",,0"}));

struct Emissiegeval {
  const char* fixture;
  int code;
  const char* einde;  // the last progress text
  std::vector<std::string> titels;
  std::vector<std::string> meldingen;
  std::vector<std::string> tabel;  // the listing file
};

void PrintTo(const Emissiegeval& g, std::ostream* uit) { *uit << g.fixture; }

class ProgrammaEmissie : public Programma, public ::testing::WithParamInterface<Emissiegeval> {};

// The emission of a run: its table in the listing file when the output
// options ask for it, its messages, and the exit code: an input error of the
// emission lets the run go on to its end, but ends it with 1; a road-surface
// type that does not exist stops it as a model error before any table.
// Without receivers and grids the workers have nothing to do.
TEST_P(ProgrammaEmissie, TabelMeldingenEnCode) {
  const Emissiegeval& g = GetParam();
  Kopieer(g.fixture, "model.inv");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, g.code) << r.uit << r.fout;
  EXPECT_NE(r.uit.find(std::string(g.einde) + "\n"), std::string::npos) << r.uit;
  EXPECT_EQ(MetKopGecontroleerd(Regels(map / "model.wnh")), Wnh(g.titels, g.meldingen));
  EXPECT_EQ(Regels(map / "model.uit"), g.tabel);
  EXPECT_EQ(Bestandsnamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

const char* const EmissieKop = "rijlijn per  e m i s s i e   p e r   o k t a a f b a n d     [dB(A)]   LE  ";
const char* const WegKolommen =
    "zonn_id,per,   63Hz,  125Hz,  250Hz,  500Hz,   1KHz,   2KHz,   4KHz,   8KHz,   totaal";

// Road: line 1 of type 2 with day traffic (categories 1 to 3, as in the
// emission tests: 85.40 ... 118.34) and night traffic of category 1 alone,
// 10 dB below its day values (71.14 = 10·lg(10^7.114)); no evening line, as
// the line has no evening data. Line 2 has evening data without traffic: its
// bands are written as 0.00. Trams: the headings only.
// Rail: construction 1, joint 2, category 1 at 100 km/h, 10 trains, on bridge
// 7 with surcharge 0, which makes the section construction 1, joint 1 without
// roughness. The section: 63 Hz 68 − 1 + 10·lg(1 − 10^−0.01) = 50.57; the
// bridge's own line ("J"), BS only: 10·lg(10^6.7 + 10^6.1) − 0.1 = 67.87.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ProgrammaEmissie,
    ::testing::Values(
        Emissiegeval{"emissie_weg.inv", 0, "gereed",
                     {"Emissie weg", "twee wegvakken en de emissietabel", "programmatest"}, {},
                     {"emissie wegverkeer", EmissieKop, WegKolommen,
                      "       1,d,  85.40,  97.53, 104.07, 112.59, 115.78, 108.83, 101.01,  92.40, 118.34",
                      "       1,n,  71.14,  85.44,  90.61,  99.89, 105.29,  98.26,  89.86,  80.94, 107.23",
                      "       2,a,   0.00,   0.00,   0.00,   0.00,   0.00,   0.00,   0.00,   0.00,   0.00",
                      "emissie trams", EmissieKop, WegKolommen}},
        Emissiegeval{"emissie_spoor.inv", 0, "gereed",
                     {"Emissie spoor", "een baanvak op een brug", "programmatest"}, {},
                     {"emissie railverkeer", EmissieKop,
                      "zonn_id, monopool,per,bh,63Hz, 125Hz, 250Hz, 500Hz,  1KHz,  2KHz,  4KHz,  8KHz, totaal",
                      "    1101,  ,     d,  BS,   50.57,  63.57,  85.36,  94.13, 102.67, 105.54,  99.00,  86.00, 108.17",
                      "    1101,  ,     d,  AS,   44.57,  57.57,  79.36,  88.13,  96.67,  99.54,  93.00,  80.00, 102.17",
                      "    1101, J,     d,  BS,   67.87,  80.87,  95.47, 100.97, 105.97,  96.97,  69.97,  36.97, 107.83"}},
        Emissiegeval{"snelheid_te_hoog.inv", 1, "gereed",
                     {"Emissie weg met te hoge snelheid", "vrachtverkeer op 120 km/h", "programmatest"},
                     {"2,\"snelheid hoger dan opgegeven profiel\",wegvak,3",
                      "2,\"snelheid hoger dan snelheidsbereik\",wegvak,3"},
                     {}},
        Emissiegeval{"wegdektype_20.inv", 1, "Fout in model. Berekening gestopt",
                     {"Emissie weg op wegdektype 20", "wegdektypes 18 tot 89 bestaan niet", "programmatest"},
                     {"2,\"wegdektypes 18..89 worden niet gebruikt, 90+ is zelf in te stellen\",,0"},
                     {}},
        // A measured rail roughness that no spectrum record gave stops the
        // run in the preparation.
        Emissiegeval{"ruwheid_onbekend.inv", 1, "Fout in model. Berekening gestopt",
                     {"Ruwheidsspectrum onbekend", "baanvak met gemeten ruwheid 7 zonder railspectrum 7",
                      "programmatest"},
                     {"2,\"ruwheidsspectrum onbekend\",baanvak,1101"},
                     {}}));

struct Naamgeval {
  const char* invoer;
  std::set<std::string> bestanden;  // besides the input, in its directory
};

void PrintTo(const Naamgeval& g, std::ostream* uit) { *uit << g.invoer; }

class ProgrammaNamen : public Programma, public ::testing::WithParamInterface<Naamgeval> {};

// The result names replace the input's extension; only ".invx" (exactly)
// adds the "x"; a "." in a directory name is no extension.
TEST_P(ProgrammaNamen, ResultaatnamenNaarDeInvoer) {
  const Naamgeval& g = GetParam();
  Kopieer("geen_rijlijn.inv", g.invoer);
  EXPECT_EQ(Draai(std::string("'") + g.invoer + "' /s").code, 1);
  const fs::path invoer = map / g.invoer;
  std::set<std::string> verwacht = g.bestanden;
  verwacht.insert(invoer.filename().string());
  EXPECT_EQ(Bestandsnamen(invoer.parent_path()), verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ProgrammaNamen,
    ::testing::Values(Naamgeval{"model.invx", {"model.uitx", "model.wnhx", "model.wnsx", "model.rstx"}},
                      Naamgeval{"model.INVX", {"model.uit", "model.wnh", "model.wns", "model.rst"}},
                      Naamgeval{"model.txt", {"model.uit", "model.wnh", "model.wns", "model.rst"}},
                      Naamgeval{"map.met.punt/model", {"model.uit", "model.wnh", "model.wns", "model.rst"}}));

// The old result files and the message file are deleted by name; other
// files stay; a link at a result name is replaced, not followed.
TEST_F(Programma, OudeBestandenVerwijderdAndereBlijven) {
  Kopieer("geen_rijlijn.inv", "model.inv");
  const std::vector<std::string> weg = {"model.wnh_fout"};
  const std::vector<std::string> blijft = {"model.wnh00_wnp", "model.rst01_tmp", "model.wnh_fout.bak",
                                           "model.wnhx", "ander.wnh_fout"};
  for (const auto& naam : weg) SchrijfBytes(map / naam, "oud");
  for (const auto& naam : blijft) SchrijfBytes(map / naam, "oud");
  SchrijfBytes(map / "model.rst", "oude rasterregel");
  SchrijfBytes(basis / "doel", "niet aanraken");
  fs::create_symlink(basis / "doel", map / "model.wns");

  EXPECT_EQ(Draai("model.inv").code, 1);
  std::set<std::string> verwacht(blijft.begin(), blijft.end());
  verwacht.insert({"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"});
  EXPECT_EQ(Bestandsnamen(map), verwacht);
  EXPECT_EQ(LeesBytes(map / "model.rst"), "");
  EXPECT_FALSE(fs::is_symlink(map / "model.wns"));
  EXPECT_EQ(Regels(map / "model.wns"), KopWns);
  EXPECT_EQ(LeesBytes(basis / "doel"), "niet aanraken");
}


// A model without receivers and grids runs to its end: headers only, "gereed"
// and the program closes by itself with exit code 0.
TEST_F(Programma, RunZonderRekenpuntenEindigtGereed) {
  Kopieer("zonder_rekenpunten.inv", "model.inv");
  const Resultaat r = Draai("model.inv");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;
  EXPECT_NE(r.uit.find("wegverkeerslawaai\nOmgevingsregeling (1-1-2024)\n"), std::string::npos) << r.uit;
  EXPECT_NE(r.uit.find("\ngereed\n"), std::string::npos) << r.uit;
  // Closed by itself: no closing message and no question for a next file.
  EXPECT_EQ(r.uit.find("alle processen"), std::string::npos);
  EXPECT_EQ(r.uit.find("invoerbestand:"), std::string::npos);
  EXPECT_EQ(MetKopGecontroleerd(Regels(map / "model.wnh")), Wnh(TitelsZonderRekenpunten, {}));
  EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

// Receivers and a grid are computed by the workers: one line per receiver
// height in receiver order. The road carries day traffic only and has no
// acceleration surcharge, so each line has one day level in all four
// variants and -999 for evening and night; the higher position of receiver
// 102 hears more of the road. Each of the grid's 4 x 3 points has its line,
// rows with x fastest.
TEST_F(Programma, RekenpuntenWordenBerekend) {
  Kopieer("rekenpunten.inv", "model.inv");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;
  const std::string geen = ", -999.00000000, -999.00000000, -999.00000000, -999.00000000, -999.00000000, "
                           "-999.00000000, -999.00000000, -999.00000000";
  const std::vector<std::string> koppen = {"     0,     0,   101,     1,  1.50,     1,  0.00, 0",
                                           "     0,     0,   102,     1,  1.50,     1,  0.00, 0",
                                           "     0,     0,   102,     1,  4.50,     2,  0.00, 0"};
  const std::vector<std::string> regels = MetKopGecontroleerd(Regels(map / "model.wnh"));
  const std::vector<std::string> verwacht = Wnh(TitelsRekenpunten, {});
  const std::size_t eerste = 5 + KolommenWnp.size();
  ASSERT_EQ(regels.size(), verwacht.size() + koppen.size());
  std::vector<double> dag;
  for (std::size_t i = 0; i < koppen.size(); ++i) {
    const std::string& regel = regels[eerste + i];
    ASSERT_EQ(regel.substr(0, koppen[i].size()), koppen[i]);
    const std::string niveau = regel.substr(koppen[i].size(), 15);
    EXPECT_EQ(regel, koppen[i] + niveau + niveau + niveau + niveau + geen);
    dag.push_back(std::stod(niveau.substr(1)));
    EXPECT_GT(dag.back(), 40);
    EXPECT_LT(dag.back(), 90);
  }
  EXPECT_GT(dag[2], dag[1]);
  const std::vector<std::string> rst = Regels(map / "model.rst");
  ASSERT_EQ(rst.size(), 12U);
  EXPECT_EQ(rst[1].substr(0, 45), "  301,    1,    2,    1,     60.00,    100.00");
  EXPECT_EQ(rst[11].substr(0, 45), "  301,    1,    4,    3,     80.00,    110.00");
  EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

// A receiver on a driving line fails as its item and is named: receiver 11
// lies on a vertex of the driving line, so the direction to the line is
// undefined; receiver 12 still has its line. The run ends with exit code 3.
TEST_F(Programma, MisluktItemStoptDeAnderenNiet) {
  Kopieer("werkfout.inv", "model.inv");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 3) << r.uit << r.fout;
  const std::vector<std::string> regels = Regels(map / "model.wnh");
  ASSERT_GE(regels.size(), 2U);
  EXPECT_EQ(regels[regels.size() - 5].substr(0, 21), "     0,     0,    12,");
  EXPECT_EQ(regels.back(), "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,11");
  EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

// The result files are merged in work-item order: a town with facade and
// free-field receivers, two roads, a grid and sector output gives the same
// ".wnh" (less its date line), ".rst" and ".wns" with 1, 2, 3 and 8 workers
// (as far as the machine has processors).
TEST_F(Programma, ZelfdeUitvoerVoorElkAantalWerkers) {
  const std::string model = LeesBytes(Fixtures / "stad.inv");
  const std::string een = "<0>,1,1,50,0,0,1,0";
  ASSERT_NE(model.find(een), std::string::npos);
  std::vector<std::string> eerste;
  for (int werkers : {1, 2, 3, 8}) {
    std::string tekst = model;
    tekst.replace(tekst.find(een), een.size(), "<0>,1,1,50,0,0," + std::to_string(werkers) + ",0");
    SchrijfBytes(map / "model.inv", tekst);
    const Resultaat r = Draai("model.inv /s");
    ASSERT_EQ(r.code, 0) << werkers << r.uit << r.fout;
    std::vector<std::string> wnh = Regels(map / "model.wnh");
    ASSERT_GT(wnh.size(), 100U);
    ASSERT_GT(Regels(map / "model.rst").size(), 100U);
    ASSERT_GT(Regels(map / "model.wns").size(), 20000U);
    wnh.erase(wnh.begin() + 1);
    const std::vector<std::string> uitvoer = {testhulp::Aaneen(wnh, "\n"), LeesBytes(map / "model.rst"),
                                              LeesBytes(map / "model.wns")};
    if (eerste.empty()) {
      eerste = uitvoer;
    } else {
      EXPECT_EQ(uitvoer, eerste) << werkers;
    }
    EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
  }
}

// The lines of a stopped run of the long model: the first points of its
// grid of 1000 x 1000, in order, rows with x fastest.
void ExpectEersteRasterpunten(const std::vector<std::string>& rst) {
  ASSERT_FALSE(rst.empty());
  for (std::size_t i = 0; i < rst.size(); ++i) {
    char begin[40];
    std::snprintf(begin, sizeof begin, "  301,    1,%5zu,%5zu,", i % 1000 + 1, i / 1000 + 1);
    ASSERT_EQ(rst[i].substr(0, 24), begin) << i;
  }
}

// SIGTERM or SIGINT during a long run is a close request: the workers
// finish the items in hand and the run ends with exit code 3, without
// "gereed" and without a temporary file. The grid lines are written while
// the run goes on, in the order of the points: the signal is sent once the
// first has reached the file, and the points computed, each with its line,
// are the first of the grid. The message section says how far it came.
TEST_F(Programma, SignaalTijdensEenLangeRun) {
  for (int signaal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signaal);
    Kopieer("lange_run.inv", "model.inv");
    LopendProgramma programma(GALMKERN_KT1, {(map / "model.inv").string(), "/s"});
    ASSERT_TRUE(programma.WachtOpRegel(map / "model.rst")) << programma.Uit();
    EXPECT_EQ(programma.Signaal(signaal), 3);
    EXPECT_EQ(programma.Uit().find("gereed"), std::string::npos) << programma.Uit();
    const std::vector<std::string> rst = Regels(map / "model.rst");
    ExpectEersteRasterpunten(rst);
    const std::string gestopt =
        "berekening gestopt: " + std::to_string(rst.size()) + " van 1000000 rekenpunten berekend";
    EXPECT_NE(programma.Uit().find("\n" + gestopt + "\n"), std::string::npos) << programma.Uit();
    const std::vector<std::string> wnh = Regels(map / "model.wnh");
    ASSERT_FALSE(wnh.empty());
    EXPECT_EQ(wnh.back(), "4,\"" + gestopt + "\",,0");
    EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
    fs::remove_all(map);
    fs::create_directories(map);
  }
}

// After a model error the window stays open: it asks for a next file, an
// empty answer cancels, the next file runs and ends with the closing message
// and a new question, and the end of the input closes the program.
TEST_F(Programma, BlijftOpenNaModelfoutEnDraaitVolgendBestand) {
  Kopieer("geen_rijlijn.inv", "fout.inv");
  Kopieer("zonder_rekenpunten.inv", "goed.inv");
  const Resultaat r = Draai("fout.inv", "\ngoed.inv\n");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;
  const auto fout = r.uit.find("Fout in model. Berekening gestopt\n");
  const auto eerste = r.uit.find("invoerbestand: ", fout);
  const auto tweede = r.uit.find("invoerbestand: ", eerste + 1);
  const auto gereed = r.uit.find("\ngereed\n", tweede);
  const auto bericht = r.uit.find("alle processen zijn gestopt. Het programma kan worden afgesloten\n", gereed);
  const auto derde = r.uit.find("invoerbestand: ", bericht);
  EXPECT_NE(fout, std::string::npos) << r.uit;
  EXPECT_NE(tweede, std::string::npos) << r.uit;
  EXPECT_NE(bericht, std::string::npos) << r.uit;
  EXPECT_NE(derde, std::string::npos) << r.uit;
  EXPECT_EQ(MetKopGecontroleerd(Regels(map / "goed.wnh")), Wnh(TitelsZonderRekenpunten, {}));
  EXPECT_EQ(Regels(map / "fout.wnh").back(), "2,\"Geen rijlijnen/baanvakken/trams aanwezig in dit model\",,0");
}

// Started without arguments the program asks for the input file first.
TEST_F(Programma, ZonderArgumentenVraagtHetInvoerbestand) {
  Kopieer("zonder_rekenpunten.inv", "model.inv");
  const Resultaat r = Draai("", "model.inv");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;
  EXPECT_EQ(r.uit.compare(r.uit.find('\n') + 1, 15, "invoerbestand: "), 0) << r.uit;
  EXPECT_NE(r.uit.find("alle processen zijn gestopt"), std::string::npos);
  EXPECT_TRUE(fs::exists(map / "model.wnh"));

  const Resultaat niets = Draai("");
  EXPECT_EQ(niets.code, 2);
}

// A file that cannot be opened or created stops the run before it starts:
// the error box on standard error, exit code 2, no temporary file left.
TEST_F(Programma, BestandDatNietOpentStartGeenRun) {
  const Resultaat ontbreekt = Draai("bestaatniet.inv /s");
  EXPECT_EQ(ontbreekt.code, 2);
  EXPECT_NE(ontbreekt.fout.find("invoerbestand kan niet geopend worden: bestaatniet.inv"), std::string::npos)
      << ontbreekt.fout;
  EXPECT_TRUE(Bestandsnamen(map).empty());

  Kopieer("geen_rijlijn.inv", "model.inv");
  fs::create_directory(map / "model.wns");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 2) << r.uit << r.fout;
  EXPECT_EQ(r.fout, "bestand kan niet aangemaakt worden: model.wns\n");
  EXPECT_FALSE(fs::exists(map / "model.wnh_fout"));
  EXPECT_EQ(r.uit.find("Fout in model"), std::string::npos);
}

// An input that another process holds under its exclusive lock, as a run of
// the model does: the run does not start, says why, and no file next to it
// is touched. Once the lock is gone the same input runs.
TEST_F(Programma, VergrendeldeInvoerStartGeenRun) {
  Kopieer("zonder_rekenpunten.inv", "model.inv");
  const int slot = ::open((map / "model.inv").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(slot, 0);
  ASSERT_EQ(::flock(slot, LOCK_EX), 0);
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 2) << r.uit << r.fout;
  EXPECT_EQ(r.fout, "het model wordt door een ander proces doorgerekend: model.inv\n");
  EXPECT_EQ(Bestandsnamen(map), std::set<std::string>{"model.inv"});
  ::close(slot);
  EXPECT_EQ(Draai("model.inv /s").code, 0);
}

// The files of a run's folder (the progress file left out, as the run
// writes it anew) with their inode numbers: a file deleted and made anew has
// another.
std::set<std::pair<std::string, ino_t>> BestandenMetInode(const fs::path& map) {
  std::set<std::pair<std::string, ino_t>> bestanden;
  for (const std::string& naam : ResultaatNamen(map)) {
    struct stat st {};
    if (::stat((map / naam).c_str(), &st) == 0) bestanden.emplace(naam, st.st_ino);
  }
  return bestanden;
}

// A second run of a model while the first one runs: refused with the reason
// and exit code 2 before it touches a file: no file of the first run is
// deleted or made anew, and the first run ends as a stopped run does.
TEST_F(Programma, TweedeRunVanEenLopendModel) {
  Kopieer("lange_run.inv", "model.inv");
  LopendProgramma eerste(GALMKERN_KT1, {(map / "model.inv").string(), "/s"});
  ASSERT_TRUE(eerste.WachtOpRegel(map / "model.rst")) << eerste.Uit();
  const auto bestanden = BestandenMetInode(map);
  const Resultaat tweede = Draai("model.inv /s");
  EXPECT_EQ(tweede.code, 2) << tweede.uit << tweede.fout;
  EXPECT_EQ(tweede.fout, "het model wordt door een ander proces doorgerekend: model.inv\n");
  EXPECT_EQ(BestandenMetInode(map), bestanden);
  EXPECT_EQ(eerste.Signaal(SIGTERM), 3);
  ExpectEersteRasterpunten(Regels(map / "model.rst"));
  EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

// The silent option in either case: after a model error the program asks
// for no next file, so the file on its standard input does not run.
TEST_F(Programma, StilleModusInElkeSchrijfwijze) {
  Kopieer("geen_rijlijn.inv", "fout.inv");
  Kopieer("zonder_rekenpunten.inv", "goed.inv");
  for (const char* stil : {"/s", "/S"}) {
    const Resultaat r = Draai(std::string("fout.inv ") + stil, "goed.inv\n");
    EXPECT_EQ(r.code, 1) << stil;
    EXPECT_EQ(r.uit.find("invoerbestand: "), std::string::npos) << stil << r.uit;
    EXPECT_FALSE(fs::exists(map / "goed.wnh")) << stil;
  }
  // Without it the next file runs.
  Draai("fout.inv", "goed.inv\n");
  EXPECT_TRUE(fs::exists(map / "goed.wnh"));
}

// Silent mode closes also after a run that could not start: the program
// asks for no next file, so an unattended run never waits for input.
TEST_F(Programma, StilleModusSluitOokAlsDeRunNietStart) {
  Kopieer("zonder_rekenpunten.inv", "goed.inv");
  const Resultaat r = Draai("bestaatniet.inv /s", "goed.inv\n");
  EXPECT_EQ(r.code, 2) << r.uit << r.fout;
  EXPECT_EQ(r.uit.find("invoerbestand: "), std::string::npos) << r.uit;
  EXPECT_EQ(Bestandsnamen(map), std::set<std::string>{"goed.inv"});
}

class ProgrammaUitvoerIsInvoer : public Programma, public ::testing::WithParamInterface<const char*> {};

// An input whose name is one of the files of its run (result, message,
// progress or temporary file) is refused before any file is touched: the
// run would empty or delete the model it reads.
TEST_P(ProgrammaUitvoerIsInvoer, RunStartNietEnInvoerBlijftHeel) {
  const std::string naam = GetParam();
  Kopieer("zonder_rekenpunten.inv", naam);
  const Resultaat r = Draai("'" + naam + "' /s");
  EXPECT_EQ(r.code, 2) << r.uit << r.fout;
  EXPECT_NE(r.fout.find("uitvoerbestand is gelijk aan het invoerbestand: " + naam), std::string::npos) << r.fout;
  EXPECT_EQ(LeesBytes(map / naam), LeesBytes(Fixtures / "zonder_rekenpunten.inv"));
  EXPECT_EQ(Bestandsnamen(map), std::set<std::string>{naam});
}

INSTANTIATE_TEST_SUITE_P(Namen, ProgrammaUitvoerIsInvoer,
                         ::testing::Values("model.uit", "model.wnh", "model.wns", "model.rst", "model.wnh_fout",
                                           "model.log"));

struct Stroomgeval {
  const char* argumenten;
  const char* stromen;
  int code;
};

void PrintTo(const Stroomgeval& g, std::ostream* uit) { *uit << g.argumenten << " " << g.stromen; }

class ProgrammaGeslotenStromen : public Programma, public ::testing::WithParamInterface<Stroomgeval> {};

// A standard stream that the caller left closed is neither mistaken for the
// window's own wake-up pipe (the dialog would wait for ever) nor taken by a
// result file (the error box would write into it): a closed input is an
// input at its end, closed outputs swallow the text.
TEST_P(ProgrammaGeslotenStromen, GeenWachtenEnSchoneBestanden) {
  const Stroomgeval& g = GetParam();
  Kopieer("geen_rijlijn.inv", "fout.inv");
  Kopieer("zonder_rekenpunten.inv", "goed.inv");
  fs::create_directory(map / "goed.wns");
  const Resultaat r = DraaiMet(g.argumenten, g.stromen);
  EXPECT_EQ(r.code, g.code) << r.uit << r.fout;
  EXPECT_EQ(LeesBytes(map / "goed.uit"), "");
  EXPECT_FALSE(fs::exists(map / "fout.wnh_fout"));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ProgrammaGeslotenStromen,
    ::testing::Values(Stroomgeval{"fout.inv", "<&- >/dev/null 2>/dev/null", 1},
                      Stroomgeval{"", "<&- >/dev/null 2>/dev/null", 2},
                      Stroomgeval{"goed.inv /s", "<&- >&- 2>&-", 2},
                      Stroomgeval{"goed.inv", "<&- >&- 2>&-", 2}));

// Standard output to a pipe whose reader has gone: the console text is lost
// but the run goes on to its end, with complete result files.
TEST_F(Programma, VerdwenenLezerVanDeUitvoerStoptDeRunNiet) {
  Kopieer("zonder_rekenpunten.inv", "model.inv");
  int uitvoer[2];
  ASSERT_EQ(::pipe(uitvoer), 0);
  ::close(uitvoer[0]);
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&acties, uitvoer[1], 1);
  posix_spawn_file_actions_addclose(&acties, uitvoer[1]);
  char programma[] = GALMKERN_KT1;
  std::string invoer = (map / "model.inv").string();
  char stil[] = "/s";
  char* argv[] = {programma, invoer.data(), stil, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, programma, &acties, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&acties);
  ::close(uitvoer[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(MetKopGecontroleerd(Regels(map / "model.wnh")), Wnh(TitelsZonderRekenpunten, {}));
  EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

// Shell commands in the work directory; the code is what the commands write
// to the file code.txt.
int ShellCode(const fs::path& map, const std::string& opdracht) {
  std::system(("cd '" + map.string() + "' && " + opdracht).c_str());
  return std::atoi(LeesBytes(map / "code.txt").c_str());
}

struct Schijfgeval {
  const char* model;
  int blokken;       // the file-size limit of the run, in the shell's blocks of 512 or 1024 bytes
  const char* fout;  // standard error
  const char* slot;  // the start of the console's last line
};

void PrintTo(const Schijfgeval& g, std::ostream* uit) { *uit << g.model << " " << g.blokken; }

class ProgrammaVolleSchijf : public Programma, public ::testing::WithParamInterface<Schijfgeval> {};

// A full disk after the run started, as a file-size limit makes it for every
// file at once (the signal of the limit ignored, so that a write fails with
// the system's reason): the result files were created but not all of their
// lines reach them. Every file cut is named with the reason, also the grid
// file cut in the middle of a line; the console ends with the stop line
// instead of "gereed", and the run does not pass for one that never started
// (code 3). A file the run had nothing to write into stays unnamed. A
// message that cannot be written before the workers start stops the run as
// a model error does, and its files are named as well.
TEST_P(ProgrammaVolleSchijf, ElkAfgebrokenBestandGenoemd) {
  const Schijfgeval& g = GetParam();
  Kopieer(g.model, "model.inv");
  const int code = ShellCode(map, "{ { (trap '' XFSZ; ulimit -f " + std::to_string(g.blokken) + "; exec '" +
                                      GALMKERN_KT1 + "' model.inv /s </dev/null) 2>&1 >&4 4>&-; echo $? >&3; } | "
                                      "cat >fout.txt; } 3>code.txt 4>&1 | cat >uit.txt");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(LeesBytes(map / "fout.txt"), g.fout);
  const std::string uit = LeesBytes(map / "uit.txt");
  EXPECT_EQ(uit.find("gereed"), std::string::npos) << uit;
  const std::size_t laatste = uit.rfind('\n', uit.size() - 2);
  EXPECT_EQ(uit.compare(laatste + 1, std::string(g.slot).size(), g.slot), 0) << uit;
}

// rekenpunten: 14 points, a ".wnh" and a ".rst" of more than 1 kB and a
// ".wns" of 228 bytes (its head); zonder_rekenpunten writes no grid line;
// snelheid_te_hoog has a message on its speed before the workers start.
// None writes a listing ".uit".
constexpr const char* Stopregel = "berekening gestopt: ";
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ProgrammaVolleSchijf,
    ::testing::Values(Schijfgeval{"zonder_rekenpunten.inv", 0,
                                  "schrijven mislukt: model.wnh: File too large\n"
                                  "schrijven mislukt: model.wns: File too large\n",
                                  Stopregel},
                      Schijfgeval{"rekenpunten.inv", 0,
                                  "schrijven mislukt: model.wnh: File too large\n"
                                  "schrijven mislukt: model.wns: File too large\n"
                                  "schrijven mislukt: model.rst: File too large\n",
                                  Stopregel},
                      Schijfgeval{"rekenpunten.inv", 1,
                                  "schrijven mislukt: model.wnh: File too large\n"
                                  "schrijven mislukt: model.rst: File too large\n",
                                  Stopregel},
                      Schijfgeval{"snelheid_te_hoog.inv", 0,
                                  "schrijven mislukt: model.wnh: File too large\n"
                                  "schrijven mislukt: model.wns: File too large\n",
                                  "Fout in model. Berekening gestopt"}));

// A device as the model, named or behind a link, is refused at once like a
// directory, and the results of an earlier run stay as they were.
TEST_F(Programma, ApparaatAlsInvoerStartGeenRun) {
  fs::create_symlink("/dev/zero", map / "model.inv");
  SchrijfBytes(map / "model.wnh", "oud");
  for (const char* naam : {"/dev/zero", "model.inv"}) {
    const Resultaat r = Draai(std::string(naam) + " /s");
    EXPECT_EQ(r.code, 2) << naam;
    EXPECT_EQ(r.fout, "invoerbestand kan niet geopend worden: " + std::string(naam) + "\n");
    EXPECT_EQ(LeesBytes(map / "model.wnh"), "oud");
    EXPECT_EQ(Bestandsnamen(map), (std::set<std::string>{"model.inv", "model.wnh"}));
  }
}

// Two runs of one model started together: the one that starts second while
// the first runs is refused before it touches a file of the first, so the
// result file of the run that finished always has its message section.
TEST_F(Programma, TweeRunsTegelijkRakenElkaarNiet) {
  Kopieer("geen_rijlijn.inv", "model.inv");
  const std::string run = "'" GALMKERN_KT1 "' model.inv /s </dev/null >/dev/null 2>&1";
  for (int poging = 1; poging <= 30; ++poging) {
    SCOPED_TRACE(poging);
    std::system(("cd '" + map.string() + "' && { (" + run + "; echo $? >code1.txt) & (" + run +
                 "; echo $? >code2.txt) & wait; }")
                    .c_str());
    const std::set<std::string> codes = {LeesBytes(map / "code1.txt"), LeesBytes(map / "code2.txt")};
    // Model error in each run that ran (1); a refused run has code 2.
    EXPECT_TRUE(codes == std::set<std::string>{"1\n"} || codes == (std::set<std::string>{"1\n", "2\n"}))
        << *codes.begin() << *codes.rbegin();
    const std::vector<std::string> wnh = Regels(map / "model.wnh");
    ASSERT_GE(wnh.size(), KopFouten.size());
    EXPECT_NE(std::search(wnh.begin(), wnh.end(), KopFouten.begin(), KopFouten.end()), wnh.end());
    EXPECT_NE(wnh.back().find("rijlijn"), std::string::npos) << wnh.back();
  }
}

// SIGINT while the program waits for a file name is a close request: the
// program closes; no run took place.
TEST_F(Programma, SignaalSluitHetVenster) {
  LopendProgramma programma(GALMKERN_KT1, {});
  ASSERT_TRUE(programma.WachtOp("invoerbestand: ")) << programma.Uit();
  EXPECT_EQ(programma.Signaal(SIGINT), 2);
}


// The fields of a result line, blanks around them removed.
std::vector<std::string> Velden(const std::string& regel) {
  std::vector<std::string> velden;
  std::size_t begin = 0;
  while (begin <= regel.size()) {
    std::size_t komma = regel.find(',', begin);
    if (komma == std::string::npos) komma = regel.size();
    std::string veld = regel.substr(begin, komma - begin);
    veld.erase(0, veld.find_first_not_of(' '));
    velden.push_back(veld);
    begin = komma + 1;
  }
  return velden;
}

// The lines of a ".wnh" section: those after the column line that follows
// the header line, up to the next section.
std::vector<std::string> Sectie(const std::vector<std::string>& wnh, const std::string& kop) {
  std::vector<std::string> regels;
  auto regel = std::find(wnh.begin(), wnh.end(), kop);
  if (regel == wnh.end()) return regels;
  for (regel += 2; regel != wnh.end() && *regel != "[ZONNEDAL]"; ++regel) regels.push_back(*regel);
  return regels;
}

const std::string KopPerWeg = "[KOP]   WAARNEEMPUNTEN BIJDRAGEN PER WEG";

// One road (-1000, 0)-(1000, 0) with 600 light vehicles at 85 km/h by day,
// free-field receiver 7 at (0, 40) 4 m high, a grid of one point at (0, 20)
// 2 m high, no ground absorption, sectors on, one worker. The receiver line
// (its day totals to within 0.002 dB), the grid line and the sector file:
// the receiver's side 1 (half-lines 2 to 180 degrees, all away from the
// road), its side 2 (182 to 358 and 0), then the grid point's two sides
// through the dummy receiver (identifier 0, slot 0). The receiver's
// half-line of 182 degrees meets y = 0 at x = -1145, beyond the road's end;
// the grid point's meets it at x = -573. One road: no per-road section.
TEST_F(Programma, EenWegWaarneempuntEnRasterpunt) {
  Kopieer("resultaatregels.inv", "model.inv");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;

  const std::vector<std::string> wnh = MetKopGecontroleerd(Regels(map / "model.wnh"));
  EXPECT_EQ(std::find(wnh.begin(), wnh.end(), KopPerWeg), wnh.end());
  const std::vector<std::string> wnp = Sectie(wnh, KolommenWnp[1]);
  ASSERT_EQ(wnp.size(), 1U);
  std::string verwacht =
      "     0,     0,     7,     1,  4.00,     1,  0.00, 0,   63.34085846,   63.34085846,   63.34085846,   "
      "63.34085846, -999.00000000, -999.00000000, -999.00000000, -999.00000000, -999.00000000, -999.00000000, "
      "-999.00000000, -999.00000000";
  for (std::size_t v = 0; v < 4; ++v) {
    const std::size_t plek = 52 + 15 * v;  // the day totals, 14 wide after a comma
    EXPECT_NEAR(std::stod(wnp[0].substr(plek, 14)), 63.3408585, 0.002) << wnp[0];
    verwacht.replace(plek, 14, wnp[0].substr(plek, 14));
  }
  EXPECT_EQ(wnp[0], verwacht);

  EXPECT_EQ(Regels(map / "model.rst"),
            std::vector<std::string>{"    9,    1,    1,    1,      0.00,     20.00,  66.70,-999.00,-999.00,   0.00,   "
                                     "0.00,   0.00,   0.00,   2.00"});

  const std::vector<std::string> wns = Regels(map / "model.wns");
  ASSERT_EQ(wns.size(), 363U);
  EXPECT_EQ(std::vector<std::string>(wns.begin(), wns.begin() + 3), KopWns);
  const std::string leeg = " -99.00, -99.00, -99.00,   0.00,   0.00,   0.00";
  for (int i = 0; i < 360; ++i) {
    const bool rasterpunt = i >= 180;
    const int zijde = (i / 90) % 2 + 1;
    const int k = i % 90;
    const int hoek = zijde == 1 ? 2 * (k + 1) : (182 + 2 * k) % 360;
    const std::string regel = wns[static_cast<std::size_t>(3 + i)];
    char voorloop[80];
    std::snprintf(voorloop, sizeof voorloop, "     0,     0,%8d,     1,%6.2f, 0,%4d,   2.00,%7.2f,",
                  rasterpunt ? 0 : 7, rasterpunt ? 2.0 : 4.0, k, static_cast<double>(hoek));
    EXPECT_EQ(regel.substr(0, 61), voorloop) << i;
    // The road's variants are equal: every difference is 0.
    EXPECT_EQ(regel.substr(regel.size() - 24), ",   0.00,   0.00,   0.00") << regel;
    if (zijde == 1 || (k == 0 && !rasterpunt)) {
      EXPECT_EQ(regel.substr(61), leeg) << regel;
    }
  }
  EXPECT_EQ(wns[3 + 90 + 44],
            "     0,     0,       7,     1,  4.00, 0,  44,   2.00, 270.00,  44.81, -99.00, -99.00,   0.00,   0.00,   0.00");
  EXPECT_EQ(wns[3 + 270 + 44],
            "     0,     0,       0,     1,  2.00, 0,  44,   2.00, 270.00,  47.94, -99.00, -99.00,   0.00,   0.00,   0.00");
  EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

// Two roads, numbers 12 and 5 in that list order, and a receiver with two
// heights: each height has one per-road line per road, in list order with
// the road's own number, and the per-road levels of every period and
// variant sum energetically to the receiver's total.
TEST_F(Programma, PerWegRegelsTellenOpTotHetTotaal) {
  Kopieer("twee_wegen.inv", "model.inv");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;
  const std::vector<std::string> wnh = Regels(map / "model.wnh");
  const std::vector<std::string> wegen = Sectie(wnh, KopPerWeg);
  const std::vector<std::string> wnp = Sectie(wnh, KolommenWnp[1]);
  ASSERT_EQ(wegen.size(), 4U);
  ASSERT_EQ(wnp.size(), 2U);
  for (std::size_t h = 0; h < 2; ++h) {
    const std::vector<std::string> totaal = Velden(wnp[h]);
    for (std::size_t w = 0; w < 2; ++w) {
      const std::vector<std::string> weg = Velden(wegen[2 * h + w]);
      ASSERT_EQ(weg.size(), 21U);
      EXPECT_EQ(std::vector<std::string>(weg.begin(), weg.begin() + 7),
                std::vector<std::string>(totaal.begin(), totaal.begin() + 7));
      EXPECT_EQ(weg[7], w == 0 ? "12" : "5");
    }
    for (std::size_t n = 0; n < 12; ++n) {
      double energie = 0;
      for (std::size_t w = 0; w < 2; ++w) {
        const double L = std::stod(Velden(wegen[2 * h + w])[9 + n]);
        if (L > -999) energie += std::pow(10.0, L / 10);
      }
      const double som = energie > 0 ? 10 * std::log10(energie) : -999;
      EXPECT_NEAR(som, std::stod(totaal[8 + n]), 0.001) << h << " " << n;
    }
    EXPECT_GT(std::stod(totaal[8]), 60);
  }
}

// Rail traffic computes variants 2 and 4 only: the receiver columns of
// variants 1 and 3 stay -999, and every sector with a level has corr_prog
// -999 less that level.
TEST_F(Programma, SpoorVarianten1En3Leeg) {
  Kopieer("spoor_sectoren.inv", "model.inv");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;
  const std::vector<std::string> wnp = Sectie(Regels(map / "model.wnh"), KolommenWnp[1]);
  ASSERT_EQ(wnp.size(), 1U);
  EXPECT_EQ(wnp[0].substr(52, 30), " -999.00000000,   58.52888489,");
  const std::vector<std::string> velden = Velden(wnp[0]);
  EXPECT_EQ(velden[10], "-999.00000000");
  EXPECT_EQ(velden[11], velden[9]);
  const std::vector<std::string> wns = Regels(map / "model.wns");
  int metNiveau = 0;
  for (std::size_t i = 3; i < wns.size(); ++i) {
    const std::vector<std::string> sector = Velden(wns[i]);
    ASSERT_EQ(sector.size(), 15U);
    const double Lp = std::stod(sector[9]);
    if (Lp <= -99) continue;
    ++metNiveau;
    EXPECT_NEAR(std::stod(sector[12]), -999 - Lp, 0.0100001) << wns[i];
    EXPECT_EQ(wns[i].substr(wns[i].size() - 16), ",   0.00,   0.00") << wns[i];
  }
  EXPECT_GT(metNiveau, 80);
}

// The message file disappears while the run goes on: the run, stopped
// by a signal, cannot write its message section and says so on standard
// error; the grid lines written so far stay, in the order of the points,
// and no temporary file is left.
TEST_F(Programma, VerlorenTijdelijkBestand) {
  Kopieer("lange_run.inv", "model.inv");
  LopendProgramma programma(GALMKERN_KT1, {(map / "model.inv").string(), "/s"}, {.fout = basis / "stderr"});
  ASSERT_TRUE(programma.WachtOpRegel(map / "model.rst")) << programma.Uit();
  EXPECT_TRUE(fs::remove(map / "model.wnh_fout"));
  EXPECT_EQ(programma.Signaal(SIGTERM), 3);
  EXPECT_EQ(LeesBytes(basis / "stderr"), "bestand kan niet geopend worden: " + (map / "model.wnh_fout").string() + "\n");
  ExpectEersteRasterpunten(Regels(map / "model.rst"));
  EXPECT_EQ(Regels(map / "model.wnh").back(), KolommenWnp.back());
  EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
}

// Receivers on a driving line are named in their messages, in work-item
// order whatever the number of workers: 11, 16 and 17 on a vertex (17 the
// last), 13, 18 and 19 between two, 14 0.011 m beside the sloping segment
// (its sound paths would meet the line within 0.01 m of it in x and y, where
// no direction can be taken). The grid's first row lies on the line and is
// left out without a message. 1 and 6 workers give the same files.
TEST_F(Programma, WaarneempuntenOpDeRijlijnGenoemd) {
  const std::string model = LeesBytes(Fixtures / "op_rijlijn.inv");
  const std::string een = "<0>,1,1,50,0,0,1,0";
  ASSERT_NE(model.find(een), std::string::npos);
  std::vector<std::string> eerste;
  for (int werkers : {1, 6}) {
    std::string tekst = model;
    tekst.replace(tekst.find(een), een.size(), "<0>,1,1,50,0,0," + std::to_string(werkers) + ",0");
    SchrijfBytes(map / "model.inv", tekst);
    const Resultaat r = Draai("model.inv /s");
    EXPECT_EQ(r.code, 3) << werkers << r.uit << r.fout;
    const std::vector<std::string> wnh = MetKopGecontroleerd(Regels(map / "model.wnh"));
    EXPECT_EQ(Sectie(wnh, KopFouten[1]),
              (std::vector<std::string>{
                  "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,11",
                  "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,13",
                  "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,14",
                  "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,16",
                  "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,17",
                  "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,18",
                  "4,\"WNP melding:waarneempunt ligt op een rijlijn\",waarneempunt,19"}))
        << werkers;
    const std::vector<std::string> wnp = Sectie(wnh, KolommenWnp[1]);
    ASSERT_EQ(wnp.size(), 2U);
    EXPECT_EQ(wnp[0].substr(0, 21), "     0,     0,    12,");
    EXPECT_EQ(wnp[1].substr(0, 21), "     0,     0,    15,");
    const std::vector<std::string> rst = Regels(map / "model.rst");
    ASSERT_EQ(rst.size(), 3U);
    EXPECT_EQ(rst[0].substr(0, 45), "  301,    1,    1,    2,     40.00,     10.00");
    const std::vector<std::string> uitvoer = {testhulp::Aaneen(wnh, "\n"), LeesBytes(map / "model.rst"),
                                              LeesBytes(map / "model.wns")};
    if (eerste.empty()) {
      eerste = uitvoer;
    } else {
      EXPECT_EQ(uitvoer, eerste);
    }
    EXPECT_EQ(ResultaatNamen(map), (std::set<std::string>{"model.inv", "model.uit", "model.wnh", "model.wns", "model.rst"}));
  }
}

// A work item that fails after it wrote lines leaves none of them: free-field
// receiver 1 sees the road-side diffractor, whose diffraction of 3e38 dB makes
// a transfer term infinite, only from its second facade side, so the sector
// lines of its first side were written when it failed. Receiver 2, far
// beside the diffractor, keeps its 180 sector lines.
TEST_F(Programma, MisluktItemLaatGeenRegelsAchter) {
  SchrijfBytes(map / "model.inv",
               "Diffractor aan een kant\ntitel 2\ntitel 3\nW\n"
               "REFLEKTIE\n<0>,150,80,80,80,80,80,80,80,80\n"
               "DIFFRACTOREN\n<0>,601,1,3e38,3e38,3e38,3e38,3e38,3e38,3e38,3e38\n-200,-10,1,0,200,-10,1,0\n"
               "WEGVAKKEN\n"
               "<0>,2001,zuid,1,0,0,1,0\n<1>,1,6000,300,200,50,80,80,70,80\n-1000,-20,0,0,1000,-20,0,0\n"
               "<0>,2002,noord,1,0,0,1,0\n<1>,1,6000,300,200,50,80,80,70,80\n-1000,20,0,0,1000,20,0,0\n"
               "WAARNEEMPUNTEN\n"
               "<0>,1,vrij veld,1,tuin,1.5,0,0,0,0,0,0,0,0,0,1,0\n0,0,0,0\n"
               "<0>,2,vrij veld,1,tuin,1.5,0,0,0,0,0,0,0,0,0,1,0\n800,0,0,0\n"
               "STUURVARIABELEN\n<0>,1,1,50,0,0,1,0\n<1>,0,0,0,1,0,0,0,0,0,0,0,0,0,0\n");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 3) << r.uit << r.fout;
  const std::vector<std::string> wnh = MetKopGecontroleerd(Regels(map / "model.wnh"));
  EXPECT_EQ(Sectie(wnh, KopFouten[1]),
            (std::vector<std::string>{"6,\"WNP melding:onverwachte fout:overdrachtsterm is geen getal\",waarneempunt,1"}));
  const std::vector<std::string> wnp = Sectie(wnh, KolommenWnp[1]);
  ASSERT_EQ(wnp.size(), 1U);
  EXPECT_EQ(wnp[0].substr(0, 21), "     0,     0,     2,");
  const std::vector<std::string> wns = Regels(map / "model.wns");
  ASSERT_EQ(wns.size(), 3U + 180U);
  for (std::size_t i = 3; i < wns.size(); ++i) EXPECT_EQ(Velden(wns[i])[2], "2") << wns[i];
}

struct Niveaugeval {
  const char* fixture;
  std::vector<std::string> waarneempunten;  // the receiver lines, the point at the joint first
};

void PrintTo(const Niveaugeval& g, std::ostream* uit) { *uit << g.fixture; }

class ProgrammaNiveau : public Programma, public ::testing::WithParamInterface<Niveaugeval> {};

// Level cases: each model gives exactly its receiver lines (levels within
// 0.0001 dB), with the hint on the screen's ground lines only, and exit
// code 0. Its first receiver stands where a path passes the joint of a
// screen and a building, so that a point from which an angle is taken lies
// on the crossing itself (the path's next point on the building's outline,
// or on a reflected path the mirror point of the receiver's side); the
// others stand 1 and 2 cm beside it, where those points lie apart and were
// always computed (their lines are those of the runs before the joint was
// computed). The joint's day level continues theirs to within a few tenths
// of a dB.
TEST_P(ProgrammaNiveau, RegelsEnCode0) {
  const Niveaugeval& g = GetParam();
  Kopieer(g.fixture, "model.inv");
  const Resultaat r = Draai("model.inv /s");
  EXPECT_EQ(r.code, 0) << r.uit << r.fout;
  const std::vector<std::string> wnh = Regels(map / "model.wnh");
  EXPECT_EQ(Sectie(wnh, KopFouten[1]),
            (std::vector<std::string>{
                "6,\"WNP melding:Onvoldoende bodemlijnen voor bepaling gemiddelde maaiveldhoogte\",scherm,10"}));
  const std::vector<std::string> wnp = Sectie(wnh, KolommenWnp[1]);
  ASSERT_EQ(wnp.size(), g.waarneempunten.size());
  for (std::size_t i = 0; i < wnp.size(); ++i) {
    const std::vector<std::string> velden = Velden(wnp[i]);
    const std::vector<std::string> verwacht = Velden(g.waarneempunten[i]);
    ASSERT_EQ(velden.size(), verwacht.size()) << wnp[i];
    for (std::size_t k = 0; k < velden.size(); ++k) {
      if (k < 8) {
        EXPECT_EQ(velden[k], verwacht[k]) << wnp[i];
      } else {
        EXPECT_NEAR(std::stod(velden[k]), std::stod(verwacht[k]), 0.0001) << wnp[i];
      }
    }
    constexpr double Naad = 0.2;  // dB from the joint's level, 1 or 2 cm away
    EXPECT_NEAR(std::stod(velden[8]), std::stod(Velden(g.waarneempunten[0])[8]), Naad) << wnp[i];
  }
}

const std::string Leeg =
    ", -999.00000000, -999.00000000, -999.00000000, -999.00000000, -999.00000000, -999.00000000, -999.00000000, "
    "-999.00000000";

// The day level of a receiver of the road only (evening and night empty).
std::string Dagregel(int id, const char* niveau) {
  char begin[80];
  std::snprintf(begin, sizeof begin, "     0,     0,%6d,     1,  1.50,     1,  0.00, 0", id);
  std::string regel = begin;
  for (int v = 0; v < 4; ++v) regel += std::string(",   ") + niveau;
  return regel + Leeg;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ProgrammaNiveau,
    ::testing::Values(
        // A screen 0 m high, tilted 30 degrees, that starts at the north-west
        // corner of a building 6 m high; receiver 101 stands 1 m north of
        // the corner, 102 1 cm west and 103 1 cm east of it. Three
        // categories by day, evening and night. 101 is within 0.001 dB of
        // 103, whose half-line south passes the building's facade; 102's
        // passes beside the building, 0.155 dB higher.
        Niveaugeval{"gebouwhoek_hellend.inv",
                    {"     0,     0,   101,     1,  1.50,     1,  0.00, 0,   68.20510101,   68.20510101,   "
                     "68.20510101,   68.20510101,   63.70252609,   63.70252609,   63.70252609,   63.70252609,   "
                     "65.35203552,   65.35203552,   65.35203552,   65.35203552",
                     "     0,     0,   102,     1,  1.50,     1,  0.00, 0,   68.35979462,   68.35979462,   "
                     "68.35979462,   68.35979462,   63.85850143,   63.85850143,   63.85850143,   63.85850143,   "
                     "65.50826263,   65.50826263,   65.50826263,   65.50826263",
                     "     0,     0,   103,     1,  1.50,     1,  0.00, 0,   68.20544434,   68.20544434,   "
                     "68.20544434,   68.20544434,   63.70286179,   63.70286179,   63.70286179,   63.70286179,   "
                     "65.35237122,   65.35237122,   65.35237122,   65.35237122"}},
        // The same corner with a screen of type 3, 5 m high, running
        // north-west from it (135 degrees): at the corner the path south
        // meets the screen at 135 degrees, as it does 1 and 2 cm west of it,
        // so the type-3 correction takes the same angle (cos 45 degrees).
        // 101 continues the line of 104 and 102 (2 and 1 cm west: 46.11862,
        // 46.12004, so 46.12146 at the corner); east of the corner (103,
        // 105) the half-line passes the facade and the level is 0.06 dB
        // higher.
        Niveaugeval{"scherm_aan_gebouwhoek.inv",
                    {Dagregel(101, "46.12145233"), Dagregel(102, "46.12003708"), Dagregel(103, "46.18381882"),
                     Dagregel(104, "46.11861801"), Dagregel(105, "46.18518066")}},
        // A screen of type 3 from inside the building across its north
        // facade at (10005, 30), running north-west; receiver 201 stands 1 m
        // north of that crossing, 202 and 204 1 and 2 cm west, 203 and 205 1
        // and 2 cm east. The level falls evenly westwards by 0.004 dB a
        // centimetre, 201 halfway between 202 and 203.
        Niveaugeval{"scherm_door_gevel.inv",
                    {Dagregel(201, "45.15950394"), Dagregel(202, "45.15553284"), Dagregel(203, "45.16347504"),
                     Dagregel(204, "45.15155792"), Dagregel(205, "45.16748428")}},
        // A reflecting screen that starts at a building's corner (10113.95,
        // 108.94) and runs west, a little south; receivers 10 cm north of it
        // at y = 108.92, 301 1 m west of the corner, 302 1 cm farther west,
        // 304 and 303 1 and 2 cm east of 301. On a path reflected by the
        // screen the building's west facade is crossed at the mirror image of
        // the end of the receiver's side, 1 m east of it. The level
        // falls evenly eastwards, by 0.00098 dB a centimetre, 301 and 304 on
        // the line through 302 and 303.
        Niveaugeval{"spiegelpunt_op_kruising.inv",
                    {Dagregel(301, "46.91300964"), Dagregel(302, "46.91398621"), Dagregel(303, "46.91106033"),
                     Dagregel(304, "46.91203690")}},
        // A reflecting building with a reflecting screen square to its north
        // facade, from 9.9 m inside it to 10 m out along x = 5; receivers
        // north-east of the crossing, 401 at (5.9918, 0.1622), 402 and 403
        // 1 cm away on either side along the row. On a path reflected by the
        // facade the point of view, the mirror image of the west end of the
        // receiver's side, lies 0.82, 1.08 and 0.56 cm west of the screen's
        // line, and the screen's crossings lie north of it: the sector edges
        // through it run almost along the screen. Those points of view see
        // the screen alike, so the level changes by less than 0.2 dB a
        // centimetre (it was 4.7 dB lower where the point of view lay within
        // 1 cm of the line in x).
        Niveaugeval{"spiegelpunt_langs_scherm.inv",
                    {Dagregel(401, "52.16626358"), Dagregel(402, "52.00271225"), Dagregel(403, "52.35204315")}},
        // A reflecting screen on the line of a reflecting building's north
        // facade, from mid-wall at (5, 0) to 5 m west of the corner; the
        // receivers stand in a row 1 cm apart, 0.25 to 0.27 m north of it,
        // 505, 503, 501, 502, 504 from west to east. A path reflected by the
        // screen starts on the facade's line too and travels north, away
        // from it, for every receiver alike: the level rises evenly
        // westwards by 0.0006 dB a centimetre, 501 halfway between 502 and
        // 503 (it was 0.45 dB lower, without that path, at 504 and 505).
        Niveaugeval{"scherm_op_gevellijn.inv",
                    {Dagregel(501, "60.17021179"), Dagregel(502, "60.16960907"), Dagregel(503, "60.17081451"),
                     Dagregel(504, "60.16901016"), Dagregel(505, "60.17142105")}}));

}  // namespace
