#pragma once
// An index outside the bounds of a fixed array or table is a program fault
// that no build may turn into a read or write outside the array. By default
// it raises std::out_of_range, which ends the work item or the run as any
// error does; a core whose parallel loops cannot pass an error on installs
// an action that stops the program in its own orderly way.
#include <cstdint>
#include <string>

namespace platform {

// Receives the text of the fault; it must not return.
using IndexfoutActie = void (*)(const std::string& tekst);

// Replaces the action on an index fault; null restores raising the error.
void ZetIndexfoutActie(IndexfoutActie actie);

// The fault of index i outside van..tot.
[[noreturn]] void Indexfout(std::int64_t i, std::int64_t van, std::int64_t tot);

// The index checked against van..tot.
inline void ControleerIndex(std::int64_t i, std::int64_t van, std::int64_t tot) {
  if (i < van || i > tot) [[unlikely]]
    Indexfout(i, van, tot);
}

}  // namespace platform
