#pragma once
// Output of the parallel regions. Lines that a worker writes while it
// computes a part of the items (per-source rows of the receiver result file,
// receiver-row lines and message lines) go to that part's buffers; the
// parts are appended to the shared files in part order. With contiguous
// parts that is the order of the items, so every thread count gives the
// files of a single-threaded run.
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "industrial/model/messages/regelbuffer.h"

// The process-wide critical section of the loops: progress counter and
// line, the listing table of a receiver, lines written straight to a file.
extern std::mutex rekenslot;

// Lines for the receiver result file: the buffer of the thread's part
// inside a region, else the file itself under the critical section (which
// the caller must not hold).
void SchrijfBronrij(std::string_view regel);
// The same for the receiver-row file.
void SchrijfRaairegel(std::string_view regel);

class Draadbuffers {
 public:
  // Whether part d keeps its lines, asked when its turn comes to be
  // appended: every part before it is finished then. Without it every part
  // keeps them.
  using Behouden = std::function<bool(int d)>;

  explicit Draadbuffers(int n, Behouden behouden = {});
  Draadbuffers(const Draadbuffers&) = delete;
  Draadbuffers& operator=(const Draadbuffers&) = delete;

  // On a worker, at the start of a part of the region.
  void Koppel(int deel);
  // On that worker at the end of the part: from now on the part's lines may
  // go out. Whichever worker finds the next part in order finished appends
  // it, and every finished part after it, while the others compute on, so
  // little is left for the end of the region.
  void Klaar(int deel);
  // On the main thread after the region: the parts not yet appended, in
  // part order. One set of buffers serves one region.
  void VoegSamen();

 private:
  struct Buffer {
    Regelbuffer bronrijen;
    Regelbuffer raai;
    Regelbuffer meld;
  };
  void VoegToe(int deel);

  Behouden behouden_;
  std::vector<Buffer> buffers_;
  std::vector<char> klaar_;
  std::size_t volgende_ = 0;
  // One worker at a time appends; the others only mark their parts.
  bool bezig_ = false;
  std::mutex toestand_;
};
