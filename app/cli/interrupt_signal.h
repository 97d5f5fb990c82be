// Ctrl+C, SIGTERM and SIGHUP during `nerav bitmap` and `nerav make`: the first one asks the
// running work to stop.
#pragma once

namespace nerav::cli {

// The status of a run that an interruption stopped, as a shell reports a SIGINT.
inline constexpr int kInterruptedStatus = 130;

// Clears any earlier request and installs the handler of SIGINT, SIGTERM and SIGHUP (each unless
// ignored from the start, as in a background job of a script), and ignores SIGXFSZ, so that a
// file over the size limit is a write error like a full disk. The handler only sets the
// interruption flag of bitmap/interrupt.h and restores the default action, so a second signal ends
// the process at once (files are written in a private folder and renamed, so a destination still
// stays as it was).
void CatchInterrupt();

}  // namespace nerav::cli
