#pragma once
// The entry that a coverage-guided fuzzer calls with one input, and the
// working files of a fuzz run. The traffic and the industrial target each
// define the entry; the seeded mutator of the test build calls it as the
// fuzzer does.
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte);

namespace fuzz {

// A directory of this process for the model file and the files of its runs,
// made on first use; the process works in it from then on, so that the files
// a core writes in its working directory stay there (paths given to the
// fuzzer must be absolute).
const std::string& Werkmap();

// Writes the input as the file at naam; false when that fails.
bool SchrijfInvoer(const std::string& naam, const std::uint8_t* data, std::size_t grootte);

// The inputs of this process that the target took through the whole of its
// work: for the traffic core reading and preparation without a model error,
// for the industrial core a run to its end without an error, through the
// calculation of its receivers and grids. A target counts each such input.
void TelVolledig();
long Volledig();

}  // namespace fuzz
