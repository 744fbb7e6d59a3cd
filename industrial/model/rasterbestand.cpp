#include "industrial/model/rasterbestand.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace industrie {

Rasterbestand rasterbestand;

bool Rasterbestand::Open(const std::string& naam) {
  Sluit();
  const int fd = ::open(naam.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  bestand_ = ::fdopen(fd, "r+b");
  if (bestand_ == nullptr) {
    ::close(fd);
    return false;
  }
  vorige_ = 0;
  fout_ = false;
  return true;
}

bool Rasterbestand::LeesRegel(std::string& regel) {
  regel.clear();
  if (bestand_ == nullptr) return false;
  vorige_ = std::ftell(bestand_);
  int c;
  bool iets = false;
  while ((c = std::getc(bestand_)) != EOF) {
    iets = true;
    if (c == '\n') break;
    regel.push_back(static_cast<char>(c));
  }
  if (!regel.empty() && regel.back() == '\r') regel.pop_back();
  return iets;
}

void Rasterbestand::StapTerug() {
  if (bestand_ != nullptr) std::fseek(bestand_, vorige_, SEEK_SET);
}

void Rasterbestand::Terug() {
  if (bestand_ != nullptr) std::rewind(bestand_);
  vorige_ = 0;
}

bool Rasterbestand::Herschrijf() {
  if (bestand_ == nullptr) return false;
  std::rewind(bestand_);
  vorige_ = 0;
  if (std::fflush(bestand_) != 0 || ::ftruncate(::fileno(bestand_), 0) != 0) fout_ = true;
  return !fout_;
}

void Rasterbestand::SchrijfRegel(std::string_view regel) {
  if (bestand_ == nullptr) {
    fout_ = true;
    return;
  }
  if (std::fwrite(regel.data(), 1, regel.size(), bestand_) != regel.size() || std::fputs("\r\n", bestand_) == EOF)
    fout_ = true;
}

bool Rasterbestand::Sluit() {
  if (bestand_ == nullptr) return !fout_;
  if (std::fclose(bestand_) != 0) fout_ = true;
  bestand_ = nullptr;
  const bool goed = !fout_;
  fout_ = false;
  return goed;
}

}  // namespace industrie
