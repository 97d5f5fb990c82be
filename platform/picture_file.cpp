// Reading a picture file into memory: refuse what is not a regular file, then decode it here
// or behind the fence.
#include "platform/picture_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <new>

#include "platform/convert/decoders.h"
#include "platform/decode_fence.h"
#include "platform/decode_fence_parent.h"
#include "platform/memory.h"

namespace platform {
namespace {

// Enough of a file's start to recognise its format.
constexpr std::size_t kSniffBytes = 64;

PictureReadStatus WhyNotOpened(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return PictureReadStatus::kMissing;
    case EACCES:
    case EPERM:
      return PictureReadStatus::kNoPermission;
    default:
      return PictureReadStatus::kCannotOpen;
  }
}

// Opens without blocking (a FIFO would otherwise wait for a writer) and checks the kind of file
// on the open descriptor, which is then the one read, so nothing can swap the file between.
PictureReadStatus OpenRegular(const std::string& path, int& fd, off_t& size) {
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return WhyNotOpened(errno);
  struct stat info {};
  if (fstat(fd, &info) != 0) return PictureReadStatus::kCannotOpen;
  size = info.st_size;
  if (S_ISDIR(info.st_mode)) return PictureReadStatus::kFolder;
  return S_ISREG(info.st_mode) ? PictureReadStatus::kOk : PictureReadStatus::kNotRegularFile;
}

// Up to `bytes` bytes from the start of the file; nullopt on a read error.
std::optional<Bytes> ReadStart(int fd, std::size_t bytes) {
  Bytes data(bytes);
  std::size_t at = 0;
  while (at < data.size()) {
    const ssize_t got = pread(fd, data.data() + at, data.size() - at, static_cast<off_t>(at));
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    at += static_cast<std::size_t>(got);
  }
  data.resize(at);
  return data;
}

PictureReadStatus Decode(int fd, off_t size, PictureRead& result) {
  if (CurrentDecodeFence().enabled) {
    const std::optional<Bytes> start = ReadStart(fd, kSniffBytes);
    if (!start) return PictureReadStatus::kCannotOpen;
    result.format = convert::SniffFormat(*start);
    return DecodeInChild(fd, result.picture);
  }
  const std::optional<Bytes> data = ReadStart(fd, static_cast<std::size_t>(size));
  if (!data) return PictureReadStatus::kCannotOpen;
  result.format = convert::SniffFormat(*data);
  convert::TakeRefusedSize();
  result.picture = convert::DecodePicture(*data);
  if (result.picture) return PictureReadStatus::kOk;
  const auto refused = convert::TakeRefusedSize();
  if (!refused) return PictureReadStatus::kUnreadable;
  NoteTooLarge(*refused);
  return PictureReadStatus::kTooLarge;
}

}  // namespace

PictureRead ReadPictureFile(const std::string& path) {
  PictureRead result;
  int fd = -1;
  off_t size = 0;
  result.status = OpenRegular(path, fd, size);
  if (result.status == PictureReadStatus::kOk) {
    try {
      result.status = Decode(fd, size, result);
    } catch (const std::bad_alloc&) {
      result.status = PictureReadStatus::kNoMemory;
    }
    if (result.status != PictureReadStatus::kOk) result.picture.reset();
  }
  if (fd >= 0) close(fd);
  return result;
}

PictureRead ReadPictureBytes(std::span<const std::uint8_t> bytes) {
  PictureRead result;
  try {
    if (!CurrentDecodeFence().enabled) {
      result.format = convert::SniffFormat(bytes);
      result.picture = convert::DecodePicture(bytes);
      result.status = result.picture ? PictureReadStatus::kOk : PictureReadStatus::kUnreadable;
      return result;
    }
    // The fence decodes from a descriptor: the bytes are handed over as an anonymous file.
    const int fd = memfd_create("picture", MFD_CLOEXEC);
    if (fd < 0) return {.status = PictureReadStatus::kNoMemory};
    std::size_t at = 0;
    while (at < bytes.size()) {
      const ssize_t put = write(fd, bytes.data() + at, bytes.size() - at);
      if (put <= 0) break;
      at += static_cast<std::size_t>(put);
    }
    result.status = at == bytes.size() ? Decode(fd, static_cast<off_t>(bytes.size()), result)
                                       : PictureReadStatus::kNoMemory;
    close(fd);
  } catch (const std::bad_alloc&) {
    result.status = PictureReadStatus::kNoMemory;
  }
  if (result.status != PictureReadStatus::kOk) result.picture.reset();
  return result;
}

std::string DescribePicture(const PictureRead& read) {
  if (!read.picture) return {};
  return (read.format.empty() ? std::string("picture") : read.format) + ' ' +
         std::to_string(read.picture->Width()) + " × " + std::to_string(read.picture->Height());
}

namespace {

// The last size NoteTooLarge kept; the read and its message may come on different threads.
std::atomic<std::int64_t> tooLargeWidth{0};
std::atomic<std::int64_t> tooLargeHeight{0};

}  // namespace

void NoteTooLarge(const convert::PictureSize& size) {
  tooLargeWidth = size.width;
  tooLargeHeight = size.height;
}

convert::PictureSize LastTooLarge() {
  return {.width = tooLargeWidth.load(), .height = tooLargeHeight.load()};
}

std::string DescribePictureRead(PictureReadStatus status) {
  switch (status) {
    case PictureReadStatus::kTooLarge: {
      const convert::PictureSize size = LastTooLarge();
      return "the picture is " + std::to_string(size.width) + " × " + std::to_string(size.height) +
             ", over the 100-megapixel limit";
    }
    case PictureReadStatus::kOk:
      return "read";
    case PictureReadStatus::kMissing:
      return "no such file";
    case PictureReadStatus::kNoPermission:
      return "permission denied";
    case PictureReadStatus::kCannotOpen:
      return "it cannot be opened";
    case PictureReadStatus::kFolder:
      return "it is a folder, not a picture file";
    case PictureReadStatus::kNotRegularFile:
      return "not a regular file";
    case PictureReadStatus::kUnreadable:
      return "not a picture format that can be read, or damaged";
    case PictureReadStatus::kTooDemanding:
      return "the picture is damaged or too demanding";
    case PictureReadStatus::kNoMemory:
      return "not enough memory";
    case PictureReadStatus::kStopped:
      return "reading was stopped";
  }
  return "cannot be read";
}

}  // namespace platform
