// Choosing the hand-over for this kernel, and copying a picture out of the decoding child.
#include "platform/decode_fence_handover.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/bmp_header.h"
#include "platform/memory.h"

namespace platform {
namespace {

// Up to 127 bytes of a small system file; empty when it cannot be read.
std::string ReadSmallFile(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char text[128] = {};
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  return got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
}

// The chosen setting (in brackets) is one that gives huge pages to a memfd whose mapping is
// advised MADV_HUGEPAGE.
bool GivesHugePages(const std::string& setting) {
  for (const std::string_view chosen : {"[always]", "[within_size]", "[advise]", "[force]"}) {
    if (setting.find(chosen) != std::string::npos) return true;
  }
  return false;
}

// True when shared memory gets 2 MiB pages: the setting for that size, unless it inherits the
// general one (or the kernel has no settings by size).
bool SharedMemoryHasHugePages() {
  const std::string bySize =
      ReadSmallFile("/sys/kernel/mm/transparent_hugepage/hugepages-2048kB/shmem_enabled");
  if (!bySize.empty() && bySize.find("[inherit]") == std::string::npos) {
    return GivesHugePages(bySize);
  }
  return GivesHugePages(ReadSmallFile("/sys/kernel/mm/transparent_hugepage/shmem_enabled"));
}

// True when this process may read its child's memory: Yama (where present) lets a parent read
// its descendants up to scope 1, and process_vm_readv is not refused outright (a container's
// filter), which reading this process's own memory shows.
bool MayReadChildMemory() {
  const std::string yama = ReadSmallFile("/proc/sys/kernel/yama/ptrace_scope");
  if (!yama.empty() && yama[0] != '0' && yama[0] != '1') return false;
  char source = 1;
  char target = 0;
  iovec local{&target, 1};
  iovec remote{&source, 1};
  return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == 1 && target == 1;
}

FenceHandOver Decide() {
  if (SharedMemoryHasHugePages() || !MayReadChildMemory()) return FenceHandOver::kSharedMemory;
  return FenceHandOver::kCopy;
}

}  // namespace

FenceHandOver ResolveHandOver(FenceHandOver wanted) {
  static const FenceHandOver suited = Decide();
  return wanted == FenceHandOver::kAuto ? suited : wanted;
}

bool ChildPictureCopy::Follow(const fence::Reply& reply) {
  if (address_ != 0 && reply.address == address_ && reply.width == width_ &&
      reply.height == height_) {
    return true;
  }
  address_ = 0;
  memory_.reset();
  if (!convert::SizeAccepted(reply.width, reply.height) || reply.address == 0) return false;
  const std::size_t rowBytes = bmp::RowBytes24(reply.width);
  const std::size_t bytes =
      convert::kBmpHeaderBytes + rowBytes * static_cast<std::size_t>(reply.height);
  if (reply.bytes != bytes) return false;
  memory_.reset(static_cast<std::uint8_t*>(AllocateLarge(bytes)),
                [bytes](std::uint8_t* block) { FreeLarge(block, bytes); });
  address_ = reply.address;
  width_ = reply.width;
  height_ = reply.height;
  rowBytes_ = rowBytes;
  rowsCopied_ = 0;
  return true;
}

// Rows are stored bottom-up: rows [first, first + count) from the top are one stretch.
bool ChildPictureCopy::CopyRows(int first, int count) {
  const std::size_t start =
      convert::kBmpHeaderBytes + static_cast<std::size_t>(height_ - first - count) * rowBytes_;
  const std::size_t bytes = static_cast<std::size_t>(count) * rowBytes_;
  for (std::size_t at = 0; at < bytes;) {
    iovec local{memory_.get() + start + at, bytes - at};
    iovec remote{reinterpret_cast<void*>(static_cast<std::uintptr_t>(address_ + start + at)),
                 bytes - at};
    const ssize_t got = process_vm_readv(pid_, &local, 1, &remote, 1, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += static_cast<std::size_t>(got);
  }
  rowsCopied_ = first + count;
  return true;
}

void ChildPictureCopy::TakeRows(const fence::Reply& rows) {
  if (!Follow(rows) || rows.firstRow != rowsCopied_ || rows.rowCount <= 0 ||
      rows.rowCount > height_ - rowsCopied_) {
    return;
  }
  CopyRows(rows.firstRow, rows.rowCount);
}

std::optional<convert::DecodedPicture> ChildPictureCopy::Finish(const fence::Reply& done,
                                                                bool (*stopRequested)()) {
  if (!Follow(done)) return std::nullopt;
  // A 300 MB picture takes a good part of a second to copy: bands of 8 MB keep a stop prompt.
  constexpr std::size_t kBandBytes = std::size_t{8} << 20;
  const int band = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes_));
  while (rowsCopied_ < height_) {
    if (stopRequested != nullptr && stopRequested()) return std::nullopt;
    if (!CopyRows(rowsCopied_, std::min(band, height_ - rowsCopied_))) return std::nullopt;
  }
  address_ = 0;
  return convert::DecodedPicture::Adopt(width_, height_, std::move(memory_), done.bytes);
}

}  // namespace platform
