// The decoding child: bounds itself, reads the picture from standard input, decodes it into
// shared memory and sends that memory to its parent.
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string_view>

#include "platform/decode_fence.h"
#include "platform/decode_fence_reply.h"
#include "platform/decode_fence_seccomp.h"
#include "platform/memory.h"

namespace platform {
namespace {

using fence::Outcome;
using fence::Reply;

// Room for the libraries, their threads and buffers beside what the picture needs.
constexpr std::size_t kHeadroom = std::size_t{256} << 20;
// Decoders hold up to this many times the canvas (planes, RGBA rows, a turned copy).
constexpr std::size_t kCanvasFactor = 6;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBoundAddressSpace = false;  // the sanitizer reserves terabytes of shadow
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kBoundAddressSpace = false;
#else
constexpr bool kBoundAddressSpace = true;
#endif
#else
constexpr bool kBoundAddressSpace = true;
#endif

std::size_t addressSpaceAtStart = 0;                // after the picture was read
std::map<const std::uint8_t*, int> sharedCanvases;  // memory -> its memfd

std::size_t AddressSpaceNow() {
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[64] = {};
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  return got > 0 ? std::strtoull(text, nullptr, 10) * static_cast<std::size_t>(getpagesize()) : 0;
}

void BoundAddressSpace(std::size_t bytes) {
  if (!kBoundAddressSpace) return;
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0) return;
  const rlim_t wanted = std::min<rlim_t>(limit.rlim_max, bytes);
  if (limit.rlim_cur != RLIM_INFINITY && wanted <= limit.rlim_cur) return;
  limit.rlim_cur = wanted;
  setrlimit(RLIMIT_AS, &limit);
}

// Canvases live in memfds; the bound on the address space grows with the declared picture.
std::shared_ptr<std::uint8_t[]> SharedStorage(std::size_t bytes) {
  BoundAddressSpace(addressSpaceAtStart + kHeadroom + kCanvasFactor * bytes);
  const int fd = memfd_create("nerav-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) throw std::bad_alloc();
  void* block = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(bytes)) == 0) {
    block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  if (block == MAP_FAILED) {
    close(fd);
    throw std::bad_alloc();
  }
  auto* start = static_cast<std::uint8_t*>(block);
  sharedCanvases[start] = fd;
  return {start, [bytes](std::uint8_t* memory) {
            munmap(memory, bytes);
            const auto found = sharedCanvases.find(memory);
            if (found == sharedCanvases.end()) return;
            close(found->second);
            sharedCanvases.erase(found);
          }};
}

// Only standard input (the picture, read-only), standard output and error (/dev/null,
// read-only) and the reply socket stay open; no core files; the first bounds.
void Confine(int cpuSeconds) {
  if (close_range(fence::kReplyFd + 1, ~0U, 0) != 0) {
    for (int fd = fence::kReplyFd + 1; fd < 1024; ++fd) close(fd);
  }
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds) + 1};
  setrlimit(RLIMIT_CPU, &cpu);
  if (kBoundAddressSpace) {
    const rlimit space{kFenceMemoryCap, kFenceMemoryCap};
    setrlimit(RLIMIT_AS, &space);
  }
  // Each malloc arena of a decoder thread would reserve 64 MiB of address space.
  mallopt(M_ARENA_MAX, 2);
}

std::optional<Bytes> ReadStandardInput() {
  struct stat info {};
  if (fstat(STDIN_FILENO, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  Bytes data(static_cast<std::size_t>(info.st_size));
  std::size_t at = 0;
  while (at < data.size()) {
    const ssize_t got =
        pread(STDIN_FILENO, data.data() + at, data.size() - at, static_cast<off_t>(at));
    if (got <= 0) return std::nullopt;
    at += static_cast<std::size_t>(got);
  }
  return data;
}

void Send(const Reply& reply, int memfd) {
  iovec part{const_cast<Reply*>(&reply), sizeof reply};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  if (memfd >= 0) {
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &memfd, sizeof(int));
  }
  sendmsg(fence::kReplyFd, &message, MSG_NOSIGNAL);
}

// Decodes and sends the reply while the picture's memory is still held.
void DecodeAndReply(ChildDecoder decode) {
  const std::optional<Bytes> data = ReadStandardInput();
  if (!data) return Send({Outcome::kUnreadable}, -1);
  addressSpaceAtStart = AddressSpaceNow();
  BoundAddressSpace(addressSpaceAtStart + kHeadroom);
  convert::SetCanvasStorage(SharedStorage);
  EnterSeccomp();
  const std::optional<convert::Canvas> picture =
      decode != nullptr ? decode(*data) : convert::DecodePicture(*data);
  if (!picture) return Send({Outcome::kUnreadable}, -1);
  const auto found = sharedCanvases.find(picture->FileBytes().data());
  if (found == sharedCanvases.end()) return Send({Outcome::kTooDemanding}, -1);
  fcntl(found->second, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
  Send({Outcome::kOk, picture->Width(), picture->Height(), picture->FileBytes().size()},
       found->second);
}

}  // namespace

void RunIfDecodeChild(int argc, char** argv, ChildDecoder decode) {
  if (argc < 3 || std::string_view(argv[1]) != kDecodeChildArgument) return;
  Confine(std::max(1, std::atoi(argv[2])));
  try {
    DecodeAndReply(decode);
  } catch (const std::bad_alloc&) {
    Send({Outcome::kTooDemanding}, -1);
  }
  _exit(0);
}

}  // namespace platform
