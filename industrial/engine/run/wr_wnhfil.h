#pragma once
// The receiver result file ".WNH" (slot 6).
//
// mode 1: opens the file anew and writes its header (program and version,
//         date and time, the three title lines);
// mode 2: the header of a variant's section of rows per source;
// mode 3: the rows per source of the current point and height (`wpi`),
//         through the thread's output of the loops;
// mode 4: the header of a variant's receiver section;
// mode 5: the rows of the receiver section, one per receiver and height;
// mode 6: appends the message section, when any message was reported, and
//         closes the file and the scratch file of message lines.
// Any other mode does nothing. Lines for a file that could not be opened
// are dropped.
#include <cstdint>
#include <string>

void wr_wnhfil(std::int32_t mode);

// The first seven fields of a row of receiver i at height position q, whose
// compact height is k: index, node, identifier, variant, height, position
// and ground height.
std::string RijBegin(std::int32_t i, std::int32_t q, std::int32_t k);

// Before a variant's receiver loop: from now on the rows of the receiver
// section are kept for every receiver that maak_waarneempuntrijen makes
// them for, when the variant's rows are not too many to keep.
void bereid_waarneempuntrijen_voor();
// On the worker that has just computed receiver i for the current variant:
// makes its rows of the receiver section, which mode 5 then only writes.
void maak_waarneempuntrijen(std::int32_t i);
// Forgets the rows made for receiver i: mode 5 makes them anew from its
// values.
void vergeet_waarneempuntrijen(std::int32_t i);

// Chooses, once per run before the receiver loop, the sources that get rows
// per source: of active sources with the same identifier (and the same mark
// of a source generated from a mobile source) only the first; blank
// identifiers and "0000000000" are no identifier.
void kies_bronnen();
