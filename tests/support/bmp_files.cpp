// BMP files built field by field.
#include "tests/support/bmp_files.h"

#include <algorithm>

#include "platform/bmp_header.h"

namespace nerav::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends `bytes` bytes of a little-endian value (zeros past its four bytes).
void Put(Bytes& out, std::uint32_t value, int bytes) {
  // Writes little-endian bytes, lowest first: Put(out, 0x1234, 2) appends 0x34, 0x12, and Put(out,
  // 0, 8) appends eight zeros.
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>(i < 4 ? value >> (8 * i) : 0));
}

Bytes InfoHeader(const BmpFields& f) {
  Bytes info;
  // The 12-byte core header has 16-bit width and height and no compression, size or palette-count
  // fields.
  if (f.infoSize == 12) {
    Put(info, 12, 4);
    Put(info, static_cast<std::uint32_t>(f.width), 2);
    Put(info, static_cast<std::uint32_t>(f.height), 2);
    Put(info, 1, 2);
    Put(info, f.bits, 2);
    return info;
  }
  Put(info, f.infoSize, 4);
  Put(info, static_cast<std::uint32_t>(f.width), 4);
  Put(info, static_cast<std::uint32_t>(f.height), 4);
  Put(info, 1, 2);
  Put(info, f.bits, 2);
  Put(info, f.compression, 4);
  Put(info, static_cast<std::uint32_t>(f.rows.size()), 4);
  Put(info, 0, 2 * 4);  // resolutions
  Put(info, f.coloursUsed, 4);
  Put(info, 0, 4);  // important colours
  // The masks follow the 40 fixed bytes. resize then pads with zeros up to infoSize, so masks fall
  // inside a larger header; with infoSize 40 and three masks, the header grows to 52 bytes.
  for (const std::uint32_t mask : f.masks) Put(info, mask, 4);
  info.resize(std::max<std::size_t>(info.size(), f.infoSize), 0);
  return info;
}

}  // namespace

std::vector<std::uint8_t> BuildBmp(const BmpFields& fields) {
  Bytes file = {'B', 'M'};
  // The file size and data offset are written as zeros here and patched at the end, once the whole
  // file is built.
  Put(file, 0, 4 + 4 + 4);  // file size, reserved, data offset: set below
  const Bytes info = InfoHeader(fields);
  file.insert(file.end(), info.begin(), info.end());
  for (const std::uint32_t colour : fields.palette)
    Put(file, colour, fields.infoSize == 12 ? 3 : 4);
  file.insert(file.end(), fields.gap, 0xEE);
  const std::size_t offset =
      fields.dataOffset < 0 ? file.size() : static_cast<std::size_t>(fields.dataOffset);
  // An offset past the end pads the file with zero bytes up to it.
  file.resize(std::max(file.size(), offset));
  file.insert(file.end(), fields.rows.begin(), fields.rows.end());
  platform::bmp::Put32(&file[2], static_cast<std::uint32_t>(file.size()));
  platform::bmp::Put32(&file[10], static_cast<std::uint32_t>(offset));
  return file;
}

}  // namespace nerav::test
