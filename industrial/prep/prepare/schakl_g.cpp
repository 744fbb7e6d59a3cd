#include "industrial/prep/prepare/schakl_g.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "industrial/model/geometry/gelyk.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"
#include "platform/getallen.h"
#include "platform/opmaak.h"

namespace {

using industrie::Tabel;

constexpr int kEersteMeldendeSoort = kSoortBebouwing;
// The branch warnings of the kinds from the built-up areas on.
constexpr int kTakMelding[] = {2025, 2026, 2027, 2028, 2029, 2030};

bool Zelfde(std::int32_t ka, std::int32_t kb) { return gelyk(ka, kb) != 0; }

// Equal node numbers of consecutive records of a positive group; the first
// pair of ends that matches links them.
void KoppelVolgende(Tabel<Kseg>& k, std::int32_t i) {
  const std::int32_t j = i + 1;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b)
      if (k[i].knp[a] == k[j].knp[b]) {
        k[i].nb[a] = j;
        k[j].nb[b] = i;
        return;
      }
}

// Points within 0.02 m lie in the same or a neighbouring cell of 4 cm.
class Cellen {
 public:
  explicit Cellen(const Tabel<Kseg>& k, std::int32_t n) {
    for (std::int32_t i = 1; i <= n; ++i)
      if (k[i].lakt && k[i].igrp <= 0)
        for (int e = 1; e <= 2; ++e) cellen_[Sleutel(Cel(k[i].knp[e]))].push_back(i);
  }
  // The records after i near one of its end points, ascending.
  std::vector<std::int32_t> Later(const Kseg& s, std::int32_t i) const {
    std::vector<std::int32_t> r;
    for (int e = 1; e <= 2; ++e) {
      const auto [cx, cy] = Cel(s.knp[e]);
      for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          const auto it = cellen_.find(Sleutel({cx + dx, cy + dy}));
          if (it == cellen_.end()) continue;
          for (std::int32_t j : it->second)
            if (j > i) r.push_back(j);
        }
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
  }

 private:
  struct Cel2 {
    std::int64_t x, y;
  };
  static std::int64_t VloerDeel(std::int64_t v) { return v >= 0 ? v / 4 : -((-v + 3) / 4); }
  static Cel2 Cel(std::int32_t knoop) {
    const industrie::Coordn& c = gkn_wri_mod::cord[knoop];
    return {VloerDeel(c.ix), VloerDeel(c.iy)};
  }
  static std::int64_t Sleutel(Cel2 c) { return c.x * 2000000003LL + c.y; }
  std::unordered_map<std::int64_t, std::vector<std::int32_t>> cellen_;
};

class Koppelaar {
 public:
  Koppelaar(Tabel<Kseg>& k, std::int32_t n, int soort) : k_(k), n_(n), soort_(soort), cellen_(k, n) {}

  void Koppel() {
    for (std::int32_t i = 1; i <= n_; ++i) {
      if (!k_[i].lakt) continue;
      if (k_[i].igrp > 0) {
        if (i < n_ && k_[i + 1].lakt && k_[i + 1].igrp == k_[i].igrp) KoppelVolgende(k_, i);
      } else {
        for (std::int32_t j : cellen_.Later(k_[i], i))
          if (k_[j].igrp == k_[i].igrp) KoppelPool(i, j);
      }
      k_[i].klaar = true;
    }
  }

 private:
  void KoppelPool(std::int32_t i, std::int32_t j) {
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= 2; ++b) {
        if (!Zelfde(k_[i].knp[a], k_[j].knp[b])) continue;
        std::int32_t& na = k_[i].nb[a];
        std::int32_t& nb = k_[j].nb[b];
        if (na == 0 && nb == 0) {
          na = j;
          nb = i;
          continue;
        }
        na = na != 0 ? -1 : j;
        nb = nb != 0 ? -1 : i;
        Tak(i);
      }
  }

  void Tak(std::int32_t i) {
    const std::int64_t groep = k_[i].igrp;
    if (soort_ >= kEersteMeldendeSoort && groep != vorigeTak_) {
      gkn_wri_mod::id_wnh =
          groep < 0 ? std::string(10, '*') : platform::FortranOpmaak("(I10.10)", {static_cast<std::int32_t>(groep)});
      process_err(6, kTakMelding[soort_ - kEersteMeldendeSoort], i);
    }
    vorigeTak_ = groep;
  }

  Tabel<Kseg>& k_;
  std::int32_t n_;
  int soort_;
  Cellen cellen_;
  std::int64_t vorigeTak_ = -1;
};

// Every record that takes part and has no chain opens the next one, which
// spreads over the links.
void Nummer(Tabel<Kseg>& k, std::int32_t n, std::int32_t& nketen) {
  for (std::int32_t i = 1; i <= n; ++i) k[i].klaar = false;
  std::vector<std::int32_t> open;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (!k[i].lakt || k[i].keten != 0) continue;
    k[i].keten = ++nketen;
    open.push_back(i);
    while (!open.empty()) {
      const std::int32_t r = open.back();
      open.pop_back();
      if (k[r].klaar) continue;
      k[r].klaar = true;
      for (int e = 1; e <= 2; ++e) {
        const std::int32_t m = k[r].nb[e];
        if (m <= 0) continue;
        k[m].keten = nketen;
        if (k[m].lakt && !k[m].klaar) open.push_back(m);
      }
    }
  }
}

// Replaces the link of `naar`'s end that points to r by `door`; returns that
// end, 0 when none does.
int Herlink(Kseg& naar, std::int32_t r, std::int32_t door) {
  for (int e = 1; e <= 2; ++e)
    if (naar.nb[e] == r) {
      naar.nb[e] = door;
      return e;
    }
  return 0;
}

// Cuts zero-length record r out of its chain; returns the neighbour whose
// end moved to the far node, 0 when r has no neighbour that links back to
// it.
std::int32_t SnijUit(Tabel<Kseg>& k, std::int32_t r, std::int32_t& nketen) {
  Kseg& s = k[r];
  const bool vanEind1 = s.nb[1] != 0;
  const std::int32_t eerste = vanEind1 ? s.nb[1] : s.nb[2];
  const std::int32_t tweede = vanEind1 ? s.nb[2] : 0;
  if (eerste <= 0) return 0;
  Kseg& f = k[eerste];
  int e = 0;
  for (int t = 1; t <= 2 && e == 0; ++t)
    if (f.nb[t] == r) e = t;
  if (e == 0) return 0;
  f.knp[e] = s.knp[1] == f.knp[e] ? s.knp[2] : s.knp[1];
  f.nb[e] = tweede;
  if (tweede > 0)
    while (Herlink(k[tweede], r, eerste) != 0) {
    }
  s.nb[1] = 0;
  s.nb[2] = 0;
  s.keten = ++nketen;
  return eerste;
}

bool NulLengte(const Kseg& s) { return s.lakt && Zelfde(s.knp[1], s.knp[2]); }

// Every zero-length record that takes part is switched off and, when it can
// be, cut out. After a cut the scan starts again from the first record; of
// the records before the cut only the neighbour whose node moved can have
// become zero-length, so the scan goes on there or after the cut.
void NulLengtes(Tabel<Kseg>& k, std::int32_t n, std::int32_t& nketen) {
  for (std::int32_t i = 1; i <= n;) {
    if (!NulLengte(k[i])) {
      ++i;
      continue;
    }
    k[i].lakt = false;
    const std::int32_t eerste = SnijUit(k, i, nketen);
    i = eerste > 0 && eerste < i && NulLengte(k[eerste]) ? eerste : i + 1;
  }
}

}  // namespace

void schakl_g(std::int32_t n, std::int32_t& nketen, Tabel<Kseg>& kseg, int soort) {
  nketen = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    kseg[i].keten = 0;
    kseg[i].klaar = false;
    kseg[i].nb = {};
  }
  if (n <= 0) return;
  Koppelaar(kseg, n, soort).Koppel();
  Nummer(kseg, n, nketen);
  NulLengtes(kseg, n, nketen);
}

std::int64_t Groepen::Groep(std::string_view kenmerk) {
  std::int32_t getal = 0;
  const bool tekst = !platform::LeesIw(kenmerk, getal);
  if (!tekst) {
    vorigeTekst_ = false;
    return getal;
  }
  if (!vorigeTekst_ || kenmerk != vorige_) ++teller_;
  vorige_ = kenmerk;
  vorigeTekst_ = true;
  // Above every 32-bit number, so no number shares a text's group.
  return std::int64_t{std::numeric_limits<std::uint32_t>::max()} + teller_;
}
