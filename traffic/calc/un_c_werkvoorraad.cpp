/*
 * Defines the run's one work cursor, all zero until filled.
 */
#include "traffic/calc/un_c_werkvoorraad.h"

TWerkvoorraad Werkvoorraad;
