#pragma once
// Splits the input path into the parts of `wd`: directory, base name,
// extension, and the stem from which the result file names are made (the
// path without the extension of its file name).
#include <string_view>

void fil_bdwn(std::string_view path);
