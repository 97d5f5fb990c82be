// Finding the orientation tag in EXIF data, every offset checked against the data's end.
#include "platform/convert/exif.h"

#include <cstring>

namespace platform::convert {
namespace {

constexpr std::uint8_t kExifSignature[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint32_t kOrientationTag = 0x0112;
constexpr std::uint32_t kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

class TiffReader {
 public:
  TiffReader(std::span<const std::uint8_t> data, bool bigEndian) : data_(data), big_(bigEndian) {}
  std::uint32_t U16(std::size_t at) const {
    // Reads that would pass the end give 0, so an offset that runs off the data yields zeros
    // rather than stray bytes.
    if (at + 2 > data_.size()) return 0;
    return big_ ? std::uint32_t{data_[at]} << 8 | data_[at + 1]
                : std::uint32_t{data_[at + 1]} << 8 | data_[at];
  }
  std::uint32_t U32(std::size_t at) const {
    // Two 16-bit halves, ordered by the byte order, so it keeps U16's bound check.
    return big_ ? U16(at) << 16 | U16(at + 2) : U16(at + 2) << 16 | U16(at);
  }

 private:
  std::span<const std::uint8_t> data_;
  bool big_;
};

}  // namespace

int ExifOrientation(std::span<const std::uint8_t> app1) {
  // Fourteen bytes guarantee the byte-order mark and the IFD0 offset at TIFF bytes 4..7.
  if (app1.size() < sizeof kExifSignature + 8 ||
      std::memcmp(app1.data(), kExifSignature, sizeof kExifSignature) != 0) {
    return 1;
  }
  const auto tiff = app1.subspan(sizeof kExifSignature);
  bool bigEndian = false;
  if (tiff[0] == 'M' && tiff[1] == 'M')
    bigEndian = true;
  else if (tiff[0] != 'I' || tiff[1] != 'I')
    return 1;
  const TiffReader reader(tiff, bigEndian);
  const std::size_t ifd = reader.U32(4);
  // The offset must lie past the 8-byte TIFF header and leave room for the 2-byte entry count.
  if (ifd < 8 || ifd + 2 > tiff.size()) return 1;
  const std::size_t entries = reader.U16(ifd);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t entry = ifd + 2 + i * kEntryBytes;
    // A count larger than the data holds ends the search with the default 1.
    if (entry + kEntryBytes > tiff.size()) break;
    if (reader.U16(entry) != kOrientationTag) continue;
    if (reader.U16(entry + 2) != kShortType) return 1;
    // A SHORT value sits in the first two of the entry's last four bytes, e.g. big-endian 00 06
    // reads as 6.
    const std::uint32_t value = reader.U16(entry + 8);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

}  // namespace platform::convert
