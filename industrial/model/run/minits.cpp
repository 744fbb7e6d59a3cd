#include "industrial/model/run/minits.h"

void minits(double sec, int& ih, int& im, int& is) {
  // The whole hours and minutes are taken back off in single precision.
  ih = static_cast<int>(sec * 0.0002777777777777778);
  const float uren = static_cast<float>(ih) * 3600.0f;
  im = static_cast<int>((sec - uren) * 0.016666666666666666);
  const float minuten = static_cast<float>(60 * ih + im) * 60.0f;
  is = static_cast<int>(sec - minuten);
}
