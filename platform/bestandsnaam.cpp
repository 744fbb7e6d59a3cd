#include "platform/bestandsnaam.h"

namespace platform {

namespace {

std::size_t PuntVanExtensie(std::string_view naam) {
  std::size_t schuin = naam.rfind('/');
  std::size_t begin = schuin == std::string_view::npos ? 0 : schuin + 1;
  std::size_t punt = naam.rfind('.');
  // A name that only starts with a point (".inp") has no extension: its
  // derived files must not lose the whole name.
  return (punt == std::string_view::npos || punt <= begin) ? naam.size() : punt;
}

}  // namespace

std::string Extensie(std::string_view naam) { return std::string(naam.substr(PuntVanExtensie(naam))); }

std::string ZonderExtensie(std::string_view naam) { return std::string(naam.substr(0, PuntVanExtensie(naam))); }

std::string MetExtensie(std::string_view naam, std::string_view extensie) {
  return ZonderExtensie(naam) + std::string(extensie);
}

}  // namespace platform
