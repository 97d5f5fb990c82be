// The program's version and its help texts, written from the tables of options and operations.
#pragma once

#include <string>

namespace nerav::app {

inline constexpr const char* kVersion = NERAV_VERSION;

// `nerav --help`: every command, the window's and make's options, the exit statuses.
std::string Usage();
// `nerav make --help`.
std::string MakeUsage();
// `nerav bitmap --help`: how operations are written, then every operation.
std::string BitmapUsage();

}  // namespace nerav::app
