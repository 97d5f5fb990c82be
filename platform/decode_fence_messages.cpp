// Sending and receiving the fence's messages with a descriptor attached.
#include "platform/decode_fence_messages.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::fence {

// MSG_NOSIGNAL makes a closed peer give EPIPE rather than SIGPIPE. A short send counts as failure.
bool SendMessage(int socket, const void* message, std::size_t bytes, int fd) {
  iovec part{const_cast<void*>(message), bytes};
  msghdr header{};
  header.msg_iov = &part;
  header.msg_iovlen = 1;
  // The control buffer is aligned for cmsghdr and sized for exactly one int descriptor.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  if (fd >= 0) {
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* attached = CMSG_FIRSTHDR(&header);
    attached->cmsg_level = SOL_SOCKET;
    attached->cmsg_type = SCM_RIGHTS;
    attached->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(attached), &fd, sizeof(int));
  }
  ssize_t sent = -1;
  do {
    sent = sendmsg(socket, &header, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(bytes);
}

bool ReceiveMessage(int socket, void* message, std::size_t bytes, int& fd) {
  // Set to -1 first, so every failure leaves it -1.
  fd = -1;
  iovec part{message, bytes};
  msghdr header{};
  header.msg_iov = &part;
  header.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  header.msg_control = control;
  header.msg_controllen = sizeof control;
  ssize_t got = -1;
  do {
    // MSG_CMSG_CLOEXEC makes a received descriptor close-on-exec.
    got = recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  const cmsghdr* attached = got > 0 ? CMSG_FIRSTHDR(&header) : nullptr;
  // Only a single-int SCM_RIGHTS header is taken.
  if (attached != nullptr && attached->cmsg_level == SOL_SOCKET &&
      attached->cmsg_type == SCM_RIGHTS && attached->cmsg_len == CMSG_LEN(sizeof(int))) {
    std::memcpy(&fd, CMSG_DATA(attached), sizeof(int));
  }
  // MSG_TRUNC marks a message longer than `bytes`, and MSG_CTRUNC a descriptor cut off.
  if (got == static_cast<ssize_t>(bytes) && (header.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) == 0) {
    return true;
  }
  // Any descriptor that came with a rejected message is closed so it does not leak.
  if (fd >= 0) close(fd);
  fd = -1;
  return false;
}

}  // namespace platform::fence
