// The debug tables of the screens and of a diffractor correction, byte for
// byte, on sectors built by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/traffic/niveau_hulp.h"
#include "traffic/calc/terms/un_c_diffractorcorrectie.h"
#include "traffic/calc/terms/un_c_schermwerking.h"

namespace {

using niveautest::EindScherm;
using niveautest::Niveau;

const std::string Streep128(128, '-');
const std::string OmwegKolommen =
    "  bron;isvr;   hbb;   omweg;   htt;  ztop;    cp;    ct; omw_v_d; zt_vd; dwp_n_d; omw_n_d; zt_nd; cmbs   "
    "                       csdiff";
const std::string NulBanden =
    "  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  0.00;  "
    "0.00;";

// Receiver (0, 0) at 1.5 m, a 6 m screen 10 m out, the source at 0.75 m on
// the road 100 m out: the path difference of the omw table case, 1.14258;
// the screen is also the best on the source side, as no diffractor splits
// the path. Without it nothing is decisive.
TEST_F(Niveau, TabelOmwegen) {
  Ontvanger(0, 0, 1.5F);
  Scherm({{-100, 10}, {100, 10}}, 6, 0);
  Been(0, 10, 0, 0, EindScherm, 0);
  Been(0, 110, 1, 0);
  Bron(0, 100, 2, 100);
  GeenProfiel();
  Stuurvariabelen.UitvoerDebug = true;
  Schermwerking(*model, *seef, 1, 0.75F, 1);
  seef->gpaden.fpad[1]->KAF = false;
  Schermwerking(*model, *seef, 1, 0.75F, 1);
  const std::vector<std::string> verwacht = {
      "OMWEGEN:", Streep128, OmwegKolommen, Streep128,
      "     1;   1;  0.75;    1.14;  6.00;  6.00;  0.00;  0.00;    1.14;  6.00;   10.00; -999.00;  0.00;    0.00;" +
          NulBanden,
      "OMWEGEN:", Streep128, OmwegKolommen, Streep128,
      "     1;   1;  0.75; -999.00;  0.00;  0.00;  0.00;  0.00; -999.00;  0.00;    0.00; -999.00;  0.00;    0.00;" +
          NulBanden,
  };
  EXPECT_EQ(Listing(), verwacht);
}

// Receiver (0, 0) at 1.5 m; a diffractor of width 1 with 5 dB in every band
// along y = 44, the source at 0.75 m on the road 50 m out, no screen: Rnieuw
// = D = 50, Rwaar = 44, both raises 2 m (Rnieuw beyond 20 and 35 m); zt =
// min(0 + 0.65, 0.75 - 0.1) = 0.65; the path is square to the diffractor
// (hoek 0) 6 m from the source: X = 5 - 0.7·(6 - 1.7 - 0.5) = 2.34 in bands
// 2 to 6; no absorbing ground. The raised top lies 0.05 m above the straight
// line from source to receiver: the path difference, -0.0037 with the
// curved ray, prints as 0.00, and the Fresnel factor is 1.
TEST_F(Niveau, TabelDiffractoren) {
  DiffractorPad();
  Schermwerking(*model, *seef, 1, 0.75F, 1);
  Stuurvariabelen.UitvoerDebug = true;
  DiffractorCorrectie(*model, *seef, 1, 0.75F, 1);
  const std::vector<std::string> verwacht = {
      "DIFFRACTOREN:",
      std::string(139, '-'),
      "  bron;isvr;    zw;    zb;    zt;  Omw1;  Omw6;deltaH1;deltaH6; Rnieuw;   Rwaar; Zwnieuw; ZBnieuw;    Hoek; "
      "Rrlndfr; ABSvoor;   ABSna; Cdfr;",
      std::string(138, '-'),
      "     1;   1;  1.50;  0.75;  0.65;  0.00;  0.00;   2.00;   2.00;   50.00;   44.00;    1.50;    0.75;    0.00;"
      "    6.00;    0.00;    0.00;  0.00;  2.34;  2.34;  2.34;  2.34;  2.34;  0.00;  0.00;",
  };
  EXPECT_EQ(Listing(), verwacht);
}

}  // namespace
