#pragma once
// File names derived from an input name. The extension is what follows the
// last "." of the last path component, the point included; a "." in a
// directory name is never an extension, nor a point that starts the name.
#include <string>
#include <string_view>

namespace platform {

std::string Extensie(std::string_view naam);
std::string ZonderExtensie(std::string_view naam);
// The name with its extension replaced (or added when it has none).
std::string MetExtensie(std::string_view naam, std::string_view extensie);

}  // namespace platform
