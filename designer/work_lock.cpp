// The working folders' lock file: taking turns, saying who is waited for, letting go.
#include "designer/work_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "bitmap/interrupt.h"
#include "platform/file.h"
#include "platform/printable.h"
#include "platform/staging.h"

namespace nerav::designer {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kSayAfter = std::chrono::seconds(1);
// Past any process id the system gives (4194304 on Linux): a longer number is not one.
constexpr std::int64_t kMaxPid = std::int64_t{1} << 40;

// The lock as this process holds it: threads take turns here before the file lock, and a
// thread's nested WorkLocks share one file lock.
std::recursive_mutex processTurn;
int depth = 0;         // guarded by processTurn
int lockFd = -1;       // likewise
std::string lockPath;  // likewise

// The process id written in the lock file by its holder, or 0 when unknown.
std::int64_t HolderOf(int fd) {
  char text[24] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  std::int64_t pid = 0;
  for (ssize_t i = 0; i < got && text[i] >= '0' && text[i] <= '9' && pid < kMaxPid; ++i) {
    pid = pid * 10 + (text[i] - '0');
  }
  return pid;
}

// Whether fd is still the file at path: a holder letting go removes the file, and whoever locks
// the removed file must lock the new one instead.
bool IsCurrentFile(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
         opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

void WritePid(int fd) {
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
  }
}

struct Taken {
  int fd = -1;
  DraftFailure failure;
};

Taken TakeFileLock(const std::string& path, const std::string& folder, const LockWait& wait) {
  const Clock::time_point start = Clock::now();
  bool told = false;
  int fd = -1;
  for (;;) {
    if (fd < 0) fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      // The lock file is the program's own business: what the user can act on is its folder.
      return {.failure = {.problem = DraftProblem::kCannotUseFolder,
                          .path = path.substr(0, path.rfind('/') + 1),
                          .error = errno}};
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (IsCurrentFile(fd, path)) {
        WritePid(fd);
        return {.fd = fd};
      }
      close(std::exchange(fd, -1));
      continue;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      const int error = errno;
      close(fd);
      return {.failure = {.problem = DraftProblem::kCannotLock, .path = path, .error = error}};
    }
    const auto waited = Clock::now() - start;
    const std::int64_t holder = HolderOf(fd);
    if (!told && waited >= kSayAfter && wait.onWaiting) {
      told = true;
      wait.onWaiting({.pid = holder, .folder = folder});
    }
    if (wait.seconds && waited >= std::chrono::seconds(*wait.seconds)) {
      close(fd);
      return {.failure = {.problem = DraftProblem::kLockTimedOut,
                          .path = folder,
                          .value = holder,
                          .limit = *wait.seconds}};
    }
    if (InterruptRequested() || (wait.keepWaiting && !wait.keepWaiting())) {
      close(fd);
      return {.failure = {.problem = DraftProblem::kLockWaitInterrupted}};
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace

Sentence DescribeWaiting(const LockHolder& holder) {
  const std::string folder = platform::Printable(holder.folder);
  if (holder.pid == 0) {
    return {
        QT_TRANSLATE_NOOP("cli", "another run is using the working folders in %1; waiting for it"),
        {folder}};
  }
  return {QT_TRANSLATE_NOOP(
              "cli", "another run (process %1) is using the working folders in %2; waiting for it"),
          {std::to_string(holder.pid), folder}};
}

WorkLock::WorkLock(const WorkPaths& paths, const LockWait& wait) {
  processTurn.lock();
  if (depth > 0) {
    ++depth;
    held_ = true;
    return;
  }
  const std::string folder = paths.ReleaseFolder();
  int error = 0;
  if (!platform::MakeFolders(folder, &error)) {
    failure_ =
        DraftFailure{.problem = DraftProblem::kCannotCreateFolder, .path = folder, .error = error};
    processTurn.unlock();
    return;
  }
  const std::string base = folder.substr(0, folder.size() - std::string("release/").size());
  bool told = false;
  LockWait watched = wait;
  if (wait.onWaiting) {
    watched.onWaiting = [&told, &wait](const LockHolder& holder) {
      told = true;
      wait.onWaiting(holder);
    };
  }
  Taken taken = TakeFileLock(paths.LockFile(), base.empty() ? "." : base, watched);
  if (told && wait.onWaitOver) wait.onWaitOver();
  if (taken.fd < 0) {
    failure_ = std::move(taken.failure);
    processTurn.unlock();
    return;
  }
  lockFd = taken.fd;
  lockPath = paths.LockFile();
  depth = 1;
  held_ = true;
}

WorkLock::~WorkLock() {
  if (!held_) return;
  if (--depth == 0) {
    // Removed while still held: a run waiting on this file then finds it gone and locks a new one.
    unlink(lockPath.c_str());
    close(std::exchange(lockFd, -1));
  }
  processTurn.unlock();
}

void RemoveLeftovers(const WorkPaths& paths) {
  for (const std::string& folder :
       {paths.TempFolder(), paths.PrepareFolder(), paths.ReleaseFolder()}) {
    platform::FinishStagings(folder);
  }
}

}  // namespace nerav::designer
