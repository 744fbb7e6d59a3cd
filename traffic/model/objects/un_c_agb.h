#pragma once
// A ground absorption area listed for one vertex of a driving line.
class Tagb {
 public:
  int AbsorptieNr = 0;   // index in Tgkmodel::Absorptie
  int RijlijnCrdNr = 0;  // vertex of the driving line
};
