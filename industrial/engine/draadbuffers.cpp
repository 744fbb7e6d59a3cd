#include "industrial/engine/draadbuffers.h"

#include <string>

#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/process_err.h"

std::mutex rekenslot;

namespace {

using namespace gkn_wri_mod;

thread_local std::FILE* bronrijen_draad = nullptr;
thread_local std::FILE* raai_draad = nullptr;

template <class Bestand>
void Schrijf(std::FILE* draad, Bestand& bestand, std::string_view regel) {
  if (draad != nullptr) {
    std::fwrite(regel.data(), 1, regel.size(), draad);
    std::fputc('\n', draad);
    return;
  }
  std::lock_guard<std::mutex> slot(rekenslot);
  if (bestand.IsOpen()) bestand.SchrijfRegel(regel);
}

// Every line of the scratch file to the result file.
void Kopieer(std::FILE* bron, platform::TekstSchrijver& naar) {
  if (bron == nullptr) return;
  std::rewind(bron);
  std::string regel;
  int c = 0;
  while (c != EOF) {
    regel.clear();
    while ((c = std::getc(bron)) != EOF && c != '\n') regel.push_back(static_cast<char>(c));
    if (c != EOF && naar.IsOpen()) naar.SchrijfRegel(regel);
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

void Draadbuffers::Koppel(int thread) {
  const Buffer& b = buffers_.at(static_cast<std::size_t>(thread));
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
