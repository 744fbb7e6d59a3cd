/*
 * Draws the levels of one receiver and period as bar charts on a canvas of three-character cells,
 * one chart per height. Voorbereid fills in the scale, frame and band names once. For each height
 * the bars from Staaf then overwrite the even columns 2 to 20 of rows 1 to 30, which removes the
 * previous bars completely and leaves the frame intact.
 */
#include <string>

#include "industrial/engine/listing/gnwnp1.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kRijen = 33;    // rows 0..32
constexpr int kKolommen = 23;  // columns 0..22, 0..21 printed
constexpr int kStaafrijen = 30;
constexpr int kSchaalStap = 3;
constexpr const char* kPeriodeKaart[] = {"", "dagperiode   (1)", "avondperiode (2)", "nachtperiode (3)"};
constexpr const char* kBandnamen[] = {" 32", " 63", "125", "250", "500", " 1K", " 2K", " 4K", " 8K", "tot"};

using Doek = std::string[kRijen][kKolommen];

void Voorbereid(Doek& d) {
  for (auto& rij : d)
    for (auto& cel : rij) cel = "   ";
  // Row 0 is 100 dB and each row down is a third of 10 dB lower: row 3 is labelled 90, row 30 is
  // labelled 0.
  for (int n = 0; n <= kStaafrijen; ++n) {
    const bool schaal = n % kSchaalStap == 0;
    d[n][1] = schaal ? ".[ " : " [ ";
    d[n][21] = schaal ? " ]." : " ] ";
    if (schaal) d[n][0] = platform::FortranOpmaak("(I3)", {100 - 10 * (n / kSchaalStap)});
  }
  for (int k = 2; k <= 20; ++k) d[31][k] = "---";
  for (int k = 1; k <= 10; ++k) d[32][2 * k] = kBandnamen[k - 1];
}

void Regel(const std::string& tekst) { lu_uit.SchrijfRegel(" " + tekst); }

}  // namespace

// Starts from a full bar and blanks it from the top down to the first row that the level reaches;
// that row gets one to three stars for the part of it that is filled. For v = 65 rows 1 to 10 are
// blanked, and in row 11 over is about 1.67, which gives " **"; rows 12 to 30 stay full. A level
// of 100 or more fills the bar, 0 or less leaves it empty.
std::array<std::string, 31> Staaf(float v) {
  std::array<std::string, 31> cel;
  for (int n = 1; n <= kStaafrijen; ++n) cel[static_cast<std::size_t>(n)] = "***";
  for (int n = 1; n <= kStaafrijen; ++n) {
    const float m = static_cast<float>(n) * 3.3333333f;
    std::string& c = cel[static_cast<std::size_t>(n)];
    if (v > 100.0f - m) {
      const float over = v - 100.0f + m;
      c = over <= 1.1111111f ? " * " : over <= 2.2222222f ? " **" : "***";
      break;
    }
    c = "   ";
  }
  return cel;
}

void prhist(std::int32_t r, std::int32_t p, const Staafwaarden& values) {
  if (!var.isw[p]) return;
  Doek d;
  Voorbereid(d);
  const Waarnp& w = wnp[r];
  for (int h = 1; h <= 10; ++h) {
    // All ten heights are tested here, regardless of nhgt_act, and the negated comparison also
    // skips a height that is not a number.
    if (!(w.hgt[h] > 0.0f)) continue;
    hoofd();
    npreg = 0;
    nprec = 0;
    Regel("");
    for (int k = 1; k <= 10; ++k) {
      const std::array<std::string, 31> staaf = Staaf(values[h][k]);
      for (int n = 1; n <= kStaafrijen; ++n) d[n][2 * k] = staaf[static_cast<std::size_t>(n)];
    }
    lu_uit.SchrijfRegel("");
    for (const auto& rij : d) {
      std::string regel(7, ' ');
      for (int k = 0; k <= 21; ++k) regel += rij[k];
      lu_uit.SchrijfRegel(regel);
    }
    Regel("");
    Regel("Nummer waarneempunt  " + platform::FortranOpmaak("(I6)", {w.knp}) + std::string(16, ' ') + kPeriodeKaart[p]);
    Regel("Volgnummer           " + platform::FortranOpmaak("(I6)", {r}));
    Regel("Waarneemhoogte   " + platform::FortranOpmaak("(F8.2)", {w.hgt[h]}));
  }
}
