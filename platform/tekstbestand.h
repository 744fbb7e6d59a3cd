#pragma once
// Text files as bytes: no transcoding, lines split on LF with a trailing CR
// removed on reading, CR LF written after every line of a result, listing or
// message file. Exclusive access is an advisory lock taken on open; a file
// that cannot be locked counts as a file that cannot be opened, and so does
// anything that is not a regular file (a directory, a pipe, a socket, a
// device). A file is written at its own name: a symbolic link there is
// replaced, never written through.
#include <cstdio>
#include <ios>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The line end of every text file the cores write.
inline constexpr std::string_view kRegeleinde = "\r\n";

// The input-output error of a file that cannot be opened, created or
// written. Its text is the message given and nothing more: the standard
// library's own words would reach the error box and the message file.
class Bestandsfout : public std::ios_base::failure {
 public:
  explicit Bestandsfout(const std::string& tekst) : std::ios_base::failure(tekst), tekst_(tekst) {}
  const char* what() const noexcept override { return tekst_.c_str(); }

 private:
  std::string tekst_;
};

// The first failed write, flush or close of a file, with the system's reason.
class Schrijffout {
 public:
  // Records the failure that errno describes now (EIO when it says nothing);
  // a later failure keeps the reason of the first.
  void Meld();
  void Wis() { nummer_ = 0; }
  bool Gemeld() const { return nummer_ != 0; }
  std::string Reden() const;

 private:
  int nummer_ = 0;
};

class TekstLezer {
 public:
  TekstLezer() = default;
  TekstLezer(const TekstLezer&) = delete;
  TekstLezer& operator=(const TekstLezer&) = delete;
  ~TekstLezer() { Sluit(); }

  bool Open(const std::string& naam, bool exclusief = false);
  // The next line without its line end; false at the end of the file.
  bool VolgendeRegel(std::string& regel);
  // A read since opening failed: the file ended early for the reader.
  bool Leesfout() const { return bestand_ != nullptr && std::ferror(bestand_) != 0; }
  // Back to the first line.
  void Terug();
  void Sluit();
  bool IsOpen() const { return bestand_ != nullptr; }

 private:
  std::FILE* bestand_ = nullptr;
};

// All lines of a file; false when it cannot be opened.
bool LeesAlleRegels(const std::string& naam, std::vector<std::string>& regels);

enum class SchrijfModus {
  Herschrijven,  // created or emptied
  Toevoegen,     // created or appended to
  Nieuw,         // an existing file or link at the name is removed first
};

class TekstSchrijver {
 public:
  TekstSchrijver() = default;
  TekstSchrijver(const TekstSchrijver&) = delete;
  TekstSchrijver& operator=(const TekstSchrijver&) = delete;
  ~TekstSchrijver() { Sluit(); }

  bool Open(const std::string& naam, SchrijfModus modus, bool exclusief = false);
  // One line followed by CR LF.
  void SchrijfRegel(std::string_view regel);
  // Text without a line end.
  void Schrijf(std::string_view tekst);
  // False when a write since opening failed.
  bool Flush();
  bool Sluit();
  bool IsOpen() const { return bestand_ != nullptr; }
  // The system's reason of the first failed write, flush or close.
  std::string Reden() const { return fout_.Reden(); }

 private:
  std::FILE* bestand_ = nullptr;
  Schrijffout fout_;
};

// An existing file held for reading and writing, as a result file that is
// first compared with the run's input and then written anew.
class LeesSchrijfBestand {
 public:
  LeesSchrijfBestand() = default;
  LeesSchrijfBestand(const LeesSchrijfBestand&) = delete;
  LeesSchrijfBestand& operator=(const LeesSchrijfBestand&) = delete;
  ~LeesSchrijfBestand() { Sluit(); }

  // False when the file does not exist, is a symbolic link or (exclusive)
  // another holds it.
  bool Open(const std::string& naam, bool exclusief = true);
  bool IsOpen() const { return bestand_ != nullptr; }
  // The next line without its line end; false at the end of the file.
  bool LeesRegel(std::string& regel);
  // Back to before the line read last.
  void StapTerug();
  // Back to the first line.
  void Terug();
  // Empties the file and starts writing at its beginning.
  bool Herschrijf();
  // One line followed by CR LF.
  void SchrijfRegel(std::string_view regel);
  // False when a write since opening failed.
  bool Sluit();
  // The system's reason of the first failed write, as TekstSchrijver's.
  std::string Reden() const { return fout_.Reden(); }

 private:
  std::FILE* bestand_ = nullptr;
  long vorige_ = 0;
  Schrijffout fout_;
};

// A file without a name for text that is set aside and read back once, as
// a section of a result file that must wait for the section before it. It
// lies in a folder of the run, so that it takes its space where the result
// files take theirs; the system frees it when it is closed, also when the
// process is killed, and no other process can reach it.
class NaamloosBestand {
 public:
  NaamloosBestand() = default;
  NaamloosBestand(const NaamloosBestand&) = delete;
  NaamloosBestand& operator=(const NaamloosBestand&) = delete;
  ~NaamloosBestand() { Sluit(); }

  // False when the folder holds no such file.
  bool Open(const std::string& map);
  bool IsOpen() const { return bestand_ != nullptr; }
  void Schrijf(std::string_view tekst);
  // Appends everything written so far to doel; false when a write here or
  // the reading back failed.
  bool KopieerNaar(TekstSchrijver& doel);
  void Sluit();
  // The system's reason of the first failed write or reading back.
  std::string Reden() const { return fout_.Reden(); }

 private:
  std::FILE* bestand_ = nullptr;
  Schrijffout fout_;
};

}  // namespace platform
