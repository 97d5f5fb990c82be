// Reading a picture file into memory: refuse what is not a regular file, read, decode.
#include "platform/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "platform/convert/decoders.h"
#include "platform/file.h"

namespace platform {
namespace {

// Opens without blocking (a FIFO would otherwise wait for a writer) and checks the kind of file
// on the open descriptor, so nothing can swap the file between the check and the read.
PictureReadStatus OpenRegular(const std::string& path, int& fd) {
  fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return PictureReadStatus::kMissing;
  struct stat info {};
  if (fstat(fd, &info) != 0) return PictureReadStatus::kMissing;
  return S_ISREG(info.st_mode) ? PictureReadStatus::kOk : PictureReadStatus::kNotRegularFile;
}

}  // namespace

PictureRead ReadPictureFile(const std::string& path) {
  PictureRead result;
  int fd = -1;
  result.status = OpenRegular(path, fd);
  if (fd >= 0) close(fd);
  if (result.status != PictureReadStatus::kOk) return result;
  try {
    const std::optional<Bytes> data = ReadWholeFile(path);
    if (!data) {
      result.status = PictureReadStatus::kMissing;
      return result;
    }
    result.format = convert::SniffFormat(*data);
    result.picture = convert::DecodePicture(*data);
    result.status = result.picture ? PictureReadStatus::kOk : PictureReadStatus::kUnreadable;
  } catch (const std::bad_alloc&) {
    result.picture.reset();
    result.status = PictureReadStatus::kNoMemory;
  }
  return result;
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
  }
  return "cannot be read";
}

}  // namespace platform
