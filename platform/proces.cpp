/*
 * Wraps thread, file and clock calls of the host in independent functions that share no state.
 */
#include "platform/proces.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

int AantalProcessoren() {
  unsigned n = std::thread::hardware_concurrency();
  // hardware_concurrency gives 0 when it cannot tell; the count stays at least 1.
  return n == 0 ? 1 : static_cast<int>(n);
}

void NoemDraad(const std::string& naam) {
  constexpr std::size_t LangsteNaam = 15;  // the host keeps 16 bytes with the closing zero
  ::pthread_setname_np(::pthread_self(), naam.substr(0, LangsteNaam).c_str());
}

void VerlaagDraadprioriteit() {
  // On this host a thread's nice value is its own; one step lower than the
  // process is below normal.
  constexpr int EenStapLager = 1;
  const auto draad = static_cast<id_t>(::syscall(SYS_gettid));
  // A nice value of -1 is valid, so only errno, cleared first, tells it from a failure.
  errno = 0;
  const int nu = ::getpriority(PRIO_PROCESS, draad);
  if (errno == 0) ::setpriority(PRIO_PROCESS, draad, nu + EenStapLager);
}

void WachtSeconden(int seconden) {
  if (seconden > 0) std::this_thread::sleep_for(std::chrono::seconds(seconden));
}

// A symbolic link is itself removed, not the file it leads to.
bool VerwijderBestand(const std::string& naam) { return ::unlink(naam.c_str()) == 0 || errno == ENOENT; }

bool BestandBestaat(const std::string& naam) {
  struct stat st {};
  // stat follows symbolic links, so a dangling link counts as absent, as does a path that cannot
  // be searched.
  return ::stat(naam.c_str(), &st) == 0;
}

bool ZelfdeBestand(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

DatumTijd NuLokaal() {
  auto nu = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(nu);
  std::tm lokaal{};
  ::localtime_r(&t, &lokaal);
  // Taken from the same instant as the seconds, so both agree: 12345 ms gives 345.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(nu.time_since_epoch()).count() % 1000;
  // tm counts years from 1900 and months from 0: 100 and 0 become 2000 and 1.
  return {lokaal.tm_year + 1900, lokaal.tm_mon + 1, lokaal.tm_mday, lokaal.tm_hour, lokaal.tm_min, lokaal.tm_sec,
          static_cast<int>(ms)};
}

}  // namespace platform
