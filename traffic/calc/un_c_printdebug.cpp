/*
 * Writes the ground profile of a sector to UitBestand as semicolon-separated tables. One routine
 * lists the profile in stored order with the start index of each leg, the other lists the entries
 * of one source through its index list. Both begin a table with the same head.
 */
#include "traffic/calc/un_c_printdebug.h"

#include <string>

#include "platform/opmaak.h"
#include "traffic/model/un_globaal.h"

namespace {

const std::string Streep128(128, '-');

// A table's head: its title, the column line between dashed lines.
void Kop(std::string_view titel, std::string_view kolommen) {
  UitBestand.SchrijfRegel(titel);
  UitBestand.SchrijfRegel(Streep128);
  UitBestand.SchrijfRegel(kolommen);
  UitBestand.SchrijfRegel(Streep128);
}

}  // namespace

void Tprintdebug::DEBUG_DSTN(int NRP, const TBodemprofiel& dstn, const TmijnArray<int>& K1, int indi) {
  Kop("DSTN:", "      wp; nsp;   i;    dwnp;  hsnp;   nrbdl;tiep;abs_bp;knp1;knp2;    Xsnp;    Ysnp;");
  for (int i = 0; i < dstn.aantal(); ++i) {
    // The row shows NRP and indi unchanged on every line; only i and the entry's own fields vary.
    const Tafst_hz& p = *dstn[i];
    UitBestand.SchrijfRegel(platform::Formatteer(
        "%8D;%4D;%4D;%8.2F;%6.2F;%8D;%4D;%6.2F;%4S;%4S;%8.2F;%8.2F;",
        {NRP, indi, i, p.afst, p.hgt, p.nr_bd, p.tiepe, p.abs, BoolTekst(p.ldt[0]), BoolTekst(p.ldt[1]),
         p.Xsnp, p.Ysnp}));
  }
  Kop("DSTN_K1:", "           i;          K1;");
  // Leg i owns the entries from K1[i] up to, but not including, K1[i + 1]; index 0 is no leg and
  // is left out.
  for (int i = 1; i < K1.aantal(); ++i) {
    UitBestand.SchrijfRegel(platform::Formatteer("%12D;%12D", {i, K1[i]}));
  }
}

void Tprintdebug::DEBUG_DSTN_SORT_PER_BRON(int ibr, const TBodemprofiel& dstn, int indi,
                                          const TmijnArray<int>& nr_dst) {
  Kop("DSTN_GESORTEERD:", "   brn;           i;      nr_dst;    afst;     abs;   nr_bd;   tiepe;");
  // Here indi is the last index, not a count: indi = 2 writes three rows. Each goes through
  // nr_dst, so the profile itself is not reordered.
  for (int i = 0; i <= indi; ++i) {
    const Tafst_hz& p = *dstn[nr_dst[i]];
    UitBestand.SchrijfRegel(platform::Formatteer("%6D;%12D;%12D;%8.2F;%8.2F;%8D;%8D;",
                                                 {ibr, i, nr_dst[i], p.afst, p.abs, p.nr_bd, p.tiepe}));
  }
}
