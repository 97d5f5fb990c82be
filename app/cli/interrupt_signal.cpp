// The interruption handler of the commands: sets the interruption flag, once per signal.
#include "app/cli/interrupt_signal.h"

#include <csignal>
#include <initializer_list>

#include "bitmap/interrupt.h"

namespace nerav::cli {
namespace {

extern "C" void OnInterrupt(int) {
  RequestInterrupt();
}

}  // namespace

void CatchInterrupt() {
  ClearInterrupt();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace nerav::cli
