// Opening a folder, file or web page with the desktop's default program.
#pragma once

#include <string>

namespace platform {

// What became of a request to open: opened, or why not, in words for a message ("no program is
// set to open this kind of file", or the opener's own last line on its standard error).
struct OpenOutcome {
  bool opened = false;
  std::string cause;  // empty when opened
};

// Hands the path or URL to the desktop's opener (xdg-open) as one argument, never through a
// shell, and waits up to kOpenerWaitMs for its answer: its exit status and what it printed on
// standard error. An opener still busy after that (some run the program they start until it
// ends) counts as opened and is reaped in the background.
OpenOutcome ShellOpen(const std::string& target);
inline constexpr int kOpenerWaitMs = 4000;

}  // namespace platform
