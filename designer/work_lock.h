// Runs that share the working folders take turns: a lock file in release/, and the removal of
// partial files that a killed run left behind.
#pragma once

#include <string>

#include "designer/options.h"

namespace nerav::designer {

// Holds the lock file of the working folders (creating release/ and the file when missing)
// for its own life, waiting while another process holds it. The system lets go of the lock
// when its holder ends in any way, so a killed run never blocks the next.
class WorkLock {
 public:
  explicit WorkLock(const WorkPaths& paths);
  WorkLock(const WorkLock&) = delete;
  WorkLock& operator=(const WorkLock&) = delete;
  ~WorkLock();

  bool Held() const { return fd_ >= 0; }
  // Why the lock could not be taken: a one-line message.
  const std::string& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  std::string failure_;
};

// Removes the partial files (names ending in ".XXXXXX.part", or libzip's ".part.XXXXXX") that
// an earlier run left in temp/, temp/prepare/ and release/ when it was killed. Call only while
// holding the WorkLock: every writer of those folders holds it, so no such file is in use.
void RemoveLeftovers(const WorkPaths& paths);

}  // namespace nerav::designer
