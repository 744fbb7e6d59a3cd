#include "industrial/engine/draadbuffers.h"

#include <cstring>
#include <string>
#include <vector>

#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/process_err.h"

std::mutex rekenslot;

namespace {

using namespace gkn_wri_mod;

// The line end of the result files, written into the scratch files with
// every line.
constexpr std::string_view kRegeleinde = "\r\n";
constexpr std::size_t kBlok = std::size_t{1} << 16;

thread_local std::FILE* bronrijen_draad = nullptr;
thread_local std::FILE* raai_draad = nullptr;

template <class Bestand>
void Schrijf(std::FILE* draad, Bestand& bestand, std::string_view regel) {
  if (draad != nullptr) {
    std::fwrite(regel.data(), 1, regel.size(), draad);
    std::fwrite(kRegeleinde.data(), 1, kRegeleinde.size(), draad);
    return;
  }
  std::lock_guard<std::mutex> slot(rekenslot);
  if (bestand.IsOpen()) bestand.SchrijfRegel(regel);
}

// Every whole line of the scratch file to the result file. The lines carry
// their line end already, so the main thread, which copies every row of a
// region, moves them in large blocks; a last line cut short by a failed
// scratch write is left out.
void Kopieer(std::FILE* bron, platform::TekstSchrijver& naar) {
  if (bron == nullptr || !naar.IsOpen()) return;
  std::rewind(bron);
  std::vector<char> blok(kBlok);
  std::size_t rest = 0;
  std::size_t n = 0;
  while ((n = std::fread(blok.data() + rest, 1, blok.size() - rest, bron)) > 0) {
    const std::string_view gelezen(blok.data(), rest + n);
    const std::size_t heel = gelezen.rfind('\n') + 1;  // 0 without a line end
    if (heel > 0) naar.Schrijf(gelezen.substr(0, heel));
    rest = gelezen.size() - heel;
    std::memmove(blok.data(), blok.data() + heel, rest);
    if (rest == blok.size()) blok.resize(2 * blok.size());
  }
}

void Sluit(std::FILE*& f) {
  if (f != nullptr) std::fclose(f);
  f = nullptr;
}

}  // namespace

void SchrijfBronrij(std::string_view regel) { Schrijf(bronrijen_draad, lu_wnh, regel); }

void SchrijfRaairegel(std::string_view regel) { Schrijf(raai_draad, lu_rai, regel); }

Draadbuffers::Draadbuffers(int n) : buffers_(static_cast<std::size_t>(n)) {
  for (Buffer& b : buffers_) {
    b.bronrijen = std::tmpfile();
    b.raai = std::tmpfile();
    b.meld = std::tmpfile();
  }
}

Draadbuffers::~Draadbuffers() {
  for (Buffer& b : buffers_) {
    Sluit(b.bronrijen);
    Sluit(b.raai);
    Sluit(b.meld);
  }
}

void Draadbuffers::Koppel(int deel) {
  const Buffer& b = buffers_.at(static_cast<std::size_t>(deel));
  bronrijen_draad = b.bronrijen;
  raai_draad = b.raai;
  lu_scratch_draad = b.meld;
}

void Draadbuffers::Ontkoppel() {
  bronrijen_draad = nullptr;
  raai_draad = nullptr;
  lu_scratch_draad = nullptr;
}

void Draadbuffers::VoegSamen() {
  for (Buffer& b : buffers_) {
    Kopieer(b.bronrijen, lu_wnh);
    Kopieer(b.raai, lu_rai);
    if (b.meld != nullptr) voeg_meldregels_toe(b.meld);
  }
}
