/*
 * Initialises a new point's NRRFL from the global Stuurvariabelen at construction time.
 */
#include "traffic/model/un_c_waarneempunt.h"

#include "traffic/model/un_globaal.h"

Twaarneempunt::Twaarneempunt() : NRRFL(Stuurvariabelen.NRRFL) {}
