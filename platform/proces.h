#pragma once
// Process and file-system services of the host.
#include <string>

namespace platform {

int AantalProcessoren();
// The calling thread's name as tools show it (cut to what the host keeps),
// and a priority below normal; both best effort, a refusal is no error.
void NoemDraad(const std::string& naam);
void VerlaagDraadprioriteit();
void WachtSeconden(int seconden);
// True when the file is gone afterwards (also when it never existed).
bool VerwijderBestand(const std::string& naam);
bool BestandBestaat(const std::string& naam);
// True when both names lead to one existing file (same device and inode).
bool ZelfdeBestand(const std::string& a, const std::string& b);

struct DatumTijd {
  int jaar, maand, dag, uur, minuut, seconde, milliseconde;
};
DatumTijd NuLokaal();

}  // namespace platform
