// A request to stop: set from outside (a signal handler, a window's stop button) and polled by
// the operations that can run for seconds, once per row or block of rows. An operation that
// sees it returns at once and leaves the picture as it was (but for the two that work in place,
// RecursiveBlur and SmearUpLeft); the caller decides what follows. The flag is the platform
// layer's (platform/interrupt.h), which the file writers watch too.
#pragma once

namespace nerav {

// Safe to call from a signal handler.
void RequestInterrupt();
void ClearInterrupt();
bool InterruptRequested();

}  // namespace nerav
