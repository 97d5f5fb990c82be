// Work shared with a second thread where one can start: when the process has no room for
// another thread's stack, the work runs on the calling thread instead, with the same result.
#pragma once

#include <future>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// Runs `beside` on a second thread while `here` runs on this one; both on this one, `here`
// first, when no thread can start. Both have ended when it returns.
template <typename Beside, typename Here>
void RunSideBySide(const Beside& beside, const Here& here) {
  std::jthread helper;
  try {
    helper = std::jthread(std::cref(beside));
  } catch (const std::system_error&) {
    here();
    beside();
    return;
  }
  here();
}

// The result of `work`, computed on a second thread from now on, or on the thread that asks for
// it (future.get()) when no thread can start.
template <typename Work>
auto StartBeside(Work work) {
  try {
    return std::async(std::launch::async, work);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(work));
  }
}

// `work` started on a second thread, which the returned handle joins when it goes; when no thread
// can start, `work` runs here at once and the handle is empty.
template <typename Work>
std::jthread StartOrRunHere(const Work& work) {
  try {
    return std::jthread(work);
  } catch (const std::system_error&) {
    work();
    return {};
  }
}

}  // namespace platform
