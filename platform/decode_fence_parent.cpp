// The parent's side of the fence: hand the picture to a waiting child (started ahead of need
// when asked) or a new one, lay out the pages of the memory it decodes into while it works, and map
// or copy the finished picture; a child that dies or overstays is killed and reported.
#include "platform/decode_fence_parent.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/decode_fence.h"
#include "platform/decode_fence_handover.h"
#include "platform/decode_fence_messages.h"

// POSIX asks the program to declare environ itself; glibc declares it too, under _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace platform {
namespace {

using fence::Outcome;
using fence::Reply;

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif

// Pages are laid out in steps of this size, from the end: the decoders' first rows (the top
// of the picture) are the last of a bottom-up BMP.
constexpr off_t kPrefillStep = off_t{4} << 20;

DecodeFence fenceInUse;

struct Child {
  pid_t pid = -1;
  int socket = -1;
};

std::mutex spareLock;
Child spare;  // started, waiting for a job

// Starts `program` (empty: this program's own file) as a decoding child: /dev/null read-only
// as its standard descriptors, its end of a new socket as descriptor 3; told to lay out the
// memory of a picture of `pictureBytes` while it waits, unless 0.
Child Spawn(const std::string& program, std::size_t pictureBytes = 0) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, pair[1], fence::kSocketFd);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string file = program.empty() ? std::string("/proc/self/exe") : program;
  std::string argument = kDecodeChildArgument;
  std::string size = std::to_string(pictureBytes);
  char* argv[] = {file.data(), argument.data(), pictureBytes > 0 ? size.data() : nullptr, nullptr};
  Child child;
  if (posix_spawn(&child.pid, file.c_str(), &actions, &attributes, argv, environ) != 0) {
    child.pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pair[1]);
  if (child.pid < 0) {
    close(pair[0]);
    return {};
  }
  child.socket = pair[0];
  return child;
}

std::vector<pid_t> killed;  // under spareLock: children killed and not yet reaped

// Ends the child: its socket closed, killed and reaped, now if it is gone already, else at the
// next read (the release of its memory is no reason to keep the caller waiting).
void Finish(Child& child) {
  if (child.socket >= 0) close(child.socket);
  if (child.pid > 0) {
    ::kill(child.pid, SIGKILL);
    if (waitpid(child.pid, nullptr, WNOHANG) == 0) {
      const std::lock_guard lock(spareLock);
      killed.push_back(child.pid);
    }
  }
  child = {};
}

void ReapKilled() {
  const std::lock_guard lock(spareLock);
  for (const pid_t pid : killed) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  killed.clear();
}

// The waiting child, or a new one; given the job. A waiting child that died meanwhile is
// replaced once.
Child Start(int pictureFd, FenceHandOver handOver) {
  Child child;
  {
    const std::lock_guard lock(spareLock);
    std::swap(child, spare);
  }
  const fence::Job job{fenceInUse.cpuSeconds, static_cast<std::uint32_t>(handOver)};
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (child.pid < 0) child = Spawn(fenceInUse.program);
    if (child.pid < 0) return {};
    if (fence::SendMessage(child.socket, &job, sizeof job, pictureFd)) return child;
    Finish(child);
  }
  return {};
}

// The size of the last picture copied from a child; the waiting child lays out a picture of
// that size, as the next picture is likely as large (photos from one camera).
std::atomic<std::size_t> lastCopiedBytes = 0;
// Below this, the first touch of a picture costs too little to lay it out ahead.
constexpr std::size_t kPrepareAtLeast = std::size_t{16} << 20;

void StartSpare() {
  const std::lock_guard lock(spareLock);
  if (spare.pid < 0) spare = Spawn(fenceInUse.program, lastCopiedBytes);
}

// Starts the next child on a thread of its own: starting a program holds the starting thread
// for a millisecond or more. It waits a moment first, as the reader has a picture to show and
// the child is only wanted at the next read (on two cores its start, the laying out of its
// picture and the end of the last child would take turns with the preview); a read that comes
// sooner has it started at once. One thread does this for the life of the process, since a
// child dies with the thread that started it (PR_SET_PDEATHSIG).
class SpareStarter {
 public:
  ~SpareStarter() {
    {
      const std::lock_guard lock(lock_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Request() {
    try {
      const std::lock_guard lock(lock_);
      if (!thread_.joinable()) thread_ = std::thread(&SpareStarter::Run, this);
      wanted_ = true;
      due_ = std::chrono::steady_clock::now() + kDelay;
    } catch (const std::system_error&) {
      StartSpare();  // no thread to be had: here, then
      return;
    }
    changed_.notify_all();
  }

  // Has a start that is due later begin now, and returns once no start is under way.
  void Await() {
    std::unique_lock lock(lock_);
    due_ = std::chrono::steady_clock::now();
    changed_.notify_all();
    changed_.wait(lock, [this] { return !wanted_; });
  }

 private:
  static constexpr std::chrono::milliseconds kDelay{200};

  void Run() {
    std::unique_lock lock(lock_);
    for (;;) {
      changed_.wait(lock, [this] { return wanted_ || stopping_; });
      // Until it is due; a new due time (sooner, from a read) wakes the wait.
      while (!stopping_ && std::chrono::steady_clock::now() < due_) {
        changed_.wait_until(lock, due_);
      }
      if (stopping_) return;
      lock.unlock();
      StartSpare();
      lock.lock();
      wanted_ = false;
      changed_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  bool wanted_ = false;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point due_;
  std::thread thread_;
};

SpareStarter spareStarter;

// Gives the memory's pages to the memfd ahead of the decoder, which then only maps them: on a
// free processor this hides the cost of fresh shared memory.
void Prefill(int memfd, std::uint64_t bytes) {
  for (auto end = static_cast<off_t>(bytes); end > 0; end -= kPrefillStep) {
    const off_t start = std::max<off_t>(0, end - kPrefillStep);
    if (fallocate(memfd, 0, start, end - start) != 0) return;
  }
}

// How a wait for the child ended.
enum class Awaited { kReplied, kNoReply, kStopped };

// Waits for the child's outcome until the deadline, prefilling the memory it announces and
// copying the rows it reports final; kNoReply when none came (it died or is late), kStopped
// when the fence's stopRequested answered true first.
Awaited Await(int socket, const DecodeFence& fence, ChildPictureCopy& copy, Reply& reply,
              int& memfd) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(fence.timeoutMs);
  for (;;) {
    if (fence.stopRequested != nullptr && fence.stopRequested()) return Awaited::kStopped;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return Awaited::kNoReply;
    const int slice = fence.stopRequested != nullptr
                          ? static_cast<int>(std::min<std::int64_t>(left.count(), kStopPollMs))
                          : static_cast<int>(left.count()) + 1;
    pollfd waiting{socket, POLLIN, 0};
    const int ready = poll(&waiting, 1, slice);
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;  // the deadline is checked above
    if (ready <= 0 || !fence::ReceiveMessage(socket, &reply, sizeof reply, memfd)) {
      return Awaited::kNoReply;
    }
    if (reply.outcome == Outcome::kRows) copy.TakeRows(reply);
    if (reply.outcome != Outcome::kFilling && reply.outcome != Outcome::kRows) {
      return Awaited::kReplied;
    }
    if (memfd >= 0) {
      Prefill(memfd, reply.bytes);
      close(memfd);
      memfd = -1;
    }
  }
}

// The picture in the memfd, mapped copy-on-write: reading it costs no copy.
std::optional<convert::DecodedPicture> MapPicture(const Reply& reply, int memfd) {
  struct stat info {};
  const int seals = fcntl(memfd, F_GET_SEALS);
  if (fstat(memfd, &info) != 0 || seals < 0 || (seals & F_SEAL_SHRINK) == 0 ||
      static_cast<std::uint64_t>(info.st_size) != reply.bytes) {
    return std::nullopt;
  }
  const std::size_t bytes = reply.bytes;
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, memfd, 0);
  if (block == MAP_FAILED) return std::nullopt;
  madvise(block, bytes, MADV_POPULATE_READ);
  std::shared_ptr<std::uint8_t[]> memory(static_cast<std::uint8_t*>(block),
                                         [bytes](std::uint8_t* start) { munmap(start, bytes); });
  return convert::DecodedPicture::Adopt(reply.width, reply.height, std::move(memory), bytes);
}

}  // namespace

void SetDecodeFence(const DecodeFence& fence) {
  spareStarter.Await();
  if (fence.program != fenceInUse.program) {  // a waiting child of the other program goes
    Child other;
    {
      const std::lock_guard lock(spareLock);
      std::swap(other, spare);
    }
    Finish(other);
  }
  fenceInUse = fence;
  if (fence.enabled && fence.startAhead) StartSpare();
}

std::string DecodeHelperBeside() {
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= self.size()) return {};
  self.resize(static_cast<std::size_t>(length));
  const std::size_t slash = self.rfind('/');
  if (slash == std::string::npos) return {};
  std::string helper = self.substr(0, slash + 1) + kDecodeHelperName;
  struct stat info {};
  if (stat(helper.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      access(helper.c_str(), X_OK) != 0) {
    return {};
  }
  return helper;
}

const DecodeFence& CurrentDecodeFence() {
  return fenceInUse;
}

// A child that is copied from waits, its picture in its memory, until it is let go; one that
// gave its memfd has nothing left to do. Either is killed once heard, so that none can linger.
PictureReadStatus DecodeInChild(int pictureFd, std::optional<convert::DecodedPicture>& picture) {
  spareStarter.Await();
  ReapKilled();
  const FenceHandOver handOver = ResolveHandOver(fenceInUse.handOver);
  Child child = Start(pictureFd, handOver);
  if (child.pid < 0) return PictureReadStatus::kNoMemory;
  ChildPictureCopy copy(child.pid);
  Reply reply;
  int memfd = -1;
  PictureReadStatus status = PictureReadStatus::kTooDemanding;
  try {
    const Awaited awaited = Await(child.socket, fenceInUse, copy, reply, memfd);
    const bool replied = awaited == Awaited::kReplied;
    if (awaited == Awaited::kStopped) status = PictureReadStatus::kStopped;
    if (replied && reply.outcome == Outcome::kUnreadable) status = PictureReadStatus::kUnreadable;
    if (replied && reply.outcome == Outcome::kTooLarge) {
      status = PictureReadStatus::kTooLarge;
      NoteTooLarge({reply.width, reply.height});
    }
    if (replied && reply.outcome == Outcome::kOk) {
      if (memfd >= 0) picture = MapPicture(reply, memfd);
      if (memfd < 0 && handOver == FenceHandOver::kCopy) {
        picture = copy.Finish(reply, fenceInUse.stopRequested);
        if (picture) lastCopiedBytes = reply.bytes >= kPrepareAtLeast ? reply.bytes : 0;
        if (!picture && fenceInUse.stopRequested != nullptr && fenceInUse.stopRequested()) {
          status = PictureReadStatus::kStopped;
        }
      }
      if (picture) status = PictureReadStatus::kOk;
      if (picture && reply.flattened != 0) picture->MarkFlattened();
    }
  } catch (const std::bad_alloc&) {
    status = PictureReadStatus::kNoMemory;
  }
  Finish(child);
  if (fenceInUse.startAhead) spareStarter.Request();
  if (memfd >= 0) close(memfd);
  return status;
}

}  // namespace platform
