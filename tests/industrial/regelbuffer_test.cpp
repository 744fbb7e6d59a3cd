// The lines of one part of a parallel region: in memory up to a limit, then
// in a scratch file, and read back whole and in order, also when the
// scratch file cannot take them.
#include "industrial/model/messages/regelbuffer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

namespace {

// Numbered lines of about 40 bytes, `bytes` in all.
std::string Regels(Regelbuffer& buffer, std::size_t bytes) {
  std::string verwacht;
  for (int i = 0; verwacht.size() < bytes; ++i) {
    const std::string regel = "regel " + std::to_string(i) + std::string(30, 'x');
    buffer.Schrijf(regel, "\r\n");
    verwacht += regel + "\r\n";
  }
  return verwacht;
}

std::string Gelezen(const Regelbuffer& buffer, bool& alleHeel) {
  std::string tekst;
  alleHeel = true;
  buffer.Lees([&](std::string_view stuk) {
    alleHeel = alleHeel && !stuk.empty() && stuk.back() == '\n';
    tekst += stuk;
  });
  return tekst;
}

TEST(Regelbuffer, RegelsHeelEnOpVolgorde) {
  struct Geval {
    const char* naam;
    std::size_t bytes;
  } gevallen[] = {
      {"in memory only", 1000},
      {"just past the limit: one move to the scratch file", Regelbuffer::kOpslagGrens + 100},
      {"several moves, the last lines still in memory", 3 * Regelbuffer::kOpslagGrens + 12345},
  };
  for (const Geval& g : gevallen) {
    Regelbuffer buffer;
    const std::string verwacht = Regels(buffer, g.bytes);
    bool alleHeel = false;
    EXPECT_EQ(Gelezen(buffer, alleHeel), verwacht) << g.naam;
    EXPECT_TRUE(alleHeel) << g.naam;
    EXPECT_EQ(Gelezen(buffer, alleHeel), verwacht) << g.naam << ": read a second time";
    buffer.Leeg();
    EXPECT_EQ(Gelezen(buffer, alleHeel), "") << g.naam;
  }
}

// A scratch file that stops taking bytes (a full disk, simulated by a file
// size limit) loses no line: what did not fit stays in memory.
TEST(Regelbuffer, VolleSchijfVerliestNiets) {
  rlimit oud{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oud), 0);
  const auto signaal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit nieuw = oud;
  nieuw.rlim_cur = Regelbuffer::kOpslagGrens + Regelbuffer::kOpslagGrens / 2;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nieuw), 0);
  Regelbuffer buffer;
  const std::string verwacht = Regels(buffer, 4 * Regelbuffer::kOpslagGrens);
  bool alleHeel = false;
  const std::string gelezen = Gelezen(buffer, alleHeel);
  setrlimit(RLIMIT_FSIZE, &oud);
  std::signal(SIGXFSZ, signaal);
  EXPECT_TRUE(gelezen == verwacht) << gelezen.size() << " of " << verwacht.size() << " bytes read back";
  EXPECT_TRUE(alleHeel);
}

}  // namespace
