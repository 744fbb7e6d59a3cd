#include "industrial/model/messages/regelbuffer.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr std::size_t kLeesblok = std::size_t{1} << 16;
// Room for the limit and the line that passes it.
constexpr std::size_t kBufferruimte = Regelbuffer::kOpslagGrens + kLeesblok;
// The store keeps at most this many buffers: more than the parts that are
// written or wait for their turn at one time.
constexpr std::size_t kVoorraadMax = 64;

struct Voorraad {
  std::mutex slot;
  std::vector<std::string> buffers;
};

// Never destroyed: the system takes back the memory of an ending run at
// once, where freeing the buffers one by one held up the end of a run on
// many processors by milliseconds.
Voorraad& voorraad() {
  static Voorraad* v = new Voorraad;
  return *v;
}

}  // namespace

Regelbuffer::~Regelbuffer() { Leeg(); }

void Regelbuffer::NeemGeheugen() {
  Voorraad& v = voorraad();
  {
    std::lock_guard<std::mutex> slot(v.slot);
    if (!v.buffers.empty()) {
      tekst_.swap(v.buffers.back());
      v.buffers.pop_back();
      return;
    }
  }
  tekst_.reserve(kBufferruimte);
}

void Regelbuffer::Schrijf(std::string_view regel, std::string_view einde) {
  if (tekst_.capacity() < kBufferruimte) NeemGeheugen();
  tekst_ += regel;
  tekst_ += einde;
  if (tekst_.size() >= kOpslagGrens && !schijfKapot_) NaarSchijf();
}

// Moves the lines in memory to the end of the scratch file. After a failed
// write the lines stay in memory from then on; what the file holds beyond
// its last whole write is never read.
void Regelbuffer::NaarSchijf() {
  if (schijf_ == nullptr) schijf_ = std::tmpfile();
  const bool geschreven = schijf_ != nullptr && std::fseek(schijf_, static_cast<long>(opSchijf_), SEEK_SET) == 0 &&
                          std::fwrite(tekst_.data(), 1, tekst_.size(), schijf_) == tekst_.size() &&
                          std::fflush(schijf_) == 0;
  if (!geschreven) {
    schijfKapot_ = true;
    return;
  }
  opSchijf_ += tekst_.size();
  tekst_.clear();
}

void Regelbuffer::Lees(const std::function<void(std::string_view)>& stuk) const {
  if (opSchijf_ > 0 && std::fseek(schijf_, 0, SEEK_SET) == 0) {
    std::vector<char> blok(kLeesblok);
    std::size_t over = opSchijf_;
    std::size_t rest = 0;
    std::size_t n = 0;
    while (over > 0 && (n = std::fread(blok.data() + rest, 1, std::min(blok.size() - rest, over), schijf_)) > 0) {
      over -= n;
      const std::string_view gelezen(blok.data(), rest + n);
      const std::size_t heel = gelezen.rfind('\n') + 1;  // 0 without a line end
      if (heel > 0) stuk(gelezen.substr(0, heel));
      rest = gelezen.size() - heel;
      std::memmove(blok.data(), blok.data() + heel, rest);
      if (rest == blok.size()) blok.resize(2 * blok.size());
    }
  }
  if (!tekst_.empty()) stuk(tekst_);
}

void Regelbuffer::Leeg() {
  if (schijf_ != nullptr) std::fclose(schijf_);
  schijf_ = nullptr;
  std::string vrij;
  vrij.swap(tekst_);
  vrij.clear();
  if (vrij.capacity() >= kBufferruimte && vrij.capacity() <= 2 * kBufferruimte) {
    Voorraad& v = voorraad();
    std::lock_guard<std::mutex> slot(v.slot);
    if (v.buffers.size() < kVoorraadMax) v.buffers.push_back(std::move(vrij));
  }
  opSchijf_ = 0;
  schijfKapot_ = false;
}
