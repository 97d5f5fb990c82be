// The decoding child: bounds itself, waits for the picture file its parent sends, decodes it
// into shared memory and sends that memory back, or into its own memory and waits while the
// parent copies it.
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string_view>
#include <utility>

#include "platform/decode_fence.h"
#include "platform/decode_fence_messages.h"
#include "platform/decode_fence_seccomp.h"
#include "platform/memory.h"

namespace platform {
namespace {

using fence::Outcome;
using fence::Reply;

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// Room for the libraries, their threads and buffers beside what the picture needs.
constexpr std::size_t kHeadroom = std::size_t{256} << 20;
// Decoders hold up to this many times the picture (planes, RGBA rows, a turned copy).
constexpr std::size_t kPictureFactor = 6;

// A large block (the picture file's bytes) may take this much address space beyond its size:
// its rounding and alignment to huge pages.
constexpr std::size_t kLargeBlockSlack = std::size_t{4} << 20;

std::size_t addressSpaceAtStart = 0;                // with the picture file's bytes
std::map<const std::uint8_t*, int> sharedPictures;  // memory -> its memfd

std::size_t AddressSpaceNow() {
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[64] = {};
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  return got > 0 ? std::strtoull(text, nullptr, 10) * static_cast<std::size_t>(getpagesize()) : 0;
}

std::size_t boundInForce = 0;  // 0 until the first bound below the cap

// Sets the address-space bound to `bytes` (within the cap) unless a larger one is in force.
void BoundAddressSpace(std::size_t bytes) {
  if (!kFenceBoundsAddressSpace || (boundInForce != 0 && bytes <= boundInForce)) return;
  boundInForce = std::min(bytes, kFenceMemoryCap);
  const rlimit limit{boundInForce, kFenceMemoryCap};
  setrlimit(RLIMIT_AS, &limit);
}

void BoundForPicture(std::size_t bytes) {
  BoundAddressSpace(addressSpaceAtStart + kHeadroom + kPictureFactor * bytes);
}

// Memory laid out while waiting for the picture, for the first picture that fits in it: the
// first touch of fresh memory (the kernel clearing its pages) then costs the decoder nothing.
std::uint8_t* prepared = nullptr;
std::size_t preparedBytes = 0;

void PreparePicture(std::size_t bytes) {
  if (bytes == 0 || bytes > kFenceMemoryCap / kPictureFactor) return;
  auto* block = static_cast<std::uint8_t*>(AllocateLarge(bytes));
  if (madvise(block, bytes, MADV_POPULATE_WRITE) != 0) {
    FreeLarge(block, bytes);
    return;
  }
  prepared = block;
  preparedBytes = bytes;
}

// Pictures copied by the parent live in the large-block heap (huge pages), as in process, or in
// the prepared memory; the bound on the address space grows with the declared picture.
std::shared_ptr<std::uint8_t[]> OwnStorage(std::size_t bytes) {
  BoundForPicture(bytes);
  if (prepared != nullptr && bytes <= preparedBytes) {
    const std::size_t held = preparedBytes;
    return {std::exchange(prepared, nullptr),
            [held](std::uint8_t* block) { FreeLarge(block, held); }};
  }
  return {static_cast<std::uint8_t*>(AllocateLarge(bytes)),
          [bytes](std::uint8_t* block) { FreeLarge(block, bytes); }};
}

// Pictures handed over as memory live in memfds, bounded likewise. The parent is told of each
// as soon as it exists, so that it can lay out the memory's pages while the decoder fills them.
std::shared_ptr<std::uint8_t[]> SharedStorage(std::size_t bytes) {
  BoundForPicture(bytes);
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
  madvise(block, bytes, MADV_HUGEPAGE);  // taken where shared memory may use huge pages
  const fence::Reply filling{Outcome::kFilling, 0, 0, bytes};
  fence::SendMessage(fence::kSocketFd, &filling, sizeof filling, fd);
  auto* start = static_cast<std::uint8_t*>(block);
  sharedPictures[start] = fd;
  return {start, [bytes](std::uint8_t* memory) {
            munmap(memory, bytes);
            const auto found = sharedPictures.find(memory);
            if (found == sharedPictures.end()) return;
            close(found->second);
            sharedPictures.erase(found);
          }};
}

// Only the socket to the parent and the standard descriptors (/dev/null, read-only) stay
// open; no core files, no new privileges, death with the parent, the address space capped.
void Confine() {
  if (close_range(fence::kSocketFd + 1, ~0U, 0) != 0) {
    for (int fd = fence::kSocketFd + 1; fd < 1024; ++fd) close(fd);
  }
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  if (kFenceBoundsAddressSpace) {
    const rlimit space{kFenceMemoryCap, kFenceMemoryCap};
    setrlimit(RLIMIT_AS, &space);
  }
  // Each malloc arena of a decoder thread would reserve 64 MiB of address space.
  mallopt(M_ARENA_MAX, 2);
}

std::optional<Bytes> ReadPicture(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  Bytes data(static_cast<std::size_t>(info.st_size));
  std::size_t at = 0;
  while (at < data.size()) {
    const ssize_t got = pread(fd, data.data() + at, data.size() - at, static_cast<off_t>(at));
    if (got <= 0) return std::nullopt;
    at += static_cast<std::size_t>(got);
  }
  return data;
}

void Send(const Reply& reply, int memfd) {
  fence::SendMessage(fence::kSocketFd, &reply, sizeof reply, memfd);
}

// Decodes and sends the reply while the picture's memory is still held; a picture to be copied
// stays until the parent closes the socket (or kills this process).
void DecodeAndReply(ChildDecoder decode, int pictureFd, bool copied) {
  std::optional<Bytes> data = ReadPicture(pictureFd);
  close(pictureFd);
  if (!data) return Send({Outcome::kUnreadable}, -1);
  addressSpaceAtStart += data->capacity() + kLargeBlockSlack;
  BoundAddressSpace(addressSpaceAtStart + kHeadroom);
  convert::SetPictureStorage(copied ? OwnStorage : SharedStorage);
  // A picture to be copied is copied in part while the decoder goes on.
  const convert::RowsDone rowsDone = [](const convert::DecodedPicture& picture, int first,
                                        int count) {
    const auto file = picture.FileBytes();
    Send({Outcome::kRows, picture.Width(), picture.Height(), file.size(),
          reinterpret_cast<std::uintptr_t>(file.data()), first, count},
         -1);
  };
  const ChildDecoder run = decode != nullptr ? decode : convert::DecodePicture;
  convert::TakeRefusedSize();
  const std::optional<convert::DecodedPicture> picture =
      run(*data, copied ? rowsDone : convert::RowsDone());
  if (!picture) {
    const auto refused = convert::TakeRefusedSize();
    if (!refused) return Send({Outcome::kUnreadable}, -1);
    const auto side = [](std::int64_t value) {
      return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
    };
    return Send({Outcome::kTooLarge, side(refused->width), side(refused->height)}, -1);
  }
  const auto file = picture->FileBytes();
  if (copied) {
    Send({Outcome::kOk, picture->Width(), picture->Height(), file.size(),
          reinterpret_cast<std::uintptr_t>(file.data()), 0, 0, picture->Flattened()},
         -1);
    char letGo = 0;
    while (read(fence::kSocketFd, &letGo, 1) < 0 && errno == EINTR) {
    }
    return;
  }
  const auto found = sharedPictures.find(file.data());
  if (found == sharedPictures.end()) return Send({Outcome::kTooDemanding}, -1);
  fcntl(found->second, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
  Send({Outcome::kOk, picture->Width(), picture->Height(), file.size(), 0, 0, 0,
        picture->Flattened()},
       found->second);
}

}  // namespace

void RunIfDecodeChild(int argc, char** argv, ChildDecoder decode) {
  if (argc < 2 || std::string_view(argv[1]) != kDecodeChildArgument) return;
  Confine();
  // Everything that does not depend on the picture is done before waiting for it, so that
  // a child started ahead of need starts decoding at once: with the size of picture expected
  // (argv[2]), its memory too.
  if (argc >= 3) PreparePicture(std::strtoull(argv[2], nullptr, 10));
  addressSpaceAtStart = AddressSpaceNow();
  EnterSeccomp();
  // Started ahead of need, the child waits here for its one picture.
  fence::Job job;
  int pictureFd = -1;
  if (!fence::ReceiveMessage(fence::kSocketFd, &job, sizeof job, pictureFd) || pictureFd < 0) {
    _exit(0);
  }
  const auto cpuSeconds = static_cast<rlim_t>(std::max(1, job.cpuSeconds));
  const rlimit cpu{cpuSeconds, cpuSeconds + 1};
  setrlimit(RLIMIT_CPU, &cpu);
  try {
    DecodeAndReply(decode, pictureFd,
                   job.handOver == static_cast<std::uint32_t>(FenceHandOver::kCopy));
  } catch (const std::bad_alloc&) {
    Send({Outcome::kTooDemanding}, -1);
  }
  _exit(0);
}

}  // namespace platform
