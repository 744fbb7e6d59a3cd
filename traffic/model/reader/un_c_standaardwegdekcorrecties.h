#pragma once
// The road-surface corrections built into the program for types 1 to 17: per
// vehicle category the correction per octave band and the speed coefficient.
// Type 1 is the reference surface, category 4 is 0 for every type and
// categories 2 and 3 share their values. Values not yet in the table are
// known as such; a model that drives on them must give them in its
// WEGDEKCORRECTIES block.
class Tgkmodel;

class TstandaardWegdekcorrecties {
 public:
  static constexpr int HoogsteType = 17;

  // Empties every entry of the model's Wdc and the speed ranges of the
  // input's own types, then loads the built-in values (doetmee stays false).
  static void VulStandaardWegdekcorrecties(Tgkmodel& model);

  // The table holds the values of the type (1 to 17) for the model's
  // vehicle category (1 to 4); false outside those ranges.
  static bool HeeftIngebouwdeWaarden(int type, int categorie);
};
