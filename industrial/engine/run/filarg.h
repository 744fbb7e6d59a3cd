#pragma once
// The command line of the industrial core: up to three file names (input,
// listing, grid result file; later ones are ignored) and the option
// --calc=yes or --calc=no, compared in lower case.
#include <cstdint>
#include <span>
#include <string>

// How a run goes on after its command line.
enum class Opdracht {
  Verder,     // the input is open: the run goes on
  Geweigerd,  // a fault on the command line or in the input file
  InGebruik,  // another process is running the model
};

// Fills the file-name slots 1, 3, 4, 6 and 7, opens the input file (read
// only, exclusive: the model's lock, held until the run ends) and the
// listing file (write, exclusive); calc becomes 1, or 0 for --calc=no. Every
// fault is a line on standard error and sets the stop flag `esc`, among them
// an output name that is the input file itself. A model whose lock another
// process holds is refused before any file is opened or made.
Opdracht filarg(std::span<const std::string> argumenten, std::int32_t& calc);

// The name held in file-name slot `slot`, without its blank padding.
std::string SlotNaam(int slot);

// The first argument that filarg takes as a file name; empty when none.
std::string EersteBestandsnaam(std::span<const std::string> argumenten);

// The diagnostics file of a run, in the working directory.
inline constexpr const char* kDiagnostiekbestand = "FOUTEN.txt";
