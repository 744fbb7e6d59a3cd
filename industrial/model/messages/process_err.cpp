#include "industrial/model/messages/process_err.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "industrial/model/messages/regelbuffer.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kOnbekend = 9999;

// Guards the report counts, the page counter, the type flags and the message
// scratch file. Never held while waiting for anything else.
std::mutex meldSlot;

thread_local long meldingenDraad = 0;

// The filled entry of the number, nullptr when the table lacks it.
Err_messages* Zoek(int nr) {
  for (int i = 1; i <= kAantalMeldingen; ++i) {
    if (err_mesg[i].nummer == nr && !err_mesg[i].tekst.IsBlanko()) return &err_mesg[i];
  }
  return nullptr;
}

std::string I6(int v) { return platform::FortranOpmaak("(I6)", {v}); }

std::string Waarde(const std::optional<int>& v) { return v ? I6(*v) : std::string(6, ' '); }

void Vul(std::string& regel) { regel.resize(std::max(regel.size(), kMeldregelLengte), ' '); }

// The listing and console line: number, text and the labelled values.
std::string Meldregel(const Err_messages& m, const std::optional<int>& i1, const std::optional<int>& i2) {
  std::string r = I6(m.nummer) + "   " + std::string(m.tekst.Bijgesneden());
  if (!m.kop1.IsBlanko()) {
    r += ",  " + std::string(m.kop1.Bijgesneden()) + " " + Waarde(i1);
    if (!m.kop2.IsBlanko()) r += ",  " + std::string(m.kop2.Bijgesneden()) + " " + Waarde(i2);
  }
  Vul(r);
  return r;
}

// The comma-separated line of the message section of the ".WNH" file.
std::string Sectieregel(int type, const Err_messages& m, const std::optional<int>& i1) {
  const std::string velden[] = {std::to_string(type), I6(m.nummer), std::string(m.tekst.str()), std::string(m.kop1.str()),
                                m.kop1.IsBlanko() ? std::string(6, ' ') : Waarde(i1), std::string(id_wnh.str())};
  std::string r;
  for (const std::string& veld : velden) {
    r.append(r.empty() ? "\"" : "\",\"");
    r.append(veld);
  }
  r.push_back('"');
  Vul(r);
  return r;
}

std::string Typeregel(int type) {
  switch (type) {
    case 5:
      return " Programma stop:";
    case 3:
    case 6:
      return " Waarschuwing type " + platform::FortranOpmaak("(I4)", {type});
    default:
      return " Foutmelding type " + platform::FortranOpmaak("(I4)", {type});
  }
}

void NaarListingEnConsole(std::string_view regel) {
  lu_uit.SchrijfRegel(regel);
  std::fwrite(regel.data(), 1, regel.size(), stdout);
  std::fputc('\n', stdout);
}

bool MetRecord(int nr) { return nr == 1001 || nr == 1002 || nr == 1003 || nr == 2003; }

bool Eenmalig(int nr) { return nr == 6006 || nr == 6007; }

bool ZetFoutvlag(int type) { return type == 1 || type == 2 || type == 5; }

void SchrijfListing(int type, int nr, const std::string& regel) {
  NieuwePaginaAlsVol();
  NaarListingEnConsole(Typeregel(type));
  NaarListingEnConsole(regel);
  if (MetRecord(nr)) {
    NaarListingEnConsole(" " + record.str());
    NaarListingEnConsole("");
  }
}

// The line goes to the shared scratch file unless an earlier line of the
// same once-only message did.
void NaarScratch(const std::string& regel, int nr) {
  if (lu_scratch == nullptr) return;
  Err_messages* m = Zoek(nr);
  if (m != nullptr) {
    if (Eenmalig(nr) && m->lsectie) return;
    m->lsectie = true;
  }
  std::fwrite(regel.data(), 1, regel.size(), lu_scratch);
  std::fputc('\n', lu_scratch);
  swits.lmeld = true;
}

// A thread's own scratch file takes every report: which report of a
// once-only message comes first is decided when the files are joined.
void SchrijfSectieregel(const std::string& regel, int nr) {
  if (lu_scratch_draad == nullptr) return NaarScratch(regel, nr);
  lu_scratch_draad->Schrijf(regel, "\n");
}

// The message number of a scratch-file line: the second quoted field.
int Nummer(const std::string& regel) {
  constexpr std::size_t kVan = 5, kBreedte = 6;
  if (regel.size() < kVan + kBreedte) return 0;
  return std::atoi(regel.substr(kVan, kBreedte).c_str());
}

}  // namespace

long meldingen_op_draad() { return meldingenDraad; }

void process_err(int itype, int nr, std::optional<int> i1, std::optional<int> i2) {
  ++meldingenDraad;
  int type = std::clamp(itype, 1, 6);
  Err_messages* m = Zoek(nr);
  if (m == nullptr) {
    type = 2;
    m = Zoek(kOnbekend);
    if (m == nullptr) return;
  }
  {
    std::lock_guard<std::mutex> slot(meldSlot);
    ++m->aantal;
    const bool herhaling = Eenmalig(m->nummer) && m->aantal > 1;
    const std::string regel = Meldregel(*m, i1, i2);
    if (!herhaling && !swits.lmulticore) SchrijfListing(type, m->nummer, regel);
    if (ZetFoutvlag(type)) {
      swits.lfout = true;
      lfout_punt = true;
    }
    npreg += 3;
    if (m->nummer == 5001 || m->nummer == 5002) id_wnh = bl_wnh;
    SchrijfSectieregel(Sectieregel(type, *m, i1), m->nummer);
    id_wnh = bl_wnh;
    lerr[type] = true;
    lerr[8] = true;
  }
}

void voeg_meldregels_toe(const Regelbuffer& bron) {
  std::lock_guard<std::mutex> slot(meldSlot);
  bron.Lees([](std::string_view stuk) {
    while (!stuk.empty()) {
      const std::size_t eind = std::min(stuk.find('\n'), stuk.size());
      const std::string regel(stuk.substr(0, eind));
      if (!regel.empty()) NaarScratch(regel, Nummer(regel));
      stuk.remove_prefix(std::min(eind + 1, stuk.size()));
    }
  });
}
