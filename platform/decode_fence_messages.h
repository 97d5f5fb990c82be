// The messages between the parent and a decoding child, over one SOCK_SEQPACKET socket, with
// descriptors attached: the job (the picture file, read-only) and the replies (the shared
// memory a picture is being filled in, then the outcome with the picture's memory, or where the
// picture lies in the child's own memory, for the parent to copy).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace platform::fence {

struct Job {
  std::int32_t cpuSeconds = 1;
  std::uint32_t handOver = 0;  // a resolved FenceHandOver: kSharedMemory or kCopy
};

enum class Outcome : std::uint32_t {
  kFilling = 1,  // a picture of `bytes` is being decoded into the attached memory; more follows
  kOk = 2,       // the picture is in the attached memory or at `address`; last message
  kUnreadable = 3,
  kTooDemanding = 4,
  kRows = 5,      // rows [firstRow, firstRow + rowCount) of the picture at `address` are final
  kTooLarge = 6,  // the picture declares `width` × `height`, over the converter's limit
};

struct Reply {
  Outcome outcome = Outcome::kTooDemanding;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint64_t bytes = 0;    // the size of the BMP byte image
  std::uint64_t address = 0;  // where it lies in the child, which waits to be copied from
  std::int32_t firstRow = 0;  // counted from the top
  std::int32_t rowCount = 0;
  std::uint32_t flattened = 0;  // kOk: transparent pixels were laid on the background
};

// The child's socket; its standard descriptors are /dev/null, read-only.
inline constexpr int kSocketFd = 3;

// Sends one message with at most one descriptor (-1 for none); false on failure.
bool SendMessage(int socket, const void* message, std::size_t bytes, int fd);
// Receives one message of exactly `bytes` bytes and its descriptor, if any (else fd is -1);
// false on failure, end of stream or a message of another size.
bool ReceiveMessage(int socket, void* message, std::size_t bytes, int& fd);

}  // namespace platform::fence
