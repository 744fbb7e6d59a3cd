#pragma once
// Owning list of one kind of geometric object that also answers as a
// TgkBasisLijst.
#include "traffic/model/objects/un_c_gkbasislijst.h"
#include "traffic/model/core/un_c_objectlijst.h"

template <class T>
class TgkLijst : public TObjectLijst<T>, public TgkBasisLijst {
 public:
  int Count() const override { return TObjectLijst<T>::Count(); }
  TGKbasis* Basis(int index) const override { return (*this)[index]; }
};
