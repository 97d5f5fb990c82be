// The Bitmap operations' view of the process-wide interruption request of the platform layer,
// which the file writers poll too.
#include "bitmap/interrupt.h"

#include "platform/interrupt.h"

namespace nerav {

void RequestInterrupt() {
  platform::RequestInterrupt();
}

void ClearInterrupt() {
  platform::ClearInterrupt();
}

bool InterruptRequested() {
  return platform::InterruptRequested();
}

}  // namespace nerav
