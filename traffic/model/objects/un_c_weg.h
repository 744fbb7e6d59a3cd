#pragma once
// A road: the road number that driving lines share.
class Tweg {
 public:
  int ID = 0;

  explicit Tweg(int mijnID) : ID(mijnID) {}
};
