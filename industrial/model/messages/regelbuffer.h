#pragma once
// The lines one worker writes for one part of a parallel region, held until
// the part's turn comes to be appended to the shared file. They stay in
// memory up to kOpslagGrens bytes; beyond that they move to an anonymous
// scratch file, so that a part with very many rows costs no more memory
// than that. Should the scratch file fail, the lines stay in memory:
// nothing written is lost.
//
// The memory of an emptied buffer goes back to a shared store, and the next
// buffer that gets its first line takes it from there: a region appends
// many parts of about the limit's size, and memory handed back to the
// system and asked for again costs every worker page faults, and the
// system a pause of all of them each time it is unmapped.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

class Regelbuffer {
 public:
  static constexpr std::size_t kOpslagGrens = std::size_t{1} << 20;

  Regelbuffer() = default;
  Regelbuffer(const Regelbuffer&) = delete;
  Regelbuffer& operator=(const Regelbuffer&) = delete;
  ~Regelbuffer();

  // Appends the line and its line end.
  void Schrijf(std::string_view regel, std::string_view einde);
  // Hands the lines written so far to `stuk` in their order, in pieces of
  // whole lines.
  void Lees(const std::function<void(std::string_view)>& stuk) const;
  // Forgets every line and frees what they held.
  void Leeg();

 private:
  void NaarSchijf();
  void NeemGeheugen();

  std::string tekst_;
  std::FILE* schijf_ = nullptr;
  // The bytes at the start of the scratch file that were written whole;
  // they come before the lines in memory.
  std::size_t opSchijf_ = 0;
  bool schijfKapot_ = false;
};
