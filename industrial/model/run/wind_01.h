#pragma once
// Writes the start-up banner with the version text to the console.
#include <string_view>

void wind_01(std::string_view versie);
