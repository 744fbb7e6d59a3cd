#pragma once
// Output of the parallel regions. Lines that a worker writes while it
// computes (per-source rows of the receiver result file, receiver-row lines
// and message lines) go to scratch files of its own; after the region the
// main thread appends them thread by thread. With contiguous blocks of items
// per thread that is the order of the items, so every thread count gives the
// files of a single-threaded run.
#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

// The process-wide critical section of the loops: progress counter and
// line, the listing table of a receiver, lines written straight to a file.
extern std::mutex rekenslot;

// Lines for the receiver result file: the thread's scratch file inside a
// region, else the file itself under the critical section (which the caller
// must not hold).
void SchrijfBronrij(std::string_view regel);
// The same for the receiver-row file.
void SchrijfRaairegel(std::string_view regel);

class Draadbuffers {
 public:
  // Scratch files for n threads; a file that cannot be made leaves its
  // thread writing straight to the shared file.
  explicit Draadbuffers(int n);
  Draadbuffers(const Draadbuffers&) = delete;
  Draadbuffers& operator=(const Draadbuffers&) = delete;
  ~Draadbuffers();

  // On a worker, at the start and the end of its part of the region.
  void Koppel(int thread);
  static void Ontkoppel();
  // On the main thread after the region: every thread's lines in thread
  // order. One set of buffers serves one region.
  void VoegSamen();

 private:
  struct Buffer {
    std::FILE* bronrijen = nullptr;
    std::FILE* raai = nullptr;
    std::FILE* meld = nullptr;
  };
  std::vector<Buffer> buffers_;
};
