#pragma once
// Shared enumerations and the process-wide state of a traffic run: the run
// settings, the calculation kind, the title lines, the error flag, the output
// files and the two reader-writer locks. Everything here is written before
// the workers start and only read while they run, apart from what the locks
// guard.
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

#include "platform/tekstbestand.h"
#include "traffic/model/core/un_oktaaf.h"
#include "traffic/model/core/un_reeks.h"
#include "traffic/model/core/un_tabel4.h"

// Kinds of model objects; the ordinal indexes Tgkmodel::verzameling and names
// the block of a message.
enum Tobjectsoort : int {
  o_BEB,  // built-up area
  o_GEB,  // building
  o_WYK,  // residential area
  o_RLN,  // driving line or track
  o_AGB,  // ground absorption area
  o_SCH,  // screen
  o_BDL,  // ground line
  o_WNP,  // receiver
  o_RST,  // grid
  o_OPT,  // acceleration surcharge point
  o_DFR   // diffractor
};
constexpr int AantalObjectsoorten = 11;

// Severity of a message.
enum Tfoutcode : int {
  ft_ongebruikt,
  ft_format,
  ft_invoer,
  ft_waarschuwing,
  ft_overgeslagen,
  ft_fataal,
  ft_hint
};

// Roughness code of a track.
enum Trrcode : int { rr_geen, rr_lt200, rr_gt200, rr_gemeten };

// One sector of a facade side.
struct Tsectorhoekstap {
  double hoek = 0;  // direction of the half-line, degrees anticlockwise from +x
  double stap = 0;  // width, degrees
  int rlnid = -1;   // driving line of a mini sector, -1 for a regular one
  int c_num = 0;    // segment of that driving line
};

// The sector table of one facade side; stap may be longer than ianst.
struct Tsectorhoeken {
  int ianst = 0;
  std::vector<Tsectorhoekstap> stap;
};

// Four-level tables of levels or energies, sized per work item:
// [sector][height][period][variant], [driving line][period][height][variant]
// and [road][period][height][variant].
using Tsectn = TTabel4;
using Tlijn_niv = TTabel4;
using Tweg_toniv = TTabel4;

// The run settings; the STUURVARIABELEN block of the input fills them.
struct TStuurvariabelen {
  int NRRFL = 0;                        // number of reflections
  int AantalVarianten = 0;              // screen variants computed
  float Sectorhoek = 0;                 // sector angle step, degrees
  float Bodemfactor = 0;                // ground factor outside absorption areas
  float MaxReflectieafstand = 0;        // longest leg that still reflects, m
  float MaxHalflijnlengte = 0;          // length of the half-lines, m
  float MaxBronafstand = 0;             // largest source distance, m
  TReeks<bool, 1, 3> Perioden{};        // day, evening, night
  bool UitvoerEmissie = false;          // emission tables in the listing
  bool UitvoerSectoren = false;         // sector contribution file
  bool UitvoerDetails = false;          // per-source detail tables
  bool UitvoerSpectra = false;          // octave spectra in the receiver lines
  bool UitvoerDebug = false;            // debug tables of sound paths
  bool WnpGevelHint = false;            // far-from-facade receivers only a hint
};

extern TStuurvariabelen Stuurvariabelen;

extern int AantalThreads;        // workers, dummy buildings, per-worker files
extern bool EenThread;           // AantalThreads = 1
extern std::uint8_t Rekensoort;  // 1 road, 2 rail, 3 other; 0 before reading
constexpr std::uint8_t Wegverkeer = 1;
constexpr std::uint8_t Railverkeer = 2;
extern float MinReflectiehoek;   // smallest angle of a counted reflection, degrees
extern int AantalBlokken;        // cells of the block grid

extern std::string Titelregel1;
extern std::string Titelregel2;
extern std::string Titelregel3;
extern std::string Versietekst;     // banner and version, first line of ".wnh"
extern std::string Bestandsuffix;   // "x" or empty, appended to the result extensions

extern bool FoutGevonden;  // a model error was reported

// Output files of a run; the window opens and closes them.
extern platform::TekstSchrijver UitBestand;   // listing ".uit"
extern platform::TekstSchrijver WnhBestand;   // receiver results ".wnh"
extern platform::TekstSchrijver FoutBestand;  // messages ".wnh_fout"
extern platform::TekstSchrijver WnsBestand;   // sector contributions ".wns"
extern platform::TekstSchrijver RstBestand;   // grid results ".rst"

// The work cursor's lock; created before FoutSchrijfSlot and never held
// together with it.
extern std::shared_mutex VoortgangSlot;
// Guards the message file and the once-only warning flags of the workers.
extern std::shared_mutex FoutSchrijfSlot;
