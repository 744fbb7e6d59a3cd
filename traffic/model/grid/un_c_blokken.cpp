#include "traffic/model/grid/un_c_blokken.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

// A point this far outside the grid still falls in its edge cell.
constexpr double randmarge = 0.011;
// About one cell per 100 m square, within these bounds.
constexpr double celmaat = 100;
constexpr double minblokken = 2000;
constexpr double maxblokken = 200000;
// Share of the cells made that the grid uses.
constexpr double gebruiksdeel = 0.9;

// Kinds filed segment by segment, in filing order; driving lines only in a
// run that has sources.
constexpr std::array<Tobjectsoort, 6> segmentsoorten = {o_BEB, o_WYK, o_BDL, o_AGB, o_DFR, o_RLN};

// Nearest integer, halves to the even one, kept as a double: a frame
// stretched by a stray coordinate has counts no integer type holds.
double N(double v) { return std::nearbyint(v); }

// Index along one axis: 1..n, 0 outside the range with the margin.
int AsIndex(double v, double vmin, double vmax, int n) {
  if (!(v >= vmin - randmarge && v <= vmax + randmarge)) return 0;
  // At extreme coordinates the product can overflow to infinity: the point
  // then lies in the last cell.
  const double deel = n * (v - vmin) / (vmax - vmin);
  return static_cast<int>(std::min(static_cast<double>(n), std::trunc(deel) + 1));
}

// The cells (i1, j1) and (i2, j2) of two points.
struct Celbereik {
  int i1 = 0;
  int j1 = 0;
  int i2 = 0;
  int j2 = 0;
};

Celbereik CellenVan(const Tblokken& blokken, double x1, double y1, double x2, double y2) {
  Celbereik c;
  blokken.isinblok(x1, y1, c.i1, c.j1);
  blokken.isinblok(x2, y2, c.i2, c.j2);
  return c;
}

// The cells of one row (or column) from the line's entry index k0 to its exit
// index k1, in walking order; 0 stands for a place outside the grid. A line
// at most as steep as a cell's diagonal moves one cell per row at most, but
// one that runs through a cell corner can have its entry rounded into the
// cell before: the cell in between is then listed too, so that no crossed
// cell is lost.
template <class Nummer>
void VoegCellenToe(int k0, int k1, Nummer nummer, TmijnArray<int>& cobjlijst) {
  if (k0 == 0 || k1 == 0) {
    if (k0 > 0) cobjlijst.Nieuw(nummer(k0));
    if (k1 > 0) cobjlijst.Nieuw(nummer(k1));
    return;
  }
  const int stap = k1 >= k0 ? 1 : -1;
  for (int k = k0; k != k1 + stap; k += stap) cobjlijst.Nieuw(nummer(k));
}

}  // namespace

Tblokken::Tblokken(Tgkmodel* gkmodel) : fmodel(gkmodel) {}

void Tblokken::BepaalAfmetingen(double dx, double dy, int& aantal, int& nx, int& ny) {
  const double n = std::max(std::fabs(N(dx / celmaat)), std::fabs(N(dy / celmaat)));
  aantal = static_cast<int>(std::clamp(n * n, minblokken, maxblokken));
  const double c = N(gebruiksdeel * aantal);
  // A frame far longer one way than the other would round one count to 0;
  // every frame has at least one row and one column. Nor has it more columns
  // or rows than cells made: a frame stretched by a stray coordinate would
  // otherwise ask for millions of cells, or more than an int can count.
  // A frame without extent, every object on one spot at coordinates too
  // large for the frame's margin to widen, has no shape: it counts as square.
  const double verhouding = dx == 0 && dy == 0 ? 1.0 : dy / dx;
  nx = static_cast<int>(std::clamp(N(std::sqrt(c / verhouding)), 1.0, static_cast<double>(aantal)));
  ny = static_cast<int>(std::clamp(N(c / nx), 1.0, static_cast<double>(aantal)));
}

void Tblokken::setblok() {
  const Tkader& kader = *fmodel->Kader;
  fxmin = kader.crd(0).x;
  fymin = kader.crd(0).y;
  fxmax = kader.crd(2).x;
  fymax = kader.crd(2).y;
  // Coordinates whose spread no double holds leave no grid to build; the
  // preparation reports the model instead of filing into undefined cells.
  if (!std::isfinite(fxmax - fxmin) || !std::isfinite(fymax - fymin)) {
    throw std::runtime_error("coordinaten buiten bereik: het modelkader is te groot");
  }
  BepaalAfmetingen(fxmax - fxmin, fymax - fymin, AantalBlokken, fnx, fny);
  fnr = fnx * fny;
  fdx = (fxmax - fxmin) / fnx;
  fdy = (fymax - fymin) / fny;

  // The entries are counted per cell first, then placed, each cell's in
  // filing order.
  for (Tsoortinhoud& s : finhoud) {
    s.begin.assign(static_cast<std::size_t>(fnr) + 1, 0);
    s.inhoud.clear();
  }
  VoorElkeArchivering([this](Tobjectsoort soort, int ij, const Tblokinhoud&) {
    ++finhoud[static_cast<std::size_t>(soort)].begin[static_cast<std::size_t>(ij)];
  });
  std::array<std::vector<std::size_t>, AantalObjectsoorten> plek;
  for (std::size_t k = 0; k < finhoud.size(); ++k) {
    std::vector<std::size_t>& begin = finhoud[k].begin;
    for (std::size_t ij = 1; ij < begin.size(); ++ij) begin[ij] += begin[ij - 1];
    finhoud[k].inhoud.resize(begin.back());
    plek[k] = begin;
  }
  VoorElkeArchivering([this, &plek](Tobjectsoort soort, int ij, const Tblokinhoud& inhoud) {
    const auto k = static_cast<std::size_t>(soort);
    finhoud[k].inhoud[plek[k][static_cast<std::size_t>(ij - 1)]++] = inhoud;
  });
}

void Tblokken::VoorElkeArchivering(const Tarchivering& archiveer) const {
  GebouwenInBlokken(archiveer);
  for (Tobjectsoort soort : segmentsoorten) {
    if (soort == o_RLN && Rekensoort == 3) continue;
    ObjectenInBlokken(archiveer, fmodel->Lijst(soort), soort);
  }
}

int Tblokken::kolom(double x) const { return AsIndex(x, fxmin, fxmax, fnx); }

int Tblokken::rij(double y) const { return AsIndex(y, fymin, fymax, fny); }

void Tblokken::isinblok(double x, double y, int& i, int& j) const {
  i = kolom(x);
  j = rij(y);
  if (i == 0 || j == 0) {
    i = 0;
    j = 0;
  }
}

void Tblokken::linblok(double x, double y, int ij, bool& lfnd) const {
  double xpl = 0;
  double ypl = 0;
  celhoek(ij, xpl, ypl);
  lfnd = xpl <= x && x < xpl + fdx && ypl <= y && y < ypl + fdy;
}

void Tblokken::GeenCel(int ij) {
  throw std::out_of_range("cel " + std::to_string(ij) + " ligt buiten het blokkenrooster");
}

void Tblokken::celhoek(int ij, double& xpl, double& ypl) const {
  int i = 0;
  int j = 0;
  ij2paar(ij, i, j);
  xpl = kolomrand(i);
  ypl = rijrand(j);
}

void Tblokken::ij2paar(int ij, int& i, int& j) const {
  i = (ij - 1) % fnx + 1;
  j = (ij - 1) / fnx + 1;
}

void Tblokken::blokafstand(int ij1, int ij2, int& bafst) const {
  int i1 = 0;
  int j1 = 0;
  int i2 = 0;
  int j2 = 0;
  ij2paar(ij1, i1, j1);
  ij2paar(ij2, i2, j2);
  bafst = std::abs(i1 - i2) + std::abs(j1 - j2);
}

// The walked row comes from the loop and only the column from the line's x:
// the row's lower edge classified through its coordinate would fall in the
// row below about half the time at large coordinates.
void Tblokken::RijenAf(int jmin, int jmax, const Tgklijnvg& lbis,
                       TmijnArray<int>& cobjlijst) const {
  for (int j = std::max(jmin, 1); j <= std::min(jmax, fny); ++j) {
    const double y0 = rijrand(j);
    const double y1 = y0 + fdy;
    const int i0 = kolom((-lbis.b * y0 - lbis.c) / lbis.a);
    const int i1 = kolom((-lbis.b * y1 - lbis.c) / lbis.a);
    VoegCellenToe(i0, i1, [&](int i) { return nummer(i, j); }, cobjlijst);
  }
}

void Tblokken::KolommenAf(int imin, int imax, const Tgklijnvg& lbis,
                          TmijnArray<int>& cobjlijst) const {
  for (int i = std::max(imin, 1); i <= std::min(imax, fnx); ++i) {
    const double x0 = kolomrand(i);
    const double x1 = x0 + fdx;
    const int j0 = rij((-lbis.a * x0 - lbis.c) / lbis.b);
    const int j1 = rij((-lbis.a * x1 - lbis.c) / lbis.b);
    VoegCellenToe(j0, j1, [&](int j) { return nummer(i, j); }, cobjlijst);
  }
}

void Tblokken::blokken_op_lijn(double xbe, double ybe, double xei, double yei,
                               const Tgklijnvg& lbis, TmijnArray<int>& cobjlijst) const {
  cobjlijst.leeglijst();
  const Celbereik c = CellenVan(*this, xbe, ybe, xei, yei);
  if (c.i1 == c.i2 && c.j1 == c.j2) {
    // Two points outside the grid give no cell at all.
    if (c.i1 > 0) cobjlijst.Nieuw(nummer(c.i1, c.j1));
    return;
  }
  if (std::fabs(lbis.b * fdy / fdx) <= std::fabs(lbis.a)) {
    RijenAf(std::min(c.j1, c.j2), std::max(c.j1, c.j2), lbis, cobjlijst);
  } else {
    KolommenAf(std::min(c.i1, c.i2), std::max(c.i1, c.i2), lbis, cobjlijst);
  }
}

Tblokken::Tzoekbox Tblokken::Zoekbox(double xbep, double ybep) const {
  const double L = Stuurvariabelen.MaxHalflijnlengte;
  return {std::max(fxmin, xbep - L), std::max(fymin, ybep - L), std::min(fxmax, xbep + L),
          std::min(fymax, ybep + L)};
}

void Tblokken::blokken_op_halflijn(const Tgklijnvg& lbis, int ikdl, double xbep, double ybep,
                                   TmijnArray<int>& cobjlijst) const {
  Tzoekbox box = Zoekbox(xbep, ybep);
  // The point itself closes the box on the side away from the half-line.
  switch (ikdl) {
    case 0: box.xe = xbep; break;
    case 1: box.ys = ybep; break;
    case 2: box.xs = xbep; break;
    case 3: box.ye = ybep; break;
    default: break;
  }
  blokken_op_lijn(box.xs, box.ys, box.xe, box.ye, lbis, cobjlijst);
}

void Tblokken::blokken_op_lijn_begrensd(const Tgklijnvg& lbis, double xbep, double ybep,
                                        TmijnArray<int>& cobjlijst) const {
  const Tzoekbox box = Zoekbox(xbep, ybep);
  blokken_op_lijn(box.xs, box.ys, box.xe, box.ye, lbis, cobjlijst);
}

void Tblokken::sorteer_blokken(double xbe, double ybe, int& ij0, int& ij1, int& ij2,
                               TmijnArray<int>& cobjlijst) const {
  ij1 = -1;
  ij2 = -1;
  int i = 0;
  int j = 0;
  isinblok(xbe, ybe, i, j);
  ij0 = nummer(i, j);
  const int n = cobjlijst.aantal();
  int voorin = 0;
  for (int k = 0; k < n; ++k) {
    int bafst = 0;
    blokafstand(cobjlijst[k], ij0, bafst);
    if (bafst <= 1) cobjlijst.Exchange(voorin++, k);
  }
  for (int k = 1; k <= 2 && k < n; ++k) {
    if (cobjlijst[k] == ij0) cobjlijst.Exchange(0, k);
  }
  if (n > 1) ij1 = cobjlijst[1];
  if (n > 2) ij2 = cobjlijst[2];
}

void Tblokken::maak_obj_in_blokken_loc(Tobjectsoort objsoort, const TmijnArray<int>& cobjlijst,
                                       TmijnArray<Tcool>& coollijst) const {
  coollijst.leeglijst();
  // Most cells hold nothing of the kind: the walk reads only the kind's
  // offsets, with the bounds held apart from the list it fills.
  const Tsoortinhoud& s = finhoud[static_cast<std::size_t>(objsoort)];
  if (s.inhoud.empty()) return;  // a kind the model lacks
  const std::size_t* begin = s.begin.data();
  const Tblokinhoud* inhoud = s.inhoud.data();
  const auto cellen = static_cast<std::size_t>(fnr);
  for (int k = 0; k < cobjlijst.aantal(); ++k) {
    const int ij = cobjlijst[k];
    const auto c = static_cast<std::size_t>(ij - 1);
    if (c >= cellen) GeenCel(ij);
    for (std::size_t e = begin[c]; e < begin[c + 1]; ++e) {
      Tcool cool;
      cool.maak(inhoud[e].objnr, inhoud[e].crdnr, ij);
      coollijst.Nieuw(cool);
    }
  }
}

void Tblokken::Archiveer(const Tarchivering& archiveer, Tobjectsoort soort, const Tblokinhoud& inhoud,
                         double xmin, double xmax, double ymin, double ymax) const {
  const Celbereik c = CellenVan(*this, xmin, ymin, xmax, ymax);
  // The frame encloses every object; a corner outside it must not index a
  // cell that does not exist.
  for (int j = std::max(c.j1, 1); j <= c.j2; ++j) {
    for (int i = std::max(c.i1, 1); i <= c.i2; ++i) archiveer(soort, nummer(i, j), inhoud);
  }
}

void Tblokken::GebouwenInBlokken(const Tarchivering& archiveer) const {
  // The dummy buildings of the workers at the end of the list are left out.
  const int echte = fmodel->AantalEchteGebouwen();
  for (int k = 0; k < echte; ++k) {
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    fmodel->Gebouwen[k]->bbox(xmin, xmax, ymin, ymax);
    Tblokinhoud inhoud;
    inhoud.maak(k, 1);
    Archiveer(archiveer, o_GEB, inhoud, xmin, xmax, ymin, ymax);
  }
}

void Tblokken::ObjectenInBlokken(const Tarchivering& archiveer, const TgkBasisLijst& lijst,
                                 Tobjectsoort soort) const {
  for (int k = 0; k < lijst.Count(); ++k) {
    const TGKbasis& obj = *lijst.Basis(k);
    for (int q = 0; q + 1 < obj.AantalPunten(); ++q) {
      double xmin = 0;
      double xmax = 0;
      double ymin = 0;
      double ymax = 0;
      obj.bbox_2kp(q, xmin, xmax, ymin, ymax);
      Tblokinhoud inhoud;
      inhoud.maak(k, q);
      Archiveer(archiveer, soort, inhoud, xmin, xmax, ymin, ymax);
    }
  }
}
