// The SIGINT handler of `nerav bitmap`: sets the interruption flag, once.
#include "app/cli/interrupt_signal.h"

#include <csignal>

#include "bitmap/interrupt.h"

namespace nerav::cli {
namespace {

extern "C" void OnInterrupt(int) {
  RequestInterrupt();
}

}  // namespace

void CatchInterrupt() {
  ClearInterrupt();
  // A SIGINT ignored from the start (a background job of a script) stays ignored.
  struct sigaction current {};
  if (sigaction(SIGINT, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace nerav::cli
