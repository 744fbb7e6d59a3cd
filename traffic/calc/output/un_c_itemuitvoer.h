#pragma once
// What one work item writes: its lines per result-file section and its
// messages. A worker collects them in its own entry while it computes the
// item and hands them to the merge (un_c_samenvoeging) when it is done.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/core/un_reeks.h"

// The sections an item writes lines into.
enum Tuitvoersoort { usWnp, usWeg, usRst, usWns };
constexpr int AantalUitvoersoorten = 4;

struct TItemuitvoer {
  long volgnummer = 0;  // place in the hand-out, from 0
  int fase = 0;         // 0 receivers, g the g-th grid
  // Per section the item's lines, each followed by CR LF as in the files.
  std::array<std::string, AantalUitvoersoorten> tekst;
  std::vector<TItemmelding> meldingen;

  void SchrijfRegel(Tuitvoersoort soort, std::string_view regel);
};

// Per worker 1 to 99 the item it computes; only that worker touches its
// entry while it runs.
extern TReeks<TItemuitvoer, 1, 99> Itemuitvoer;
