#include "platform/tekstbestand.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

// Opens a descriptor, takes the lock when asked and wraps it in a stream.
std::FILE* OpenStroom(const std::string& naam, int vlaggen, const char* modus, bool exclusief, bool leegmaken) {
  // Opened without blocking, so a pipe with no one at its other end cannot
  // hold the run; blocking is restored once the kind of file is known.
  int fd = ::open(naam.c_str(), vlaggen | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  // Only a regular file holds text a run can rewind, lock and empty: a
  // directory, a pipe, a socket or a device (an endless "/dev/zero" as a
  // model) counts as a file that cannot be opened.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  if (exclusief && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  // Emptied only once the lock is held, so a file in use by another run is
  // never cut short. A file that is empty already is left alone: emptying
  // it makes the file system push all that is then written to disk at the
  // close (its guard for files rewritten in place), which holds up the end
  // of a run with a large result file.
  if (leegmaken && st.st_size > 0 && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, modus);
  if (f == nullptr) ::close(fd);
  return f;
}

// A file of the run is written at its name, never through a symbolic link
// there: the link is replaced by the file.
std::FILE* OpenSchrijfstroom(const std::string& naam, int vlaggen, const char* modus, bool exclusief,
                             bool leegmaken) {
  std::FILE* f = OpenStroom(naam, vlaggen | O_NOFOLLOW, modus, exclusief, leegmaken);
  if (f == nullptr && errno == ELOOP && ::unlink(naam.c_str()) == 0) {
    f = OpenStroom(naam, vlaggen | O_NOFOLLOW, modus, exclusief, leegmaken);
  }
  return f;
}

// The storage getline reads into, kept from line to line.
struct Leesbuffer {
  char* tekst = nullptr;
  std::size_t ruimte = 0;
  Leesbuffer() = default;
  Leesbuffer(const Leesbuffer&) = delete;
  Leesbuffer& operator=(const Leesbuffer&) = delete;
  ~Leesbuffer() { std::free(tekst); }
};

// The next line of a stream without its line end, a CR before the LF removed.
// getline finds the end of the line with one search of the stream's buffer
// and keeps every byte of it, a NUL too; like reading it byte by byte it
// gives the part read before the end of the file or a read error, and
// nothing only when it read nothing.
bool LeesRegelUit(std::FILE* bestand, std::string& regel) {
  regel.clear();
  if (bestand == nullptr) return false;
  thread_local Leesbuffer buffer;
  const ssize_t lengte = ::getline(&buffer.tekst, &buffer.ruimte, bestand);
  if (lengte <= 0) return false;
  regel.assign(buffer.tekst, static_cast<std::size_t>(lengte));
  if (regel.back() == '\n') regel.pop_back();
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

void Schrijffout::Meld() {
  if (nummer_ == 0) nummer_ = errno != 0 ? errno : EIO;
}

std::string Schrijffout::Reden() const { return std::generic_category().message(nummer_); }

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
      bestand_ = OpenSchrijfstroom(naam, O_WRONLY | O_CREAT, "wb", exclusief, true);
      break;
    case SchrijfModus::Toevoegen:
      bestand_ = OpenSchrijfstroom(naam, O_WRONLY | O_CREAT | O_APPEND, "ab", exclusief, false);
      break;
    case SchrijfModus::Nieuw:
      ::unlink(naam.c_str());
      bestand_ = OpenStroom(naam, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "wb", exclusief, false);
      break;
  }
  fout_.Wis();
  return bestand_ != nullptr;
}

void TekstSchrijver::Schrijf(std::string_view tekst) {
  errno = 0;
  if (!SchrijfNaar(bestand_, tekst)) fout_.Meld();
}

void TekstSchrijver::SchrijfRegel(std::string_view regel) {
  Schrijf(regel);
  Schrijf(kRegeleinde);
}

bool TekstSchrijver::Flush() {
  errno = 0;
  if (bestand_ != nullptr && std::fflush(bestand_) != 0) fout_.Meld();
  return !fout_.Gemeld();
}

bool TekstSchrijver::Sluit() {
  errno = 0;
  if (!SluitStroom(bestand_)) fout_.Meld();
  return !fout_.Gemeld();
}

bool LeesSchrijfBestand::Open(const std::string& naam, bool exclusief) {
  Sluit();
  fout_.Wis();
  // Never through a symbolic link: the file is rewritten in place.
  bestand_ = OpenStroom(naam, O_RDWR | O_NOFOLLOW, "r+b", exclusief, false);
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
  errno = 0;
  if (std::fflush(bestand_) != 0 || ::ftruncate(::fileno(bestand_), 0) != 0) fout_.Meld();
  return !fout_.Gemeld();
}

void LeesSchrijfBestand::SchrijfRegel(std::string_view regel) {
  errno = 0;
  if (!SchrijfNaar(bestand_, regel) || !SchrijfNaar(bestand_, kRegeleinde)) fout_.Meld();
}

// The failure stays readable by Reden until the next opening.
bool LeesSchrijfBestand::Sluit() {
  errno = 0;
  if (!SluitStroom(bestand_)) fout_.Meld();
  return !fout_.Gemeld();
}

namespace {

// A file that never has a name where the system allows it; otherwise one
// that loses its name at once.
int NaamloosDescriptor(const std::string& map) {
  int fd = ::open(map.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string sjabloon = map + "/.galmkern-XXXXXX";
  fd = ::mkostemp(sjabloon.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(sjabloon.c_str());
  return fd;
}

}  // namespace

bool NaamloosBestand::Open(const std::string& map) {
  Sluit();
  fout_.Wis();
  const int fd = NaamloosDescriptor(map.empty() ? "." : map);
  if (fd < 0) return false;
  bestand_ = ::fdopen(fd, "w+b");
  if (bestand_ == nullptr) ::close(fd);
  return bestand_ != nullptr;
}

void NaamloosBestand::Schrijf(std::string_view tekst) {
  errno = 0;
  if (!SchrijfNaar(bestand_, tekst)) fout_.Meld();
}

bool NaamloosBestand::KopieerNaar(TekstSchrijver& doel) {
  if (bestand_ == nullptr) return false;
  errno = 0;
  if (std::fflush(bestand_) != 0 || std::fseek(bestand_, 0, SEEK_SET) != 0) fout_.Meld();
  char blok[1 << 16];
  std::size_t n = 0;
  while (!fout_.Gemeld() && (n = std::fread(blok, 1, sizeof blok, bestand_)) > 0) {
    doel.Schrijf(std::string_view(blok, n));
  }
  if (std::ferror(bestand_) != 0) fout_.Meld();
  // Later text follows what was copied.
  std::fseek(bestand_, 0, SEEK_END);
  return !fout_.Gemeld();
}

void NaamloosBestand::Sluit() {
  if (bestand_ != nullptr) std::fclose(bestand_);
  bestand_ = nullptr;
}

}  // namespace platform
