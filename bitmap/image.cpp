// LoadImage, ReadImage and PasteImage: pictures of any format the converter reads, BMP files
// straight through the BMP reader.
#include <cctype>
#include <string>

#include "bitmap/bitmap.h"
#include "platform/file.h"

namespace nerav {

namespace {

bool EndsWithBmp(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& ch : tail) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return tail == ".bmp";
}

// Why a BMP file named by the caller cannot be opened: missing, or not a regular file.
platform::PictureReadStatus WhyNotOpened(const std::string& fileName) {
  return platform::FileExists(fileName) || !platform::PathExists(fileName)
             ? platform::PictureReadStatus::kMissing
             : platform::PictureReadStatus::kNotRegularFile;
}

}  // namespace

platform::PictureReadStatus Bitmap::ReadImage(const std::string& fileName) {
  using Status = platform::PictureReadStatus;
  holdsSpectrum_ = false;
  if (EndsWithBmp(fileName)) {
    platform::File file = platform::File::Open(fileName, platform::OpenMode::kRead);
    if (!file.IsOpen()) return WhyNotOpened(fileName);
    return ReadBmp(file) ? Status::kOk : Status::kUnreadable;
  }
  const platform::PictureRead read = platform::ReadPictureFile(fileName);
  if (read.status != Status::kOk) return read.status;
  platform::File file = platform::File::View(read.picture->FileBytes());
  return ReadBmp24(file) ? Status::kOk : Status::kUnreadable;
}

bool Bitmap::LoadImage(const std::string& fileName) {
  return ReadImage(fileName) == platform::PictureReadStatus::kOk;
}

bool Bitmap::PasteImage(const std::string& fileName, std::int32_t rowOffset,
                        std::int32_t colOffset) {
  if (EndsWithBmp(fileName)) return PasteBmp(fileName, rowOffset, colOffset);
  const platform::PictureRead read = platform::ReadPictureFile(fileName);
  if (read.status != platform::PictureReadStatus::kOk) return false;
  platform::File file = platform::File::View(read.picture->FileBytes());
  return PasteBmpFile(file, rowOffset, colOffset);
}

}  // namespace nerav
