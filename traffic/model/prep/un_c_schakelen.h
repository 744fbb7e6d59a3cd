#pragma once
// Chains of buildings: buildings that touch or overlap one another form a
// chain, and every building of a chain gets the chain's number in keten.
#include <vector>

class Tgkmodel;
class Tgebouw;

class Tschakelen {
 public:
  Tschakelen() = delete;

  // Numbers the chains of the real buildings (the dummy buildings at the end
  // of Gebouwen left out) from 1; a building that touches none keeps 0.
  static void Schakel_geb(Tgkmodel& model);

 private:
  using Tenkel = std::vector<bool>;
  using Tdubbel = std::vector<Tenkel>;

  static bool HoekInOfBij(const Tgebouw& i, const Tgebouw& j);
  static bool ZijdenSnijden(const Tgebouw& i, const Tgebouw& j);
  static void NummerKetens(Tgkmodel& model, const Tdubbel& raakt);
};
