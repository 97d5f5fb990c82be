// Reading a picture file into memory: refuse what is not a regular file, then decode it here
// or behind the fence.
#include "platform/picture_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "platform/convert/decoders.h"
#include "platform/decode_fence.h"
#include "platform/decode_fence_parent.h"
#include "platform/memory.h"

namespace platform {
namespace {

// Enough of a file's start to recognise its format.
constexpr std::size_t kSniffBytes = 64;

// Opens without blocking (a FIFO would otherwise wait for a writer) and checks the kind of file
// on the open descriptor, which is then the one read, so nothing can swap the file between.
PictureReadStatus OpenRegular(const std::string& path, int& fd, off_t& size) {
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return PictureReadStatus::kMissing;
  struct stat info {};
  if (fstat(fd, &info) != 0) return PictureReadStatus::kMissing;
  size = info.st_size;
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
    if (!start) return PictureReadStatus::kMissing;
    result.format = convert::SniffFormat(*start);
    return DecodeInChild(fd, result.picture);
  }
  const std::optional<Bytes> data = ReadStart(fd, static_cast<std::size_t>(size));
  if (!data) return PictureReadStatus::kMissing;
  result.format = convert::SniffFormat(*data);
  result.picture = convert::DecodePicture(*data);
  return result.picture ? PictureReadStatus::kOk : PictureReadStatus::kUnreadable;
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

const char* DescribePictureRead(PictureReadStatus status) {
  switch (status) {
    case PictureReadStatus::kOk:
      return "read";
    case PictureReadStatus::kMissing:
      return "no such file, or it cannot be opened";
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
