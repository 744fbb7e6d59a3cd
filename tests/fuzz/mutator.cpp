// A seeded, deterministic mutator that keeps a fuzz target working without a
// coverage-guided fuzzer: every seed file runs as it is, then the given number
// of inputs made from the seeds by a few random edits each (bits, bytes,
// ranges, dictionary words, extreme numbers, splices), then every seed once
// more. The same arguments give the same inputs on every machine.
//
//   mutator <inputs> <random seed> <dictionary> <extension> <seed folder>...
//
// A crash or sanitizer report ends the process; the input that caused it is
// the model file in the work folder named on standard error. A seed that the
// target takes through the whole of its work the first time and not the
// second (or the other way round) fails the run: an input left something
// behind that changed what a later one does. The count of inputs taken
// through the whole of the work goes to standard error.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/fuzzdoel.h"

namespace {

using Bytes = std::string;

Bytes LeesBestand(const std::filesystem::path& naam) {
  std::ifstream in(naam, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the seed files with the extension (in any case) under the
// folders, in a fixed order.
std::vector<std::filesystem::path> Zaadbestanden(const std::vector<std::string>& mappen, const std::string& extensie) {
  std::vector<std::filesystem::path> namen;
  for (const std::string& map : mappen) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(map)) {
      std::string ext = e.path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      if (e.is_regular_file() && ext == extensie) namen.push_back(e.path());
    }
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The words of a dictionary in the fuzzer's format: one "text" per line, with
// \xHH, \" and \\ as escapes.
std::vector<Bytes> LeesWoordenboek(const std::string& naam) {
  std::vector<Bytes> woorden;
  std::ifstream in(naam);
  for (std::string regel; std::getline(in, regel);) {
    const auto begin = regel.find('"'), eind = regel.rfind('"');
    if (begin == std::string::npos || eind <= begin) continue;
    Bytes woord;
    for (std::size_t i = begin + 1; i < eind; ++i) {
      if (regel[i] != '\\' || i + 1 == eind) {
        woord += regel[i];
        continue;
      }
      const char c = regel[++i];
      if (c == 'x' && i + 2 < eind) {
        woord += static_cast<char>(std::stoi(regel.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        woord += c;
      }
    }
    woorden.push_back(woord);
  }
  return woorden;
}

const std::vector<Bytes> ExtremeGetallen = {"-1", "0", "-0", "2147483647", "2147483648", "-2147483649",
                                            "99999999999", "1e308", "-1e308", "3.5e38", "nan", "inf",
                                            "1e-320", "0.0000001"};
const std::vector<char> BijzondereTekens = {'\0', '\n', '\r', ',', ' ', '-', '.', '9', '"', '\xff', '<', '>'};

class Mutator {
 public:
  Mutator(std::uint64_t zaad, std::vector<Bytes> zaden, std::vector<Bytes> woorden)
      : kans_(zaad), zaden_(std::move(zaden)), woorden_(std::move(woorden)) {}

  Bytes Volgende() {
    Bytes b = zaden_[Getal(zaden_.size())];
    const std::size_t stappen = 1 + Getal(4);
    for (std::size_t i = 0; i < stappen; ++i) Stap(b);
    return b;
  }

 private:
  std::size_t Getal(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(kans_); }
  std::size_t Plek(const Bytes& b) { return Getal(b.size() + 1); }

  void Stap(Bytes& b) {
    switch (Getal(9)) {
      case 0:
        if (!b.empty()) b[Getal(b.size())] ^= static_cast<char>(1u << Getal(8));
        break;
      case 1:
        if (!b.empty()) b[Getal(b.size())] = BijzondereTekens[Getal(BijzondereTekens.size())];
        break;
      case 2: {
        const std::size_t van = Plek(b);
        b.erase(van, Getal(std::min<std::size_t>(b.size() - van, 200) + 1));
        break;
      }
      case 3: {
        const std::size_t van = Plek(b);
        const Bytes stuk = b.substr(van, Getal(200) + 1);
        b.insert(Plek(b), stuk);
        break;
      }
      case 4:
        if (!woorden_.empty()) b.insert(Plek(b), woorden_[Getal(woorden_.size())]);
        break;
      case 5:
        VervangGetal(b);
        break;
      case 6: {
        const Bytes& ander = zaden_[Getal(zaden_.size())];
        b = b.substr(0, Plek(b)) + ander.substr(std::min(ander.size(), Plek(ander)));
        break;
      }
      case 7:
        b.resize(Plek(b));
        break;
      default: {
        // A whole line repeated, as a record or a block given twice.
        const std::size_t begin = b.rfind('\n', Plek(b));
        const std::size_t van = begin == Bytes::npos ? 0 : begin + 1;
        const std::size_t eind = b.find('\n', van);
        const Bytes regel = b.substr(van, eind == Bytes::npos ? Bytes::npos : eind + 1 - van);
        b.insert(van, regel);
        break;
      }
    }
  }

  // A run of digits replaced by an extreme number.
  void VervangGetal(Bytes& b) {
    std::size_t van = b.find_first_of("0123456789", Plek(b));
    if (van == Bytes::npos) van = b.find_first_of("0123456789");
    if (van == Bytes::npos) return;
    std::size_t eind = b.find_first_not_of("0123456789.", van);
    if (eind == Bytes::npos) eind = b.size();
    b.replace(van, eind - van, ExtremeGetallen[Getal(ExtremeGetallen.size())]);
  }

  std::mt19937_64 kans_;
  std::vector<Bytes> zaden_;
  std::vector<Bytes> woorden_;
};

// True when the target took the input through the whole of its work.
bool Draai(const Bytes& b) {
  const long voor = fuzz::Volledig();
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
  return fuzz::Volledig() > voor;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "gebruik: %s <invoeren> <zaad> <woordenboek> <extensie> <map>...\n", argv[0]);
    return 2;
  }
  const long aantal = std::atol(argv[1]);
  const std::vector<std::filesystem::path> namen = Zaadbestanden({argv + 5, argv + argc}, argv[4]);
  if (namen.empty()) {
    std::fprintf(stderr, "geen zaden met %s\n", argv[4]);
    return 2;
  }
  std::vector<Bytes> zaden;
  for (const auto& naam : namen) zaden.push_back(LeesBestand(naam));
  std::fprintf(stderr, "werkmap: %s\n", fuzz::Werkmap().c_str());
  // The console text of the cores is no part of the result.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 2;
  std::vector<char> volledig;
  for (const Bytes& zaad : zaden) volledig.push_back(Draai(zaad));
  Mutator mutator(std::strtoull(argv[2], nullptr, 10), zaden, LeesWoordenboek(argv[3]));
  for (long i = 0; i < aantal; ++i) Draai(mutator.Volgende());
  int verschillen = 0;
  for (std::size_t i = 0; i < zaden.size(); ++i) {
    if (Draai(zaden[i]) == static_cast<bool>(volledig[i])) continue;
    std::fprintf(stderr, "%s: %s\n", namen[i].c_str(),
                 volledig[i] ? "de tweede keer niet volledig" : "alleen de tweede keer volledig");
    ++verschillen;
  }
  std::fprintf(stderr, "%zu zaden (%ld volledig) en %ld gemuteerde invoeren: %ld invoeren volledig verwerkt\n",
               zaden.size(), static_cast<long>(std::count(volledig.begin(), volledig.end(), 1)), aantal,
               fuzz::Volledig());
  if (verschillen > 0) return 1;
  std::fprintf(stderr, "zonder bevinding\n");
  std::filesystem::remove_all(fuzz::Werkmap());
  return 0;
}
