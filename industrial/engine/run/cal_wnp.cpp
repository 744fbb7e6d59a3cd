#include "industrial/engine/run/cal_wnp.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "industrial/engine/run/draadbuffers.h"
#include "industrial/engine/run/filarg.h"
#include "industrial/engine/listing/gnwnp1.h"
#include "industrial/engine/run/gnwpnt.h"
#include "industrial/engine/run/uitvoer_sluiten.h"
#include "industrial/engine/run/wr_rai_fil.h"
#include "industrial/engine/run/wr_wnhfil.h"
#include "industrial/model/run/datum.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/run/m_timings.h"
#include "industrial/model/messages/programma_stop.h"
#include "industrial/model/run/onderbreking.h"
#include "industrial/model/run/rasterbestand.h"
#include "industrial/model/messages/vrije_regel.h"
#include "industrial/prep/checks/chk_rst.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;
using indus_mod::wpi;

constexpr int kSlotRaster = 4;
constexpr std::int32_t kRaaipunt = 2;
constexpr std::int32_t kRasterpunt = 5;
constexpr std::size_t kBreedteTitel = 72;
constexpr std::size_t kBreedteMulticore = 62;

double starttijd = 0.0;

double Verstreken() {
  double nu = 0.0;
  m_timings::wall_time(nu);
  return nu - starttijd;
}

// The thread count of the following regions, with its console line.
int AantalThreads() {
  if (!swits.lmulticore) {
    VrijeRegel(stdout, "  Singlecore berekening");
    return 1;
  }
  const int n = rekendraden();
  std::string regel = platform::FortranOpmaak("(a,i4,a,i4,a)", {"  Multicore berekening:", n, " processen (",
                                                                 omp_get_max_threads(), " toegestaan)"});
  regel.resize(kBreedteMulticore, ' ');
  VrijeRegel(stdout, regel);
  return n;
}

// A progress step as its line shows it.
struct Stap {
  bool raster = false;
  int procent = 0;
  std::int64_t gedaan = 0;
  std::int64_t totaal = 0;
  int thread = 0;
  std::optional<std::int32_t> uren;
  std::int32_t minuten = 0;
};

// Under the critical section: which steps show, and the last step of the
// region whose line was held back, shown when the region ends.
Voortgangsfilter voortgangsfilter;
std::optional<Stap> wachtend;

// A line that goes out goes out at once: a console that another program
// reads through a pipe shows the run's progress as it comes.
void Toon(const Stap& s) {
  const std::string regel = voortgangsregel(s.raster, s.procent, s.gedaan, s.totaal, s.thread, s.uren, s.minuten);
  std::fwrite(regel.data(), 1, regel.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The progress step of an item of `eenheden` work units, on the thread that
// computes it.
void Voortgang(bool raster, std::int64_t eenheden) {
  std::lock_guard<std::mutex> slot(rekenslot);
  const std::int64_t p = np_act;
  np_act += eenheden;
  const double verstreken = Verstreken();
  Stap s{raster, voortgangsprocent(p, ntp_act), np_act, ntp_act, omp_get_thread_num(), std::nullopt, 0};
  if (np_act > 1) {
    const double e = verstreken / static_cast<double>(np_act - 1) * static_cast<double>(ntp_act - np_act + 1);
    s.uren = static_cast<std::int32_t>(e / 3600.0);
    s.minuten = static_cast<std::int32_t>((e - 3600.0 * *s.uren) / 60.0);
  }
  if (!voortgangsfilter.Toon(p, np_act, ntp_act, verstreken)) {
    wachtend = s;
    return;
  }
  wachtend.reset();
  Toon(s);
}

// After a region: the line of its last step, when it was held back.
void ToonWachtend() {
  std::lock_guard<std::mutex> slot(rekenslot);
  if (wachtend) Toon(*wachtend);
  wachtend.reset();
}

// Runs item(k) for k = 1..N on n threads, part by part (werkdelen),
// handed out in ascending order as threads come free, and appends the lines
// each part wrote in part order, which is item order. A thread takes its
// parts in ascending order, so what it remembers between items (a message
// given once per thread) runs forward as in a single-threaded run. With a
// `grens`, the lines of a part that begins after the item it holds when the
// part's turn comes are dropped.
template <class Item>
void Regio(int n, std::int64_t N, Item item, const std::atomic<std::int64_t>* grens = nullptr) {
  const std::vector<Werkblok> delen = werkdelen(N, n);
  const auto aantal = static_cast<int>(delen.size());
  Draadbuffers::Behouden behouden;
  if (grens != nullptr)
    behouden = [&delen, grens](int d) { return delen[static_cast<std::size_t>(d)].van <= grens->load(); };
  Draadbuffers buffers(aantal, behouden);
#pragma omp parallel for num_threads(n) schedule(monotonic : dynamic, 1)
  for (int d = 0; d < aantal; ++d) {
    buffers.Koppel(d);
    const Werkblok& b = delen[static_cast<std::size_t>(d)];
    for (std::int64_t k = b.van; k <= b.tot; ++k)
      if (!item(k)) break;
    buffers.Klaar(d);
  }
  buffers.VoegSamen();
  ToonWachtend();
}

bool Detail(const Waarnp& w) {
  if (var.isw[7]) return true;
  for (int d = 1; d <= 3; ++d)
    if (w.knp == var.iwnp_det[d]) return true;
  return false;
}

// The first receiver, in receiver order, at which an error stopped the
// receiver loop of this variant (kGeenFout while none did). As in a
// single-threaded run, every receiver before it is computed and none after
// it: a worker that reached a later receiver before it knew has its results
// dropped after the region, so that the files do not depend on the thread
// count or the timing.
constexpr std::int64_t kGeenFout = std::numeric_limits<std::int64_t>::max();
std::atomic<std::int64_t> eerste_fout{kGeenFout};

void ZetEersteFout(std::int64_t r) {
  std::int64_t huidig = eerste_fout.load();
  while (r < huidig && !eerste_fout.compare_exchange_weak(huidig, r)) {
  }
}

// One receiver of a region; false once an error at an earlier receiver or
// a stop signal stops the thread.
bool Waarneempunt(std::int64_t k) {
  if (k > eerste_fout.load() || stop_gevraagd()) return false;
  const auto r = static_cast<std::int32_t>(k);
  if (!lwnp[r]) return true;
  isw8 = Detail(wnp[r]);
  Voortgang(false, wnp[r].nhgt_act);
  lfout_punt = false;
  gnwpnt(r);
  maak_waarneempuntrijen(r);
  if (!swits.lmulticore) {
    std::lock_guard<std::mutex> slot(rekenslot);
    gnwnp1(3);
  }
  if (var.lrai && wnp[r].isoort == kRaaipunt) wr_rai_fil(3);
  if (lfout_punt) ZetEersteFout(k);
  return true;
}

// No value in variant v of receiver r: what a receiver skipped after an
// error shows, never old memory.
void ZonderWaarden(std::int32_t r, int v) {
  Waarnp& w = wnp[r];
  for (int s = 1; s <= WnpNiveaus::kSets; ++s)
    for (int b = 1; b <= WnpNiveaus::kWaarden; ++b)
      for (int h = 1; h <= w.nhgt_act; ++h)
        for (int p = 1; p <= 3; ++p) w.niv(s, b, v, h, p) = kGeenWaarde;
}

void ZonderWaarden() {
  for (std::int32_t r = 1; r <= ntalw; ++r)
    if (lwnp[r])
      for (int v = 1; v <= var.nvar; ++v) ZonderWaarden(r, v);
}

// The receivers of this variant past the first error, whatever a worker
// computed of them.
void VergeetNaFout() {
  for (std::int64_t r = eerste_fout.load() + 1; r <= ntalw; ++r) {
    if (!lwnp[r]) continue;
    ZonderWaarden(static_cast<std::int32_t>(r), isvr);
    vergeet_waarneempuntrijen(static_cast<std::int32_t>(r));
  }
}

// The receivers of a variant; after an error in an earlier variant none.
void Waarneempunten(int n) {
  eerste_fout = swits.lfout ? 0 : kGeenFout;
  Regio(n, ntalw, Waarneempunt, &eerste_fout);
  if (eerste_fout.load() != kGeenFout) VergeetNaFout();
}

void Kop(const char* tekst) {
  esc = false;
  datum();
  VrijeRegel(stdout, "");
  VrijeRegel(stdout, tekst + itim.str());
}

// ---- grids ----

struct Rastertabellen {
  std::vector<std::int32_t> vlag;
  std::vector<Rasterwaarden> waarden;
};

void RasterRegel(const std::string& regel) {
  if (industrie::rasterbestand.IsOpen()) return industrie::rasterbestand.SchrijfRegel(regel);
  lu_rst.SchrijfRegel(regel);
}

bool OpenRasterbestand() {
  // A failure to empty the file is reported when it is closed.
  if (industrie::rasterbestand.IsOpen()) {
    industrie::rasterbestand.Herschrijf();
    return true;
  }
  if (lu_rst.Open(SlotNaam(kSlotRaster), platform::SchrijfModus::Herschrijven, true)) return true;
  UitvoerNietGeopend("bestand kan niet worden geopend", SlotNaam(kSlotRaster));
  return false;
}


Rastertabellen MaakTabellen(std::int64_t N) {
  try {
    Rastertabellen t;
    t.vlag.assign(static_cast<std::size_t>(N), -1);
    t.waarden.assign(static_cast<std::size_t>(N), Rasterwaarden{});
    return t;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  RasterRegel("ERROR allocating output arrays");
  programma_stop();
}

void Rasterkop(const Rasters& g) {
  RasterRegel(platform::FortranOpmaak("(A,A,2I10,A,2I10,2F10.2,2I10)",
                                      {"@RASTER   ", g.kenmerk.sv(), g.nx + 1, g.ny + 1, " schermvariant", isvr, g.knp,
                                       g.dx, g.dy, g.istart, g.istop}));
}

void Rasterrecords(const Rastertabellen& t) {
  static const platform::FortranFormaat formaat("(2F10.2,5F8.2,A)");
  std::lock_guard<std::mutex> slot(rekenslot);
  for (std::size_t k = 0; k < t.vlag.size(); ++k) {
    if (t.vlag[k] != 0) continue;
    const Rasterwaarden& w = t.waarden[k];
    RasterRegel(formaat({w.x, w.y, w.dag, w.avond, w.nacht, w.mv, w.z, ""}));
  }
}

void Raster(std::int32_t ig, int n) {
  const Rasters& g = raster[ig];
  const std::int64_t N = RasterPunten(g);
  Rastertabellen t = MaakTabellen(N);
  const double x0 = knoop_x(g.knp);
  const double y0 = knoop_y(g.knp);
  Rasterkop(g);
  // The grid loop goes on past an error at a point, not past a stop.
  Regio(n, N, [&](std::int64_t k) {
    if (stop_gevraagd()) return false;
    const auto i = static_cast<std::int32_t>((k - 1) % (g.nx + 1) + 1);
    const auto j = static_cast<std::int32_t>((k - i) / (g.nx + 1) + 1);
    isw8 = false;
    wpi = indus_mod::Wp_bron{};
    wpi.nr = 1;
    wpi.itype = kRasterpunt;
    wpi.x = x0 + static_cast<double>(static_cast<float>(i - 1) * g.dx);
    wpi.y = y0 + static_cast<double>(static_cast<float>(j - 1) * g.dy);
    if (!point_active(ig, i, j)) return true;
    Voortgang(true, 1);
    gnrast(ig, k, t.vlag, t.waarden);
    return true;
  });
  if (!stop_gevraagd()) Rasterrecords(t);
}

}  // namespace

int rekendraden() {
  if (!swits.lmulticore) return 1;
  return std::max(1, std::min(omp_get_max_threads(), var.nthr));
}

void zet_starttijd() { m_timings::wall_time(starttijd); }

void cal_wnp() {
  Kop("Berekenen geluidniveaus waarneempunten: ");
  const int n = AantalThreads();
  if (var.lrai) wr_rai_fil(1);
  if (var.isw[12]) kies_bronnen();
  ZonderWaarden();
  for (isvr = 1; isvr <= var.nvar; ++isvr) {
    if (var.isw[12]) wr_wnhfil(2);
    if (var.nvar > 1) VrijeRegel(stdout, "  Schermvariant " + platform::FortranOpmaak("(1X,I11,A,1X,I11)", {isvr, " van ", var.nvar}));
    if (var.lrai) wr_rai_fil(2);
    bereid_waarneempuntrijen_voor();
    Waarneempunten(n);
    if (var.isw[10] && !swits.lmulticore) gnwnp1(4);
    std::lock_guard<std::mutex> slot(rekenslot);
    wr_wnhfil(4);
    wr_wnhfil(5);
    if (stop_gevraagd()) return;
  }
}

bool cal_rst() {
  Kop("Berekenen geluidniveaus rasterpunten: ");
  const int n = AantalThreads();
  if (!OpenRasterbestand()) return false;
  RasterRegel(platform::FortranOpmaak("(A,I20)", {itext[1].sv().substr(0, kBreedteTitel), var.ichksum}));
  isw8 = false;
  for (isvr = 1; isvr <= var.nvar; ++isvr)
    for (std::int32_t ig = 1; ig <= ntalrs; ++ig)
      if (lras[ig] && !stop_gevraagd()) Raster(ig, n);
  return true;
}
