/*
 * Writes intermediate results of the sound calculation as text tables to the shared UitBestand:
 * path legs, ground profile points, diffractor corrections and detours. A call writes its title
 * and column line, then rows of fixed-width values closed or parted by semicolons. The column line
 * and the format string are separate literals, so a new value needs a place in the heading, the
 * format and the value list alike. The arguments are only read, and tables follow each other in
 * the file in the order of the calls.
 */
#include "traffic/calc/paths/un_c_printdebug.h"

#include <string>

#include "platform/opmaak.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_globaal.h"

namespace {

// Kop draws its lines with this one whatever the length of the column line; the wider table of
// path legs takes the next.
const std::string Streep128(128, '-');
const std::string Streep159(159, '-');

// A table's head: its title, the column line between dashed lines.
void Kop(std::string_view titel, std::string_view kolommen) {
  UitBestand.SchrijfRegel(titel);
  UitBestand.SchrijfRegel(Streep128);
  UitBestand.SchrijfRegel(kolommen);
  UitBestand.SchrijfRegel(Streep128);
}

}  // namespace

void Tprintdebug::debug_Geluidpaden(const TmijnObjectlist<Tgeluidpad>& fpad, int sectornummer, double wpx,
                                    double wpy) {
  // Without legs nothing is written, not even the coordinates; the overload without coordinates
  // has no such test and then writes a heading with no rows.
  if (fpad.aantal() == 0) return;
  UitBestand.SchrijfRegel("WPCOORDINATEN:");
  UitBestand.SchrijfRegel(platform::Formatteer("%14.2F; %14.2F", {wpx, wpy}));
  debug_Geluidpaden(fpad, sectornummer);
}

void Tprintdebug::debug_Geluidpaden(const TmijnObjectlist<Tgeluidpad>& fpad, int sectornummer) {
  UitBestand.SchrijfRegel("SECTOR:");
  UitBestand.SchrijfRegel(platform::Formatteer("%D", {sectornummer}));
  UitBestand.SchrijfRegel("GELUIDPADEN:");
  UitBestand.SchrijfRegel(Streep159);
  UitBestand.SchrijfRegel(
      "    ns;             x;             y;     d;     z;     h;    zvt;   tako;  nvs;   nsg;   ngv;  nrfs;   nrf;"
      "  eind;   dif;  krfl;   kaf;  cmbs;   cl_r;   cl_a;");
  UitBestand.SchrijfRegel(Streep159);
  // The list's count leaves out item 0, the receiver, so the last leg has index aantal() itself: a
  // count of 3 gives rows 1, 2 and 3.
  for (int i = 1; i <= fpad.aantal(); ++i) {
    const Tgeluidpad& p = *fpad[i];
    UitBestand.SchrijfRegel(platform::Formatteer(
        "%6D;%14.2F;%14.2F;%6.2F;%6.2F;%6.2F;%6.2F;%6D;%6D;%6D;%6D;%6D;%6D;%6D;%6D;%6S;%6S;%6D;%6D;%6D",
        {i, p.X, p.Y, p.D, p.Z, p.H, p.ZVT, p.TAKO, p.NVS, p.NSG, p.NGV, p.NRFS, p.NRF, p.EIND, p.LVG.dif,
         BoolTekst(p.KRFL), BoolTekst(p.KAF), p.p_cmbs, p.cluster_r, p.cluster_a}));
  }
}

void Tprintdebug::DEBUG_DSTN(int NRP, const TBodemprofiel& dstn, const TmijnArray<int>& K1, int indi) {
  Kop("DSTN:", "      wp; nsp;   i;    dwnp;  hsnp;   nrbdl;tiep;abs_bp;knp1;knp2;    Xsnp;    Ysnp;");
  // The number of rows follows from the profile; indi is only printed, in the nsp column, the same
  // on each row.
  for (int i = 0; i < dstn.aantal(); ++i) {
    const Tafst_hz& p = *dstn[i];
    UitBestand.SchrijfRegel(platform::Formatteer(
        "%8D;%4D;%4D;%8.2F;%6.2F;%8D;%4D;%6.2F;%4S;%4S;%8.2F;%8.2F;",
        {NRP, indi, i, p.afst, p.hgt, p.nr_bd, p.tiepe, p.abs, BoolTekst(p.ldt[0]), BoolTekst(p.ldt[1]),
         p.Xsnp, p.Ysnp}));
  }
  Kop("DSTN_K1:", "           i;          K1;");
  // Here the count includes element 0, which is skipped, so the bound is exclusive: a count of 4
  // prints K1[1] to K1[3].
  for (int i = 1; i < K1.aantal(); ++i) {
    UitBestand.SchrijfRegel(platform::Formatteer("%12D;%12D", {i, K1[i]}));
  }
}

void Tprintdebug::DEBUG_DSTN_SORT_PER_BRON(int ibr, const TBodemprofiel& dstn, int indi,
                                          const TmijnArray<int>& nr_dst) {
  Kop("DSTN_GESORTEERD:", "   brn;           i;      nr_dst;    afst;     abs;   nr_bd;   tiepe;");
  // indi is the last position, not a count, so nr_dst must hold at least indi + 1 entries. Each is
  // an index into dstn: with nr_dst[0] = 4 the first row shows dstn[4], while the profile itself
  // stays in its own order.
  for (int i = 0; i <= indi; ++i) {
    const Tafst_hz& p = *dstn[nr_dst[i]];
    UitBestand.SchrijfRegel(platform::Formatteer("%6D;%12D;%12D;%8.2F;%8.2F;%8D;%8D;",
                                                 {ibr, i, nr_dst[i], p.afst, p.abs, p.nr_bd, p.tiepe}));
  }
}

void Tprintdebug::Debug_DiffractorCorrectie(float zw, float zb, float zt, int ibr, int isvr, const Tseef& seef,
                                            const Toktaaf& omwa, const Toktaaf& deltaha, float Rnieuw, float Rwaar,
                                            float ZWnieuw, float ZBnieuw, float hoek, float Rrlndfr, float Bvoor,
                                            float Bna) {
  UitBestand.SchrijfRegel("DIFFRACTOREN:");
  UitBestand.SchrijfRegel(std::string(139, '-'));
  UitBestand.SchrijfRegel(
      "  bron;isvr;    zw;    zb;    zt;  Omw1;  Omw6;deltaH1;deltaH6; Rnieuw;   Rwaar; Zwnieuw; ZBnieuw;    Hoek; "
      "Rrlndfr; ABSvoor;   ABSna; Cdfr;");
  UitBestand.SchrijfRegel(std::string(138, '-'));
  // The single Cdfr heading covers eight values, one for each band, whereas omwa and deltaha are
  // shown for bands 1 and 6 only.
  const Toktaaf& C = seef.ovd.CDFR;
  UitBestand.SchrijfRegel(platform::Formatteer(
      "%6D;%4D;%6.2F;%6.2F;%6.2F;%6.2F;%6.2F;%7.2F;%7.2F;%8.2F;%8.2F;%8.2F;%8.2F;%8.2F;%8.2F;%8.2F;%8.2F;"
      "%6.2F;%6.2F;%6.2F;%6.2F;%6.2F;%6.2F;%6.2F;%6.2F;",
      {ibr, isvr, zw, zb, zt, omwa[1], omwa[6], deltaha[1], deltaha[6], Rnieuw, Rwaar, ZWnieuw, ZBnieuw, hoek,
       Rrlndfr, Bvoor, Bna, C[1], C[2], C[3], C[4], C[5], C[6], C[7], C[8]}));
}

void Tprintdebug::Debug_Omwegen(float hbb, int ibr, int isvr, const Tbron_wp& brw) {
  Kop("OMWEGEN:",
      "  bron;isvr;   hbb;   omweg;   htt;  ztop;    cp;    ct; omw_v_d; zt_vd; dwp_n_d; omw_n_d; zt_nd; cmbs       "
      "                   csdiff");
  // The row is gathered in one string because the band values are added in a loop; writing them
  // separately would spread them over several lines.
  std::string regel = platform::Formatteer(
      "%6D;%4D;%6.2F;%8.2F;%6.2F;%6.2F;%6.2F;%6.2F;%8.2F;%6.2F;%8.2F;%8.2F;%6.2F;%8.2F;",
      {ibr, isvr, hbb, brw.omw, brw.htt, brw.ztop, brw.cp, brw.ct, brw.omw_dfr[1], brw.ztop_dfr[1], brw.dwnp_dfr[1],
       brw.omw_dfr[2], brw.ztop_dfr[2], brw.dwnp_dfr[2]});
  // Pointers spare a copy of both spectra; cmbs comes first in full, then Csdiff, adding 2 *
  // AantalBanden fields.
  for (const Toktaaf* t : {&brw.cmbs, &brw.Csdiff}) {
    for (int b = 1; b <= AantalBanden; ++b) regel += platform::Formatteer("%6.2F;", {(*t)[b]});
  }
  UitBestand.SchrijfRegel(regel);
}
