#include "platform/proces.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

int AantalProcessoren() {
  unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

void WachtSeconden(int seconden) {
  if (seconden > 0) std::this_thread::sleep_for(std::chrono::seconds(seconden));
}

bool VerwijderBestand(const std::string& naam) { return ::unlink(naam.c_str()) == 0 || errno == ENOENT; }

bool BestandBestaat(const std::string& naam) {
  struct stat st {};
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
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(nu.time_since_epoch()).count() % 1000;
  return {lokaal.tm_year + 1900, lokaal.tm_mon + 1, lokaal.tm_mday, lokaal.tm_hour, lokaal.tm_min, lokaal.tm_sec,
          static_cast<int>(ms)};
}

}  // namespace platform
