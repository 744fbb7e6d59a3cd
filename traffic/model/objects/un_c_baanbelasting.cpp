/*
 * Adds up one period's trains over both speeds, braking and not.
 */
#include "traffic/model/objects/un_c_baanbelasting.h"

float Tbaanbelasting::Beltot(int pr) const {
  float som = 0;
  for (const auto& snelheid : BEL[pr]) {
    for (float aantal : snelheid) som += aantal;
  }
  return som;
}
