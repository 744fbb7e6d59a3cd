/*
 * Gives a new receiver the run's reflection count as its starting value.
 */
#include "traffic/model/objects/un_c_waarneempunt.h"

#include "traffic/model/core/un_globaal.h"

Twaarneempunt::Twaarneempunt() : NRRFL(Stuurvariabelen.NRRFL) {}
