#pragma once
// The grid result file ".rst" as one unit for reading and writing, held with
// exclusive access from the check of an existing file until the grid loop has
// written it anew.
#include <cstdio>
#include <string>
#include <string_view>

namespace industrie {

class Rasterbestand {
 public:
  Rasterbestand() = default;
  Rasterbestand(const Rasterbestand&) = delete;
  Rasterbestand& operator=(const Rasterbestand&) = delete;
  ~Rasterbestand() { Sluit(); }

  // Opens an existing file for reading and writing with an exclusive lock;
  // false when it does not exist or another process holds it.
  bool Open(const std::string& naam);
  bool IsOpen() const { return bestand_ != nullptr; }
  // The next line without its line end (a CR before it removed); false at
  // the end of the file.
  bool LeesRegel(std::string& regel);
  // Back to before the line read last.
  void StapTerug();
  // Back to line 1.
  void Terug();
  // Empties the file and starts writing at line 1.
  bool Herschrijf();
  // One line followed by CR LF.
  void SchrijfRegel(std::string_view regel);
  // False when a write since opening failed.
  bool Sluit();

 private:
  std::FILE* bestand_ = nullptr;
  long vorige_ = 0;
  bool fout_ = false;
};

// The unit of the grid result file.
extern Rasterbestand rasterbestand;

}  // namespace industrie
