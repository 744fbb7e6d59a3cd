#pragma once
// A list of geometric objects seen through their common base class, so that
// code that serves every object kind (block grid, messages, preparation) can
// walk Tgkmodel::verzameling by Tobjectsoort.
class TGKbasis;

class TgkBasisLijst {
 public:
  virtual ~TgkBasisLijst() = default;
  virtual int Count() const = 0;
  virtual TGKbasis* Basis(int index) const = 0;
};
