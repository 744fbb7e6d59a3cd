#include "platform/tekstbestand.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens a descriptor, takes the lock when asked and wraps it in a stream.
std::FILE* OpenStroom(const std::string& naam, int vlaggen, const char* modus, bool exclusief, bool leegmaken) {
  // Opened without blocking, so a pipe with no one at its other end cannot
  // hold the run; blocking is restored once the kind of file is known.
  int fd = ::open(naam.c_str(), vlaggen | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  // A directory opens for reading but holds no text, and a pipe or socket
  // holds no file a run can rewind or lock: they count as files that cannot
  // be opened.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  if (exclusief && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  // Emptied only once the lock is held, so a file in use by another run is
  // never cut short.
  if (leegmaken && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, modus);
  if (f == nullptr) ::close(fd);
  return f;
}

// The next line of a stream without its line end, a CR before the LF removed.
bool LeesRegelUit(std::FILE* bestand, std::string& regel) {
  regel.clear();
  if (bestand == nullptr) return false;
  int c;
  bool iets = false;
  // A stream is read by one thread at a time: the character need not take
  // the stream's lock each time.
  while ((c = getc_unlocked(bestand)) != EOF) {
    iets = true;
    if (c == '\n') break;
    regel.push_back(static_cast<char>(c));
  }
  if (!iets) return false;
  if (!regel.empty() && regel.back() == '\r') regel.pop_back();
  return true;
}

bool SchrijfNaar(std::FILE* bestand, std::string_view tekst) {
  return bestand != nullptr && (tekst.empty() || std::fwrite(tekst.data(), 1, tekst.size(), bestand) == tekst.size());
}

bool SluitStroom(std::FILE*& bestand) {
  bool goed = bestand == nullptr || std::fclose(bestand) == 0;
  bestand = nullptr;
  return goed;
}

}  // namespace

bool TekstLezer::Open(const std::string& naam, bool exclusief) {
  Sluit();
  bestand_ = OpenStroom(naam, O_RDONLY, "rb", exclusief, false);
  return bestand_ != nullptr;
}

bool TekstLezer::VolgendeRegel(std::string& regel) { return LeesRegelUit(bestand_, regel); }

void TekstLezer::Terug() {
  if (bestand_ != nullptr) std::rewind(bestand_);
}

void TekstLezer::Sluit() { SluitStroom(bestand_); }

bool LeesAlleRegels(const std::string& naam, std::vector<std::string>& regels) {
  TekstLezer lezer;
  if (!lezer.Open(naam)) return false;
  regels.clear();
  std::string regel;
  while (lezer.VolgendeRegel(regel)) regels.push_back(regel);
  return true;
}

bool TekstSchrijver::Open(const std::string& naam, SchrijfModus modus, bool exclusief) {
  Sluit();
  switch (modus) {
    case SchrijfModus::Herschrijven:
      bestand_ = OpenStroom(naam, O_WRONLY | O_CREAT, "wb", exclusief, true);
      break;
    case SchrijfModus::Toevoegen:
      bestand_ = OpenStroom(naam, O_WRONLY | O_CREAT | O_APPEND, "ab", exclusief, false);
      break;
    case SchrijfModus::Nieuw:
      ::unlink(naam.c_str());
      bestand_ = OpenStroom(naam, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "wb", exclusief, false);
      break;
  }
  fout_ = false;
  regels_ = 0;
  return bestand_ != nullptr;
}

void TekstSchrijver::Schrijf(std::string_view tekst) {
  if (!SchrijfNaar(bestand_, tekst)) fout_ = true;
}

void TekstSchrijver::SchrijfRegel(std::string_view regel) {
  Schrijf(regel);
  Schrijf("\r\n");
  ++regels_;
}

bool TekstSchrijver::Flush() {
  if (bestand_ != nullptr && std::fflush(bestand_) != 0) fout_ = true;
  return !fout_;
}

bool TekstSchrijver::Sluit() {
  if (!SluitStroom(bestand_)) fout_ = true;
  return !fout_;
}

bool LeesSchrijfBestand::Open(const std::string& naam, bool exclusief) {
  Sluit();
  bestand_ = OpenStroom(naam, O_RDWR, "r+b", exclusief, false);
  return bestand_ != nullptr;
}

bool LeesSchrijfBestand::LeesRegel(std::string& regel) {
  if (bestand_ != nullptr) vorige_ = std::ftell(bestand_);
  return LeesRegelUit(bestand_, regel);
}

void LeesSchrijfBestand::StapTerug() {
  if (bestand_ != nullptr) std::fseek(bestand_, vorige_, SEEK_SET);
}

void LeesSchrijfBestand::Terug() {
  if (bestand_ != nullptr) std::rewind(bestand_);
  vorige_ = 0;
}

bool LeesSchrijfBestand::Herschrijf() {
  if (bestand_ == nullptr) return false;
  Terug();
  if (std::fflush(bestand_) != 0 || ::ftruncate(::fileno(bestand_), 0) != 0) fout_ = true;
  return !fout_;
}

void LeesSchrijfBestand::SchrijfRegel(std::string_view regel) {
  if (!SchrijfNaar(bestand_, regel) || !SchrijfNaar(bestand_, "\r\n")) fout_ = true;
}

bool LeesSchrijfBestand::Sluit() {
  if (!SluitStroom(bestand_)) fout_ = true;
  bool goed = !fout_;
  fout_ = false;
  return goed;
}

}  // namespace platform
