/*
 * Checks a table of named timers that adds up wall and processor time over start and stop pairs,
 * and the conversion of a wrapping tick count to seconds. The table is global: it is built once,
 * and its timers are stopped and zeroed before each test of the fixture, while names carry over
 * from test to test. Calls that end in an error run in a child process, whose console text goes
 * through a file back to the parent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "industrial/model/run/m_timers_gkn.h"
#include "industrial/model/run/m_timings.h"
#include "eigen_proces.h"
#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"

namespace {

using namespace m_timings;

class Timers : public ::testing::Test {
 protected:
  // Allocating a table that already exists ends the process (the last case of BuitenBereikStopt),
  // hence the check first.
  static void SetUpTestSuite() {
    if (!timer_table.Bestaat()) m_timers_gkn::timers_gkn_init();
  }
  void SetUp() override {
    // Stop comes before reset so that a timer left running by an earlier test starts this one
    // idle. The bound 30 has to match the table size that Namen expects.
    for (int k = 1; k <= 30; ++k) {
      timer_stop(k);
      timer_reset(k);
    }
  }
  const EigenProces eigen_;  // a stop ends a process of its own
  static void Wacht(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

// The console output of a statement that ends the process, read back by the
// parent after the child has gone.
std::string Uitvoer(const std::string& naam) {
  std::vector<std::string> regels;
  EXPECT_TRUE(platform::LeesAlleRegels(naam, regels));
  return testhulp::Aaneen(regels, "\n");
}

TEST_F(Timers, Namen) {
  struct Geval {
    int timer;
    const char* naam;
  };
  const Geval gevallen[] = {{1, "Total               "}, {6, "loop over wnps      "},
                            {17, "zktak rest pad      "}, {30, "schakel6            "}};
  for (const Geval& g : gevallen) EXPECT_EQ(timer_table(g.timer, 1).tnaam.sv(), g.naam);
  EXPECT_EQ(timer_table.Boven1(), 30);
  EXPECT_EQ(timer_table.Boven2(), 1);
}

TEST_F(Timers, NaamWordtOpgevuldOfAfgekapt) {
  timer_name(29, 1, "twaalf tekst", 12);
  EXPECT_EQ(timer_table(29, 1).tnaam.sv(), "twaalf tekst        ");
  timer_name(29, 1, "vijfentwintig tekens lang", 25);
  EXPECT_EQ(timer_table(29, 1).tnaam.sv(), "vijfentwintig tekens");
  // SetUp does not restore names, so the name is set again here for the tests that follow.
  timer_name(29, 1, "schakel5", 8);
}

// Both intervals count and the time between them does not: the wall time
// lies between the two waits and what the two intervals took as measured
// around them (the timer counts whole milliseconds), however slow a busy
// machine makes each step.
TEST_F(Timers, TweeIntervallenTellenOp) {
  using Klok = std::chrono::steady_clock;
  const auto duur = [](Klok::time_point a, Klok::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  const Klok::time_point t0 = Klok::now();
  timer_start(2);
  Wacht(20);
  timer_stop(2);
  // Read before the extra stop and the long wait, so that neither falls inside the two measured
  // spans.
  const Klok::time_point t1 = Klok::now();
  timer_stop(2);  // a stopped timer stays unchanged
  Wacht(300);     // not counted
  const Klok::time_point t2 = Klok::now();
  timer_start(2);
  Wacht(20);
  timer_stop(2);
  const Klok::time_point t3 = Klok::now();
  const Timer_entry& t = timer_table(2, 1);
  EXPECT_EQ(t.nkeer, 2);
  EXPECT_FALSE(t.lloopt);
  // Two waits of 20 ms, less 1 ms each for the rounding to whole ticks: 0.040 - 0.002.
  EXPECT_GE(t.twall, 0.038);
  // The same rounding can add 1 ms per interval. Had the pause counted, twall would be at least
  // about 0.338, far above this bound on a machine that is not held up.
  EXPECT_LE(t.twall, duur(t0, t1) + duur(t2, t3) + 0.002);
  EXPECT_GE(t.tcpu, 0.0);
}

TEST_F(Timers, TweedeStartHoudtEersteStarttijd) {
  timer_start(3);
  Wacht(30);
  timer_start(3);
  timer_stop(3);
  EXPECT_EQ(timer_table(3, 1).nkeer, 1);
  // If the second start had replaced the first, only the moment up to the stop would remain, close
  // to 0 instead of 30 ms less one tick.
  EXPECT_GE(timer_table(3, 1).twall, 0.029);
}

TEST_F(Timers, LezenEnTerugzetten) {
  timer_start(4);
  timer_stop(4);
  industrie::Tekst<20> naam;
  std::int32_t nkeer = 0;
  double cpu = -1.0, wand = -1.0;
  timer_read(4, 1, naam, nkeer, cpu, wand);
  EXPECT_EQ(naam, "na cal_wnp");
  EXPECT_EQ(nkeer, 1);
  timer_reset(4);
  timer_read(4, 1, naam, nkeer, cpu, wand);
  EXPECT_EQ(nkeer, 0);
  EXPECT_EQ(cpu, 0.0);
  EXPECT_EQ(wand, 0.0);
}

TEST(WandKlok, TellerDieRondgaatBlijftStijgen) {
  // A 32-bit millisecond counter: 2147483647 ticks of 1 ms make a period.
  struct Stap {
    std::int64_t telling;
    double verwacht;
  };
  // The order matters, as a count below the previous one means a new period. 500 after 2147483600
  // gives 2147483.647 + 0.5 = 2147484.147 s; 400 after 500 adds another period, 4294967.694 s.
  const Stap stappen[] = {
      {2147483000, 2147483.0},
      {2147483600, 2147483.6},
      {500, 2147483.647 + 0.5},           // rolled over once
      {400, 2 * 2147483.647 + 0.4},       // and again
  };
  Wandklok k;
  for (const Stap& s : stappen)
    EXPECT_NEAR(wall_time_telling(k, s.telling, 1000, 2147483647), s.verwacht, 1e-6) << s.telling;
  EXPECT_EQ(k.num_periods, 2);
  EXPECT_EQ(k.last_count, 400);
}

TEST_F(Timers, BuitenBereikStopt) {
  struct Geval {
    const char* routine;
    void (*roep)();
    const char* melding;
  };
  const Geval gevallen[] = {
      {"start 31", [] { timer_start(31, 1); },
       "timer_start: Error: requested timer (   31,  1) is out of bounds; ntimer=        30, ninstn=    1\n.\n"},
      {"stop 0", [] { timer_stop(0, 1); },
       "timer_stop: Error: requested timer (    0,  1) is out of bounds; ntimer=        30, ninstn=    1\n.\n"},
      {"naam instantie 2", [] { timer_name(5, 2, "x", 1); },
       "timer_name: Error: requested timer (    5,  2) is out of bounds; ntimer=        30, ninstn=    1\n.\n"},
      {"geen tabel", [] {
         // Frees the table of the child only; the parent keeps its own for the next cases.
         timer_table.Vrij();
         timer_start(1, 1);
       },
       " timer_start: Error: timer_table has not been allocated yet!\n"},
      {"afmeting 0", [] {
         timer_table.Vrij();
         timer_table_size(0, 1);
       },
       " timer_table_size: Error: dimensions must be >0!\n    ntimer=           0, ninstn=           1\n"},
      {"afmeting te groot", [] {
         timer_table.Vrij();
         timer_table_size(100000, 1000);
       },
       " timer_table_size: Error: requested dimensions too large!\n    ntimer=      100000, max=       99999\n"
       "    ninstn=        1000, max=         999\n"},
      {"tweemaal", [] { timer_table_size(30, 1); }, " timer_table_size: Error: table is already allocated!\n"},
  };
  const std::string naam = ::testing::TempDir() + "timerstop.txt";
  for (const Geval& g : gevallen) {
    // Without this, a child that could not open the file would leave the text of the previous case
    // to be compared.
    std::remove(naam.c_str());
    // The exit check itself looks at stderr, so stdout is sent to the file. Code 7 keeps a failed
    // redirect apart from the expected code 1.
    EXPECT_EXIT(
        {
          if (std::freopen(naam.c_str(), "w", stdout) == nullptr) std::_Exit(7);
          g.roep();
        },
        ::testing::ExitedWithCode(1), "")
        << g.routine;
    EXPECT_EQ(Uitvoer(naam), g.melding) << g.routine;
  }
}

TEST_F(Timers, OverzichtInTimingsTxt) {
  timer_start(1);
  timer_start(7);
  timer_stop(7);
  timer_stop(1);
  m_timers_gkn::timers_gkn_print();
  std::vector<std::string> regels;
  ASSERT_TRUE(platform::LeesAlleRegels("timings.txt", regels));
  // Fatal on a mismatch, because the checks below index up to regels[7]. Of the 30 timers only the
  // two that ran get a line.
  ASSERT_EQ(regels.size(), 8u);  // title, head of four, Total, rule, nivwnp
  EXPECT_EQ(regels[0], "Performance timers:");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(regels[static_cast<std::size_t>(k)].size(), 74u);
  EXPECT_TRUE(regels[5].starts_with("|Total                |       1 |"));
  EXPECT_EQ(regels[5].size(), 75u);
  EXPECT_EQ(regels[5].substr(44, 9), "| 100.0 |");  // Total is 100 % of itself
  EXPECT_EQ(regels[6], regels[4]);
  EXPECT_TRUE(regels[7].starts_with("|nivwnp               |       1 |"));
  std::remove("timings.txt");
}

}  // namespace
