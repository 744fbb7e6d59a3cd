#pragma once
// Reads one input file into a new model, with the settings the reader relies
// on set first.
#include <string>

#include "traffic/model/reader/un_c_importeerNieuwFormat.h"

class Tgkmodel;

class TinlezenModel {
 public:
  // Reads bestandnaam into model and shows each line the reader looks at
  // through lbl. Model errors are reported and set FoutGevonden; a file that
  // cannot be read raises an error.
  void Start(const std::string& bestandnaam, Tgkmodel& model, const TVoortgangMelder& lbl = {});

 private:
  Tgkmodel* fmodel = nullptr;

  static void ZetStandaarden();
};
