// LoadImage, ReadImage and PasteImage: pictures of any format the converter reads, whatever
// their names.
#include <string>

#include "bitmap/bitmap.h"
#include "platform/file.h"

namespace nerav {

// Every picture file, whatever its name, is read by the converter (behind the decoding fence
// when it is set up) and comes here as a 24-bit BMP image.
platform::PictureReadStatus Bitmap::ReadImage(const std::string& fileName) {
  using Status = platform::PictureReadStatus;
  holdsSpectrum_ = false;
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
  const platform::PictureRead read = platform::ReadPictureFile(fileName);
  if (read.status != platform::PictureReadStatus::kOk) return false;
  platform::File file = platform::File::View(read.picture->FileBytes());
  return PasteBmpFile(file, rowOffset, colOffset);
}

}  // namespace nerav
