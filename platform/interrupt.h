// A request to stop long work: set from outside (a signal handler, a window's stop button) and
// polled by the work that can run for seconds, so that it returns early and writes nothing.
#pragma once

namespace platform {

// Safe to call from a signal handler.
void RequestInterrupt();
void ClearInterrupt();
bool InterruptRequested();

}  // namespace platform
