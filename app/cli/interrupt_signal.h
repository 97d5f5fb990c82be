// Ctrl+C during `nerav bitmap`: the first SIGINT asks the running operation to stop.
#pragma once

namespace nerav::cli {

// The exit status of a run ended by Ctrl+C: what the shell reports for a process ended by SIGINT.
inline constexpr int kInterruptedStatus = 130;

// Clears any earlier request and installs the SIGINT handler, unless SIGINT is ignored. The handler
// only sets the interruption flag of bitmap/interrupt.h and restores the default action, so a
// second Ctrl+C ends the process at once (while a file is written, for example: the file is written
// under a temporary name and renamed, so the destination still stays as it was).
void CatchInterrupt();

}  // namespace nerav::cli
