// Opening a folder, file or web page with the desktop's default program.
#pragma once

#include <string>

namespace platform {

// Hands the path or URL to the desktop's opener (xdg-open) as one argument, never through a
// shell; false when the opener could not be started.
bool ShellOpen(const std::string& target);

}  // namespace platform
