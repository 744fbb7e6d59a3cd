#pragma once
// A built core run from a shell and waited for, or started in the background
// as a user who can send it signals starts it: its console read through a
// pipe, its standard input a pipe that stays open (a program that asks for a
// file name waits for it). Every wait is on the program's output or its end,
// never on time. A run that a failed test leaves behind is ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/bestand_hulp.h"

extern char** environ;

namespace testhulp {

// Runs a shell command line in the directory and waits for it: the exit
// code, -1 when it did not exit by itself. A run that does not end is
// stopped by the test's own time limit, not here: a busy machine makes any
// run slow.
inline int DraaiIn(const std::filesystem::path& map, const std::string& opdracht) {
  const int status = std::system(("cd '" + map.string() + "' && " + opdracht).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Startwijze {
  std::filesystem::path map = {};          // the working directory; empty: the test's own
  std::filesystem::path fout = {};         // the file of standard error; empty: the test's own
  std::vector<std::string> omgeving = {};  // settings added to the environment
};

class LopendProgramma {
 public:
  LopendProgramma(const std::string& programma, const std::vector<std::string>& argumenten,
                  const Startwijze& wijze = {}) {
    if (::pipe2(invoer_, O_CLOEXEC) != 0 || ::pipe2(uitvoer_, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    std::vector<std::string> woorden = {programma};
    woorden.insert(woorden.end(), argumenten.begin(), argumenten.end());
    std::vector<char*> argv;
    for (std::string& w : woorden) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> omgeving = wijze.omgeving;
    for (char** e = environ; *e != nullptr; ++e) omgeving.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : omgeving) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    if (!wijze.map.empty()) posix_spawn_file_actions_addchdir_np(&acties, wijze.map.c_str());
    posix_spawn_file_actions_adddup2(&acties, invoer_[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&acties, uitvoer_[1], STDOUT_FILENO);
    if (!wijze.fout.empty()) {
      posix_spawn_file_actions_addopen(&acties, STDERR_FILENO, wijze.fout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (posix_spawn(&pid_, argv[0], &acties, nullptr, argv.data(), envp.data()) != 0) {
      ADD_FAILURE() << "not started: " << programma;
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&acties);
    ::close(invoer_[0]);
    ::close(uitvoer_[1]);
  }
  LopendProgramma(const LopendProgramma&) = delete;
  LopendProgramma& operator=(const LopendProgramma&) = delete;
  ~LopendProgramma() {
    if (Loopt()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(invoer_[1]);
    ::close(uitvoer_[0]);
  }

  bool Gestart() const { return pid_ > 0; }

  // Reads the console until the text has appeared; false when the console
  // ends first.
  bool WachtOp(const std::string& tekst) {
    char buffer[256];
    while (uit_.find(tekst) == std::string::npos) {
      const ssize_t n = uitvoer_[0] < 0 ? 0 : ::read(uitvoer_[0], buffer, sizeof buffer);
      if (n <= 0) return false;
      uit_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  // Waits until the file holds at least one complete line; false when the
  // program ends first.
  bool WachtOpRegel(const std::filesystem::path& naam) {
    while (LeesBytes(naam).find('\n') == std::string::npos) {
      if (!Loopt() || ::waitpid(pid_, &status_, WNOHANG) == pid_) {
        geeindigd_ = true;
        return false;
      }
      std::this_thread::yield();
    }
    return true;
  }

  // Sends the signal, reads the console to its end and waits for the
  // program: its exit code, -1 when it did not exit by itself.
  int Signaal(int signaal) {
    EXPECT_TRUE(Loopt()) << "the program had ended before the signal";
    if (Loopt()) {
      EXPECT_EQ(::kill(pid_, signaal), 0);
    }
    return Einde();
  }

  // Reads the console to its end (no console text holds a NUL) and waits
  // for the program: its exit code, -1 when it did not exit by itself.
  int Einde() {
    WachtOp(std::string(1, '\0'));
    if (Loopt()) {
      EXPECT_EQ(::waitpid(pid_, &status_, 0), pid_);
      geeindigd_ = true;
    }
    return Gestart() && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

  // What the console showed so far.
  const std::string& Uit() const { return uit_; }

 private:
  bool Loopt() const { return Gestart() && !geeindigd_; }

  int invoer_[2] = {-1, -1};
  int uitvoer_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool geeindigd_ = false;
  int status_ = 0;
  std::string uit_;
};

}  // namespace testhulp
