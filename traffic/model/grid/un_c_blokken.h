#pragma once
// The spatial index of a run: a regular grid of cells over the model frame in
// which every segment of the line and area objects is filed under each cell
// of its bounding box, per object kind. Built once by setblok; after that the
// queries only read it and may run on all workers at once, each with its own
// cell and candidate lists.
//
// Cell (i, j), column i = 1..fnx west to east and row j = 1..fny south to
// north, has the number (j - 1) * fnx + i. The entries of every cell lie in
// one flat array per object kind, cell after cell, so that a walk along a
// line reads them without visiting an object per cell.
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "traffic/model/grid/un_c_blok.h"
#include "traffic/model/grid/un_c_cool.h"
#include "traffic/model/geometry/un_c_gklijnvg.h"
#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_globaal.h"

class Tgkmodel;
class TgkBasisLijst;

class Tblokken {
 public:
  int fnx = 0;        // columns
  int fny = 0;        // rows
  double fdx = 0;     // cell width, m
  double fdy = 0;     // cell height, m
  int fnr = 0;        // cells in use, fnx * fny
  Tgkmodel* fmodel;   // not owned
  double fxmin = 0;   // the grid's extent: the model frame
  double fxmax = 0;
  double fymin = 0;
  double fymax = 0;

  explicit Tblokken(Tgkmodel* gkmodel);
  Tblokken(const Tblokken&) = delete;
  Tblokken& operator=(const Tblokken&) = delete;

  // Builds the grid over the model frame and files the objects.
  void setblok();

  // Cell count and shape for an extent of dx by dy metres: the cells to make
  // (AantalBlokken), the columns and the rows.
  static void BepaalAfmetingen(double dx, double dy, int& aantal, int& nx, int& ny);

  // The cell of a point; (0, 0) when it lies more than 0.011 m outside.
  void isinblok(double x, double y, int& i, int& j) const;
  // The point lies in cell ij, lower and left edges in, upper and right out.
  void linblok(double x, double y, int ij, bool& lfnd) const;
  // The lower-left corner of cell ij.
  void celhoek(int ij, double& xpl, double& ypl) const;
  // The segments of kind soort filed under cell ij, in filing order.
  std::span<const Tblokinhoud> Inhoud(Tobjectsoort soort, int ij) const {
    const auto c = static_cast<std::size_t>(ij - 1);
    if (c >= static_cast<std::size_t>(fnr)) GeenCel(ij);
    const Tsoortinhoud& s = finhoud[static_cast<std::size_t>(soort)];
    return {s.inhoud.data() + s.begin[c], s.inhoud.data() + s.begin[c + 1]};
  }
  void ij2paar(int ij, int& i, int& j) const;
  // Zero-based index of cell (i, j): its number less one.
  int getIJ(int i, int j) const { return i + (j - 1) * fnx - 1; }
  // Cells apart, counted along the axes.
  void blokafstand(int ij1, int ij2, int& bafst) const;

  // The cells crossed by the line lbis between the cells of the two points,
  // one or two per row (steep lines) or per column (flat lines), in walking
  // order; three where rounding at a cell corner would otherwise skip one.
  // Two points outside the grid give no cell.
  void blokken_op_lijn(double xbe, double ybe, double xei, double yei, const Tgklijnvg& lbis,
                       TmijnArray<int>& cobjlijst) const;
  // The same along a half-line from the point: ikdl 0 west, 1 north, 2 east,
  // 3 south, within MaxHalflijnlengte and the grid.
  void blokken_op_halflijn(const Tgklijnvg& lbis, int ikdl, double xbep, double ybep,
                           TmijnArray<int>& cobjlijst) const;
  // The same within MaxHalflijnlengte of the point in both directions.
  void blokken_op_lijn_begrensd(const Tgklijnvg& lbis, double xbep, double ybep,
                                TmijnArray<int>& cobjlijst) const;
  // Puts the point's own cell first, then the other cells next to it, then
  // the rest; ij0 is the point's cell, ij1 and ij2 the second and third
  // entries (-1 when the list is shorter).
  void sorteer_blokken(double xbe, double ybe, int& ij0, int& ij1, int& ij2,
                       TmijnArray<int>& cobjlijst) const;
  // Every segment of kind objsoort filed under the listed cells, once per
  // cell, in cell order.
  void maak_obj_in_blokken_loc(Tobjectsoort objsoort, const TmijnArray<int>& cobjlijst,
                               TmijnArray<Tcool>& coollijst) const;

 private:
  // The entries of one kind: those of cell ij are inhoud[begin[ij - 1]] up
  // to inhoud[begin[ij]].
  struct Tsoortinhoud {
    std::vector<std::size_t> begin;
    std::vector<Tblokinhoud> inhoud;
  };
  std::array<Tsoortinhoud, AantalObjectsoorten> finhoud;
  // Throws for a cell number outside 1..fnr.
  [[noreturn]] static void GeenCel(int ij);
  // Receives an entry of a kind for cell ij.
  using Tarchivering = std::function<void(Tobjectsoort, int, const Tblokinhoud&)>;

  // Column (row) of a coordinate, 0 when it lies outside the grid.
  int kolom(double x) const;
  int rij(double y) const;
  int nummer(int i, int j) const { return (j - 1) * fnx + i; }
  // The left edge of column i and the lower edge of row j, as the cells
  // keep them in xpl and ypl.
  double kolomrand(int i) const { return fxmin + (i - 1) * fdx; }
  double rijrand(int j) const { return fymin + (j - 1) * fdy; }
  // A box by its lower-left (start) and upper-right (end) corner.
  struct Tzoekbox {
    double xs;
    double ys;
    double xe;
    double ye;
  };
  // The box of half-width MaxHalflijnlengte around the point, within the grid.
  Tzoekbox Zoekbox(double xbep, double ybep) const;
  void RijenAf(int jmin, int jmax, const Tgklijnvg& lbis, TmijnArray<int>& cobjlijst) const;
  void KolommenAf(int imin, int imax, const Tgklijnvg& lbis, TmijnArray<int>& cobjlijst) const;
  // Hands the entry to archiveer for every cell from the cell of (xmin,
  // ymin) to that of (xmax, ymax).
  void Archiveer(const Tarchivering& archiveer, Tobjectsoort soort, const Tblokinhoud& inhoud, double xmin,
                 double xmax, double ymin, double ymax) const;
  // Every entry of every kind for every cell it is filed under, in filing
  // order.
  void VoorElkeArchivering(const Tarchivering& archiveer) const;
  void GebouwenInBlokken(const Tarchivering& archiveer) const;
  void ObjectenInBlokken(const Tarchivering& archiveer, const TgkBasisLijst& lijst, Tobjectsoort soort) const;
};
