// The parent's side of the fence: spawn the child on the picture, wait for its one reply
// within the time-out, map the shared memory it sends as the picture.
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

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "platform/decode_fence.h"
#include "platform/decode_fence_reply.h"

extern char** environ;

namespace platform {
namespace {

using fence::Outcome;
using fence::Reply;

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif

DecodeFence fenceInUse;

struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Starts the program's own file as a decoding child: the picture on its standard input,
// /dev/null read-only as its output, the reply socket as its descriptor 3. -1 on failure.
pid_t Spawn(int pictureFd, int replyFd, int cpuSeconds) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  posix_spawn_file_actions_adddup2(&actions, pictureFd, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, replyFd, fence::kReplyFd);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string program = "/proc/self/exe";
  std::string argument = kDecodeChildArgument;
  std::string cpu = std::to_string(cpuSeconds);
  char* argv[] = {program.data(), argument.data(), cpu.data(), nullptr};
  pid_t child = -1;
  if (posix_spawn(&child, program.c_str(), &actions, &attributes, argv, environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return child;
}

// Waits for the child's reply until the deadline; false when none came (it died or is late).
bool Receive(int socket, int timeoutMs, Reply& reply, Descriptor& memfd) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting{socket, POLLIN, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(left.count()) + 1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    break;
  }
  iovec part{&reply, sizeof reply};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  const ssize_t got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
  const cmsghdr* header = CMSG_FIRSTHDR(&message);
  if (header != nullptr && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS &&
      header->cmsg_len == CMSG_LEN(sizeof(int))) {
    std::memcpy(&memfd.fd, CMSG_DATA(header), sizeof(int));
  }
  return got == static_cast<ssize_t>(sizeof reply) && (message.msg_flags & MSG_CTRUNC) == 0;
}

// The picture in the memfd, mapped copy-on-write: reading it costs no copy.
std::optional<convert::Canvas> MapPicture(const Reply& reply, int memfd) {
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
  return convert::Canvas::Adopt(reply.width, reply.height, std::move(memory), bytes);
}

}  // namespace

void SetDecodeFence(const DecodeFence& fence) {
  fenceInUse = fence;
}

const DecodeFence& CurrentDecodeFence() {
  return fenceInUse;
}

PictureReadStatus DecodeInChild(int pictureFd, std::optional<convert::Canvas>& picture) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
    return PictureReadStatus::kNoMemory;
  }
  Descriptor ours;
  ours.fd = pair[0];
  pid_t child = -1;
  {
    Descriptor theirs;
    theirs.fd = pair[1];
    child = Spawn(pictureFd, theirs.fd, fenceInUse.cpuSeconds);
  }
  if (child < 0) return PictureReadStatus::kNoMemory;
  Reply reply;
  Descriptor memfd;
  const bool replied = Receive(ours.fd, fenceInUse.timeoutMs, reply, memfd);
  if (!replied) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!replied) return PictureReadStatus::kTooDemanding;
  if (reply.outcome == Outcome::kUnreadable) return PictureReadStatus::kUnreadable;
  if (reply.outcome != Outcome::kOk || memfd.fd < 0) return PictureReadStatus::kTooDemanding;
  picture = MapPicture(reply, memfd.fd);
  return picture ? PictureReadStatus::kOk : PictureReadStatus::kTooDemanding;
}

}  // namespace platform
