#pragma once
// Reports a numbered message of the industrial core.
//
// itype: 1 input-file error, 2 model-data error, 3 warning, 4 error at one
// point, 5 program stop, 6 warning; values outside 1..6 are clamped. A number
// that the message table lacks is reported as 9999 with type 2.
// i1, i2: the values shown after the message's first and second label; an
// absent value is shown as blanks.
//
// Types 1, 2 and 5 set the error flag; none of them ends the process: the
// caller returns and every stage tests the flag, so the run closes in order
// with its message section.
// Safe to call from any thread, also from inside a caller's critical section:
// it takes no lock that a caller may hold.
#include <cstddef>
#include <optional>

class Regelbuffer;

// The length of a message line, in the listing and in the scratch file from
// which the ".WNH" writer copies the message section.
inline constexpr std::size_t kMeldregelLengte = 160;

// Message numbers that several stages report: a table that cannot be made
// or grow for want of memory, and memory that runs out while obstacles and
// segments are chained.
inline constexpr int kMeldGeenGeheugen = 5011;
inline constexpr int kMeldGeenGeheugenKetens = 5012;

void process_err(int itype, int nr, std::optional<int> i1 = std::nullopt, std::optional<int> i2 = std::nullopt);

// The number of reports made on the calling thread so far: a step whose
// outcome is kept for reuse is repeated instead when it reported anything,
// so that its reports come as often as before.
long meldingen_op_draad();

// Appends the message lines a part of a parallel region collected in its
// buffer (`lu_scratch_draad`) to the shared scratch file, in their order,
// keeping only the first line of a once-only message over the whole run.
void voeg_meldregels_toe(const Regelbuffer& bron);
