/*
 * Sizes and resets the tables of a Tseef: each Init method rebuilds one whole table through Maak,
 * dropping its earlier values, and the Leeg methods return the sums and the mbs items to empty.
 */
#include "traffic/calc/un_c_seef.h"

namespace {

constexpr float GeenNiveau = -999;

// A four-level table [0..n1][0..n2][0..n3][0..n4] filled with waarde.
template <class T>
void Maak(T& tabel, int n1, int n2, int n3, int n4, float waarde) {
  using std::size_t;
  // The bounds are inclusive: n1 = 3 gives four entries, 0 to 3.
  tabel.assign(static_cast<size_t>(n1) + 1,
               typename T::value_type(static_cast<size_t>(n2) + 1,
                                      typename T::value_type::value_type(
                                          static_cast<size_t>(n3) + 1,
                                          std::vector<float>(static_cast<size_t>(n4) + 1, waarde))));
}

}  // namespace

void Tseef::InitLijnNiv(int nRijlijnen, int nPerioden, int nWmHoogten, int nToeslagen) {
  Maak(lijn_niv, nRijlijnen, nPerioden, nWmHoogten, nToeslagen, 0);
}

void Tseef::InitWegToniv(int nWegen, int nPerioden, int nWmHoogten, int nToeslagen) {
  Maak(weg_toniv, nWegen, nPerioden, nWmHoogten, nToeslagen, 0);
}

// Here the height comes before the period, and entries start at -999, so one never filled differs
// from a level of 0.
void Tseef::InitSectN(int nSectoren, int nWmHoogten, int nPerioden, int nToeslagen) {
  Maak(sectn, nSectoren, nWmHoogten, nPerioden, nToeslagen, GeenNiveau);
}

void Tseef::LeegToniv() { Toniv = TToniv{}; }

void Tseef::LeegMBS_g() {
  for (Tschermen_mbs& m : mbs) m.Leeg();
}
