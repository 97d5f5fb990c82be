// Runs that share the working folders take turns: a lock file in release/, held by one run at a
// time from its first working file to its last, and the completion or removal of what a killed
// run left in its private folders.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "designer/draft_failure.h"
#include "designer/options.h"
#include "designer/sentence.h"

namespace nerav::designer {

// What a waiting run waits for: the process holding the working folders' lock, in their folder.
struct LockHolder {
  std::int64_t pid = 0;  // 0 when the lock file names none
  std::string folder;
};

// "another run (process 12) is using the working folders in release/; waiting for it", said at
// the edge.
Sentence DescribeWaiting(const LockHolder& holder);

// How long a run waits for another one, who hears that it waits, and who may stop the wait.
struct LockWait {
  std::optional<int> seconds;  // give up after this many seconds; nullopt: wait on
  // Told once, after a second of waiting, whom the run is waiting for.
  std::function<void(const LockHolder&)> onWaiting;
  // Asked at each look at the lock while waiting (about every 20 ms): false stops the wait
  // (kLockWaitInterrupted), as an interruption request does. A window keeps itself painted here.
  std::function<bool()> keepWaiting;
  // Told when a wait that onWaiting was told of is over, the lock taken or not.
  std::function<void()> onWaitOver;
};

// Holds the lock file of the working folders (creating release/ and the file when missing)
// for its own life, waiting while another process holds it; an interruption request
// (bitmap/interrupt.h) ends the wait. The holder's process id is written in the file, and the
// file is removed when its holder lets go, so no lock file stays once the last run is over. The
// system lets go of the lock when its holder ends in any way, so a killed run never blocks the
// next. A WorkLock taken while the same thread holds one already (for the same folders) only
// nests in it; other threads of the process wait for their turn.
class WorkLock {
 public:
  explicit WorkLock(const WorkPaths& paths, const LockWait& wait = {});
  WorkLock(const WorkLock&) = delete;
  WorkLock& operator=(const WorkLock&) = delete;
  ~WorkLock();

  bool Held() const { return held_; }
  // Why the lock could not be taken (kCannotCreateFolder, kCannotUseFolder, kCannotLock,
  // kLockTimedOut, kLockWaitInterrupted); nullopt while held.
  const std::optional<DraftFailure>& Failure() const { return failure_; }

 private:
  bool held_ = false;
  std::optional<DraftFailure> failure_;
};

// Completes the commits that killed runs left half done in release/, temp/ and temp/prepare/,
// and removes their private folders (see platform/staging.h). Nothing else is touched. Call
// only while holding the WorkLock.
void RemoveLeftovers(const WorkPaths& paths);

}  // namespace nerav::designer
