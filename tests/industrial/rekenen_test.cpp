// Runs of the built industrial core that compute levels: the lines of the
// receiver result file, the listing, the grid result file, the receiver-row
// file and the console for small sites whose levels are known by hand.
//
// M1: a source at (0, 0), 1 m high, 100 dB in every band in one sector of
// 360 degrees, running the whole day and half the evening; a free receiver
// at (100, 0), 4 m high; hard ground, meteo term on. Per band the source
// side gives 55.00199 54.99699 50.97898 50.92796 50.84392 50.71386 50.38371
// 49.10313 44.30097 dB(A) before the meteo term (2.50113 dB) and the
// operating time (0 dB day, 3.0103 dB evening).
//
// Roof edge: the same source as a roof source on the east side of a flat
// roof 1 m high (building 990..1000 x 995..1005, source at (1000, 1000)),
// reflections off. A point west of the side sees the line from the source
// cross the roof outline twice in front of the source and never behind it:
// "controleer geometrie gebouw" (2222, type 2) for the building, once in
// each pass (with and without the source measure). A point east of it 100 m
// away, 4 m high, is M1 with the roof's directivity: the ray rises 3 m over
// 100 m, 90 - atan(3 / 100) = 88.28 degrees from the flat roof's normal, not
// above 88.6, so +3 dB in every band: day 61.76442, evening 58.75412.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/industrial/draai_hulp.h"
#include "tests/industrial/meldingen_hulp.h"

namespace {

namespace fs = std::filesystem;

struct Rekenrun {
  fs::path map;
  std::string console;
  std::string fout;
  int code = -1;
};

// Runs the core on a fixture of the calculation in a new directory, with
// the further arguments; `voor` prepares the directory first; `omgeving`
// holds shell assignments for the run.
Rekenrun Draai(const std::string& fixture, const std::string& argumenten = "",
               const std::function<void(const fs::path&)>& voor = {}, const std::string& omgeving = "") {
  Rekenrun r;
  r.map = testhulp::TijdelijkeMap("galmkern_rekenen_");
  fs::copy_file(std::string(FIXTURE_DIR) + "/industrie/reken/" + fixture, r.map / fixture);
  if (voor) voor(r.map);
  r.code = draaitest::DraaiKern(r.map, fixture + " " + argumenten, omgeving);
  r.console = testhulp::LeesBytes(r.map / "stdout.txt");
  r.fout = testhulp::LeesBytes(r.map / "stderr.txt");
  return r;
}

std::vector<std::string> Regels(const fs::path& naam) { return testhulp::SplitsCrLf(testhulp::LeesBytes(naam)).regels; }

std::vector<std::string> ConsoleRegels(const std::string& console) {
  std::vector<std::string> regels;
  for (std::size_t b = 0, e; (e = console.find('\n', b)) != std::string::npos; b = e + 1)
    regels.push_back(console.substr(b, e - b));
  return regels;
}

std::string Herhaal(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Day and evening at the receiver, rounded from the figures above: the total
// of the nine bands with the meteo term (day 58.76442, evening 55.75412).
const std::string kDag = "  58.76,  52.50,  52.50,  48.48,  48.43,  48.34,  48.21,  47.88,  46.60,  41.80";
const std::string kAvond = "  55.75,  49.49,  49.49,  45.47,  45.42,  45.33,  45.20,  44.87,  43.59,  38.79";
const std::string kNacht = Herhaal("-999.00,", 9) + "-999.00";
// The weighted levels follow with the effect of the source measure (none).
const std::string kGewogen = ",  58.76,   0.00" + kDag.substr(7) + ",  55.75,   0.00" + kAvond.substr(7) +
                             ",-999.00,   0.00," + Herhaal("-999.00,", 8) + "-999.00";
// A receiver height without any value: the three periods of set A, then per
// period the weighted total, the source measure 0.00 and the nine bands.
const std::string kZonderWaarden =
    Herhaal("-999.00,", 30) + Herhaal("-999.00,   0.00," + Herhaal("-999.00,", 9), 3).substr(0, 3 * 88 - 1);

const std::string kMeldingDakrand =
    meldingtest::Meldingsregel(2, 2222, "controleer geometrie gebouw", "gebouw", "     1", "GEB1");

struct Geval {
  const char* model;
  const char* bestand;  // file of the run; "" the console
  std::vector<std::string> regels;  // lines the file holds, in this order
  int code = 0;
};

const std::vector<Geval> kGevallen = {
    {"m1.inp",
     "m1.WNH",
     {"     1,     2,WNP1      , 1, 4.00, 1,  0.00," + kDag + "," + kAvond + "," + kNacht + kGewogen}},
    {"m1.inp",
     "m1.uit",
     {"    4.00     52.5  52.5  48.5  48.4  48.3  48.2  47.9  46.6  41.8   58.8",
      "    4.00     49.5  49.5  45.5  45.4  45.3  45.2  44.9  43.6  38.8   55.8"}},
    // Nodes at whole metres are stored half a centimetre away from zero.
    {"m1_raai.inp",
     "m1_raai.rst",
     {"@RASTER   RAST1              2         2 schermvariant         1         3     10.00     10.00         1         1",
      "    100.01      0.01   58.76   55.75 -999.00    0.00    4.00",
      "@RASTER   RAST1              2         2 schermvariant         2         3     10.00     10.00         1         1",
      "    100.01      0.01   58.76   55.75 -999.00    0.00    4.00"}},
    {"m1_raai.inp",
     "m1_raai.rai",
     {"M1 raaipunt en raster" + std::string(51, ' '), "@RAAIPUNTEN  schermvariant     1",
      "  volgnr   knp-nr    GK_id      X_wnp      Y_wnp  Hmv_wnp  H_wnp_1  L_p1_h1  L_p2_h1  L_p3_h1 ",
      "       1        2 WNP1           100.01       0.01     0.00     4.00    58.76    55.75  -999.00",
      "@RAAIPUNTEN  schermvariant     2",
      "  volgnr   knp-nr    GK_id      X_wnp      Y_wnp  Hmv_wnp  H_wnp_1  L_p1_h1  L_p2_h1  L_p3_h1 ",
      "       1        2 WNP1           100.01       0.01     0.00     4.00    58.76    55.75  -999.00", "@END"}},
    // Ten work units: the receiver and four grid points, two variants; the
    // grid computes its first point only.
    {"m1_raai.inp",
     "",
     {"   Schermvariant            1 van            2",
      "    0% - Waarneempunt      1/    10 starten in thread:  0",
      "   Schermvariant            2 van            2",
      "   20% - Rasterpunt    3/  10 starten in thread:  0 - Resterende rekentijd:    0 uur en  0 minuten.",
      "   30% - Rasterpunt    4/  10 starten in thread:  0 - Resterende rekentijd:    0 uur en  0 minuten."}},
    // The height of 4 m lies in a tank 10 m high: no value and no rows per
    // source; the height of 12 m above it is computed.
    {"m1_tank.inp",
     "m1_tank.WNH",
     {"     1,     2,WNP1      , 1,12.00, 2,  0.00,     1,     1,     0,BRON1     ,",
      "     1,     2,WNP1      , 1, 4.00, 1,  0.00," + kZonderWaarden,
      "     1,     2,WNP1      , 1,12.00, 2,  0.00,  61.22,"}},
    // Roof edge, one thread: the first receiver, west of the side, reports
    // the error and keeps what its sums hold; the two east of it, where the
    // levels would be 61.76 and 58.75, are skipped and show no value.
    {"dakrand_waarneempunten.inp",
     "dakrand_waarneempunten.WNH",
     {"     1,     2,WNP1      , 1, 4.00, 1,  0.00,     1,     1,     0,BRON1     ,",
      "     1,     2,WNP1      , 1, 4.00, 1,  0.00,", "     2,     7,WNP2      , 1, 4.00, 1,  0.00," + kZonderWaarden,
      "     3,     8,WNP3      , 1, 4.00, 1,  0.00," + kZonderWaarden, kMeldingDakrand, kMeldingDakrand},
     1},
};

// Whether the lines appear in the file in this order; a line ending in ","
// is the beginning of a line.
bool HoudtInVolgorde(const std::vector<std::string>& bestand, const std::vector<std::string>& regels,
                     std::string& mist) {
  auto p = bestand.begin();
  for (const std::string& r : regels) {
    const bool begin = r.back() == ',';
    p = std::find_if(p, bestand.end(), [&](const std::string& b) { return begin ? b.rfind(r, 0) == 0 : b == r; });
    if (p == bestand.end()) {
      mist = r;
      return false;
    }
    ++p;
  }
  return true;
}

TEST(Rekenen, RegelsVanDeResultaatbestanden) {
  for (const Geval& g : kGevallen) {
    SCOPED_TRACE(std::string(g.model) + " " + g.bestand);
    const Rekenrun r = Draai(g.model);
    EXPECT_EQ(r.code, g.code);
    const std::vector<std::string> bestand =
        std::string(g.bestand).empty() ? ConsoleRegels(r.console) : Regels(r.map / g.bestand);
    std::string mist;
    EXPECT_TRUE(HoudtInVolgorde(bestand, g.regels, mist)) << "missing: " << mist;
    fs::remove_all(r.map);
  }
}

// The row per source of M1 at 4 m: its totals, Li, the meteo term and the
// nine band levels at the source side, each within 1e-4 of the hand values.
TEST(Rekenen, RijPerBron) {
  const Rekenrun r = Draai("m1.inp");
  const std::string begin = "     1,     2,WNP1      , 1, 4.00, 1,  0.00,     1,     1,     0,BRON1     ,";
  const std::vector<std::string> regels = Regels(r.map / "m1.WNH");
  const auto rij = std::find_if(regels.begin(), regels.end(), [&](const std::string& s) { return s.rfind(begin, 0) == 0; });
  ASSERT_NE(rij, regels.end());
  const double verwacht[] = {58.76442, 55.75412, -999.0,   61.26554, 2.50113,  55.00199, 54.99699,
                             50.97898, 50.92796, 50.84392, 50.71386, 50.38371, 49.10313, 44.30097};
  const std::string waarden = rij->substr(begin.size());
  ASSERT_EQ(waarden.size(), 14u * 11u - 1u);
  for (std::size_t k = 0; k < 14; ++k) EXPECT_NEAR(std::stod(waarden.substr(11 * k, 10)), verwacht[k], 1e-4) << k;
  fs::remove_all(r.map);
}

// A grid result file or receiver-row file that cannot be opened: the run
// goes on without it and ends with exit code 1. A row file named like the
// listing file is not opened (the listing keeps its content).
TEST(Rekenen, BestandDatNietOpengaat) {
  struct Geval {
    std::string argumenten, bezet, fout, blijft;
  } gevallen[] = {
      {"", "m1_raai.rst", " bestand kan niet worden geopend\n m1_raai.rst\n", "m1_raai.rai"},
      {"m1_raai.rai", "", " bestand xxx.RAI kan niet worden geopend\n m1_raai.rai\n", "m1_raai.rst"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.fout);
    const Rekenrun r = Draai("m1_raai.inp", g.argumenten, [&g](const fs::path& map) {
      if (!g.bezet.empty()) fs::create_directory(map / g.bezet);
    });
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.fout, g.fout);
    // The other file is written in full.
    EXPECT_EQ(Regels(r.map / g.blijft).size(), g.blijft == "m1_raai.rai" ? 8u : 5u);
    fs::remove_all(r.map);
  }
  const Rekenrun r = Draai("m1_raai.inp", "m1_raai.rai");
  EXPECT_EQ(Regels(r.map / "m1_raai.rai")[0], " M1 raaipunt en raster" + std::string(57, ' '));
  fs::remove_all(r.map);
}

// Receivers on sources, spread over four threads: the receiver result file
// (but its date line) is that of one thread, its messages in the order of
// the receivers.
TEST(Rekenen, MeldingenInVolgordeVanDeWaarneempunten) {
  const Rekenrun een = Draai("meldingen_1.inp");
  const Rekenrun vier = Draai("meldingen_4.inp");
  EXPECT_EQ(een.code, 0);
  EXPECT_EQ(vier.code, 0);
  std::vector<std::string> a = Regels(een.map / "meldingen_1.WNH");
  std::vector<std::string> b = Regels(vier.map / "meldingen_4.WNH");
  ASSERT_GT(a.size(), 2u);
  ASSERT_GT(b.size(), 2u);
  a.erase(a.begin() + 1);
  b.erase(b.begin() + 1);
  EXPECT_EQ(a, b);
  std::vector<std::string> bronpunten;
  for (const std::string& r : b)
    if (r.rfind("\"4\",\"  4015\"", 0) == 0) bronpunten.push_back(r.substr(120, 6));
  ASSERT_FALSE(bronpunten.empty());
  EXPECT_TRUE(std::is_sorted(bronpunten.begin(), bronpunten.end()));
  EXPECT_EQ(bronpunten.front(), "     3");
  EXPECT_EQ(bronpunten.back(), "     8");
  fs::remove_all(een.map);
  fs::remove_all(vier.map);
}

// The thread limit of the copied model: the last item of the first control
// record (columns 73 to 76).
std::function<void(const fs::path&)> Threadlimiet(const std::string& model, int n) {
  return [model, n](const fs::path& map) {
    std::vector<std::string> regels = ConsoleRegels(testhulp::LeesBytes(map / model));
    const auto kop = std::find(regels.begin(), regels.end(), "STUURVARIABELEN");
    ASSERT_NE(kop, regels.end());
    std::string& record = *(kop + 1);
    record.resize(72, ' ');
    const std::string limiet = std::to_string(n);
    record += std::string(4 - limiet.size(), ' ') + limiet;
    testhulp::SchrijfBytes(map / model, testhulp::Aaneen(regels, "\n"));
  };
}

// The lines of the message section of a receiver result file.
std::vector<std::string> Meldingen(const std::vector<std::string>& wnh) {
  const auto kop =
      std::find_if(wnh.begin(), wnh.end(), [](const std::string& r) { return r.rfind("\"type\",", 0) == 0; });
  return kop == wnh.end() ? std::vector<std::string>{} : std::vector<std::string>(kop + 1, wnh.end());
}

// Roof edge on a grid of 2 x 2 points, (997, 972) to (1096, 1028): the two
// points west of the roof's side (1 and 3) report the error and have no
// record; the two east of it, 100 m from the source, are stored with their
// hand values, also right after a point of the same thread that failed.
// Nodes at whole metres are stored half a centimetre away from zero. The
// same files come out with one thread and with four: the grid records and
// the receiver result file but its date line (the grid file's first line
// carries the input checksum, which counts the thread limit).
TEST(Rekenen, AlleenHetRasterpuntMetDeFoutZonderRecord) {
  const std::vector<std::string> records = {
      "@RASTER   RAST1              2         2 schermvariant         1         2     99.00     56.00         1         4",
      "   1096.01    972.01   61.76   58.75 -999.00    0.00    4.00",
      "   1096.01   1028.01   61.76   58.75 -999.00    0.00    4.00"};
  std::vector<std::string> wnh[2];
  const int limieten[] = {1, 4};
  for (int t = 0; t < 2; ++t) {
    SCOPED_TRACE(limieten[t]);
    const Rekenrun r = Draai("dakrand_raster.inp", "", Threadlimiet("dakrand_raster.inp", limieten[t]));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.console.find("  Multicore berekening:") != std::string::npos, limieten[t] > 1);
    const std::vector<std::string> rst = Regels(r.map / "dakrand_raster.rst");
    wnh[t] = Regels(r.map / "dakrand_raster.WNH");
    ASSERT_FALSE(rst.empty());
    ASSERT_GT(wnh[t].size(), 2u);
    EXPECT_EQ(rst[0].substr(0, 72), testhulp::Tot("Dakbron op de rand van het dak", 72));
    EXPECT_EQ(std::vector<std::string>(rst.begin() + 1, rst.end()), records);
    EXPECT_EQ(Meldingen(wnh[t]), std::vector<std::string>(4, kMeldingDakrand));
    wnh[t].erase(wnh[t].begin() + 1);
    fs::remove_all(r.map);
  }
  EXPECT_EQ(wnh[0], wnh[1]);
}

// The result files of a run, as the test compares them: the receiver
// result file without its date line, the grid result file and the
// receiver-row file ("" for a file the run left out).
std::vector<std::string> Resultaten(const Rekenrun& r, const std::string& stam) {
  std::vector<std::string> uit;
  for (const char* ext : {".WNH", ".rst", ".rai"}) {
    const fs::path naam = r.map / (stam + ext);
    uit.push_back(fs::exists(naam) ? testhulp::LeesBytes(naam) : "");
  }
  const std::size_t datum = uit[0].find("\r\nDatum ");
  if (datum != std::string::npos) uit[0].erase(datum, uit[0].find("\r\n", datum + 2) - datum);
  return uit;
}

// Roof edge with twelve row points, the third west of the roof's side: an
// error there stops the receiver loop. Every thread count computes the two
// points before it (61.76 and 58.75, as above) and the failing point itself,
// and no point after it, in either variant; the rows per source, the row
// file and the messages are those of one thread. With a thread limit of 16
// the points after the error each have a thread of their own that reaches
// them before the error is known.
TEST(Rekenen, FoutBijEenWaarneempuntGeeftDezelfdeBestandenVoorElkAantalDraden) {
  const std::vector<std::string> raai = {
      "Dakbron op de rand van het dak, raaipunten" + std::string(30, ' '),
      "@RAAIPUNTEN  schermvariant     1",
      "  volgnr   knp-nr    GK_id      X_wnp      Y_wnp  Hmv_wnp  H_wnp_1  L_p1_h1  L_p2_h1  L_p3_h1 ",
      "       1       10 WNP1          1096.01     972.01     0.00     4.00    61.76    58.75  -999.00",
      "       2       11 WNP2          1096.01    1028.01     0.00     4.00    61.76    58.75  -999.00",
      "       3       12 WNP3           997.01     972.01     0.00     4.00    72.56    69.55  -999.00",
      "@RAAIPUNTEN  schermvariant     2",
      "  volgnr   knp-nr    GK_id      X_wnp      Y_wnp  Hmv_wnp  H_wnp_1  L_p1_h1  L_p2_h1  L_p3_h1 ",
      "@END"};
  for (const std::string stam : {"dakrand_waarneempunten", "dakrand_raai"}) {
    SCOPED_TRACE(stam);
    const std::string model = stam + ".inp";
    const Rekenrun een = Draai(model, "", Threadlimiet(model, 16), "OMP_NUM_THREADS=1 ");
    EXPECT_EQ(een.code, 1);
    const std::vector<std::string> verwacht = Resultaten(een, stam);
    const std::vector<std::string> wnh = Regels(een.map / (stam + ".WNH"));
    EXPECT_EQ(Meldingen(wnh), std::vector<std::string>(2, kMeldingDakrand));
    if (stam == "dakrand_raai") {
      EXPECT_EQ(Regels(een.map / "dakrand_raai.rai"), raai);
      std::string mist;
      EXPECT_TRUE(HoudtInVolgorde(wnh, {"     1,    10,WNP1      , 1, 4.00, 1,  0.00,     1,     1,     0,BRON1     ,",
                                        "     3,    12,WNP3      , 1, 4.00, 1,  0.00,     1,     1,     0,BRON1     ,",
                                        "     2,    11,WNP2      , 1, 4.00, 1,  0.00,  61.76,",
                                        "     4,     1,WNP4      , 1, 4.00, 1,  0.00," + kZonderWaarden,
                                        "    12,    20,WNP12     , 1, 4.00, 1,  0.00," + kZonderWaarden,
                                        "     3,    12,WNP3      , 2, 4.00, 1,  0.00," + kZonderWaarden},
                                  mist))
          << "missing: " << mist;
      const auto perBron = [](const std::string& r) { return r.find(",BRON1 ") != std::string::npos; };
      EXPECT_EQ(std::count_if(wnh.begin(), wnh.end(), perBron), 3);
    }
    fs::remove_all(een.map);
    for (int run = 0; run < 5; ++run) {
      SCOPED_TRACE(run);
      const Rekenrun zestien = Draai(model, "", Threadlimiet(model, 16), "OMP_NUM_THREADS=16 ");
      EXPECT_EQ(zestien.code, 1);
      EXPECT_NE(zestien.console.find("  Multicore berekening:  16 processen"), std::string::npos) << zestien.console;
      EXPECT_EQ(Resultaten(zestien, stam), verwacht);
      fs::remove_all(zestien.map);
    }
  }
}

// A grid or row file that a failed write cut short is removed, so that no
// part of one passes for a result, an earlier run's file of the name
// included; standard error names it with the system's reason and the exit
// code is 1. With room for 16 kB a file, the grid file of 2 x 1600 points
// (198,726 bytes) is cut and the others are whole; with none, every file is
// cut and the listing and receiver result file stay with what they got.
TEST(Rekenen, DoorSchrijffoutAfgekaptBestandWeg) {
  struct Geval {
    std::string stam;
    int blokken;
    std::vector<std::string> mislukt, weg;
  } gevallen[] = {
      {"m1_raster_groot", 32, {"rst"}, {"rst"}},
      {"m1_raai", 0, {"uit", "rst", "rai", "WNH"}, {"rst", "rai"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.stam);
    const Rekenrun vrij = Draai(g.stam + ".inp");
    const fs::path map = testhulp::TijdelijkeMap("galmkern_rekenen_");
    fs::copy_file(vrij.map / (g.stam + ".inp"), map / (g.stam + ".inp"));
    for (const char* ext : {".rst", ".rai"}) testhulp::SchrijfBytes(map / (g.stam + ext), "oud\r\n");
    EXPECT_EQ(draaitest::DraaiKernMetBestandsgrens(map, g.stam + ".inp", g.blokken), 1);
    std::string fout;
    for (const std::string& ext : g.mislukt) fout += " schrijven mislukt: " + g.stam + "." + ext + ": File too large\n";
    EXPECT_EQ(testhulp::LeesBytes(map / "stderr.txt"), fout);
    for (const std::string& ext : g.weg) EXPECT_FALSE(fs::exists(map / (g.stam + "." + ext))) << ext;
    EXPECT_TRUE(fs::exists(map / (g.stam + ".WNH")));
    EXPECT_TRUE(fs::exists(map / (g.stam + ".uit")));
    if (g.blokken > 0) {
      // The files the limit did not cut are whole.
      EXPECT_EQ(testhulp::LeesBytes(map / (g.stam + ".rai")), testhulp::LeesBytes(vrij.map / (g.stam + ".rai")));
      EXPECT_EQ(Regels(map / (g.stam + ".WNH")).back(), Regels(vrij.map / (g.stam + ".WNH")).back());
    }
    fs::remove_all(map);
    fs::remove_all(vrij.map);
  }
}

// A grid result file of an earlier run is written anew from its first
// line, whatever it held; the run is clean.
TEST(Rekenen, OudRasterbestandGeheelVervangen) {
  const Rekenrun r = Draai("m1_raai.inp", "", [](const fs::path& map) {
    testhulp::SchrijfBytes(map / "m1_raai.rst", Herhaal("oude regel van een eerdere berekening\r\n", 20));
  });
  EXPECT_EQ(r.code, 0);
  const std::vector<std::string> regels = Regels(r.map / "m1_raai.rst");
  ASSERT_EQ(regels.size(), 5u);
  EXPECT_EQ(regels[0].substr(0, 72), "M1 raaipunt en raster" + std::string(51, ' '));
  EXPECT_EQ(regels[4], "    100.01      0.01   58.76   55.75 -999.00    0.00    4.00");
  fs::remove_all(r.map);
}

// A run without row points leaves no receiver-row file: an old one of the
// name would pass for its result.
TEST(Rekenen, OudRaaibestandZonderRaaipuntenWeg) {
  const Rekenrun r = Draai("m1.inp", "", [](const fs::path& map) {
    testhulp::SchrijfBytes(map / "m1.rai", "oude raaipunten\r\n");
  });
  EXPECT_EQ(r.code, 0);
  EXPECT_FALSE(fs::exists(r.map / "m1.rai"));
  fs::remove_all(r.map);
}

}  // namespace
