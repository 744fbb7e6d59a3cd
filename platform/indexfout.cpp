/*
 * Turns a failed bounds check into one text, which goes to the installed action or, with none set,
 * into a std::out_of_range.
 */
#include "platform/indexfout.h"

#include <atomic>
#include <stdexcept>

namespace platform {

namespace {
std::atomic<IndexfoutActie> actie{nullptr};
}  // namespace

void ZetIndexfoutActie(IndexfoutActie nieuw) { actie.store(nieuw); }

void Indexfout(std::int64_t i, std::int64_t van, std::int64_t tot) {
  const std::string tekst = "interne fout: index " + std::to_string(i) + " buiten " + std::to_string(van) + ".." +
                            std::to_string(tot);
  if (const IndexfoutActie a = actie.load()) a(tekst);
  // Also reached if the action returns, so [[noreturn]] holds.
  throw std::out_of_range(tekst);
}

}  // namespace platform
