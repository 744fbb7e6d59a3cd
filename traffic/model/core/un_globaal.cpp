#include "traffic/model/core/un_globaal.h"

TStuurvariabelen Stuurvariabelen;

int AantalThreads = 1;
bool EenThread = true;
std::uint8_t Rekensoort = 0;
float MinReflectiehoek = 0;
int AantalBlokken = 0;

std::string Titelregel1;
std::string Titelregel2;
std::string Titelregel3;
std::string Versietekst;
std::string Bestandsuffix;

bool FoutGevonden = false;

platform::TekstSchrijver UitBestand;
platform::TekstSchrijver WnhBestand;
platform::TekstSchrijver FoutBestand;
platform::TekstSchrijver WnsBestand;
platform::TekstSchrijver RstBestand;

// Defined in this order so that VoortgangSlot is made first and, as static
// objects go in reverse, outlives the message lock.
std::shared_mutex VoortgangSlot;
std::shared_mutex FoutSchrijfSlot;
