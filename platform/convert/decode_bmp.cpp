// BMP sources of every common kind: 1, 2, 4, 8, 16, 24 and 32 bits, RLE4 and RLE8, bit fields,
// top-down rows, the OS/2 core header, and JPEG or PNG data wrapped in a BMP. The header fields,
// row lengths and palette indexes come from the program's one BMP parser (bmp_header.h); this
// adds the kinds beyond it.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

constexpr std::size_t kFileHeaderBytes = bmp::kFileHeaderSize;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = bmp::kInfoHeaderSize;

// Values of the header's compression field; kJpeg and kPng mark a whole JPEG or PNG file stored
// where the pixel rows would be.
enum Compression : std::uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,
  kJpeg = 4,
  kPng = 5,
  kAlphaBitFields = 6,
};

// Reads past the end give 0 instead of overrunning; Get32 inherits this per half, so a value
// straddling the end keeps only its low half.
std::uint32_t Get16(Data data, std::size_t at) {
  return at + 2 <= data.size() ? std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 : 0;
}
std::uint32_t Get32(Data data, std::size_t at) {
  return Get16(data, at) | Get16(data, at + 2) << 16;
}

// One channel described by a bit mask, scaled to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t maximum = 0;

  // shift is the position of the mask's lowest set bit and maximum the mask moved down to bit 0:
  // 0x03E0 gives shift 5 and maximum 31.
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    maximum = m >> shift;
  }
  // Scales the field to 0..255, rounding to nearest: with maximum 31, 31 gives (7905 + 15) / 31 =
  // 255 and 16 gives 132. A channel without a mask reads 0.
  std::uint8_t Of(std::uint32_t value) const {
    if (maximum == 0) return 0;
    const std::uint64_t v = (value & mask) >> shift;
    return static_cast<std::uint8_t>((v * 255 + maximum / 2) / maximum);
  }
};

struct Layout {
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  std::uint32_t depth = 0;
  std::uint32_t compression = kRgb;
  std::size_t pixelOffset = 0;
  std::array<Channel, 4> channels;                   // red, green, blue, alpha
  // Entries keep the file's byte order, which is also the order of the picture's rows, so they are
  // copied into pixels unchanged.
  std::vector<std::array<std::uint8_t, 3>> palette;  // blue, green, red
};

std::optional<Layout> ReadLayout(Data data) {
  const bmp::Header header = bmp::ReadHeader(data);
  if (data.size() < kFileHeaderBytes + 4 || !header.signature) return std::nullopt;
  const std::uint32_t infoBytes = header.infoSize;
  // The information header must be 12 to 4096 bytes long and end inside the file.
  if (infoBytes < kCoreHeaderBytes || infoBytes > 4096 ||
      kFileHeaderBytes + infoBytes > data.size()) {
    return std::nullopt;
  }
  const std::size_t info = kFileHeaderBytes;
  Layout layout;
  std::size_t paletteEntryBytes = 4;
  std::uint32_t coloursUsed = 0;
  // The OS/2 core header has 16-bit unsigned width and height, so it is never top-down; it has no
  // compression or colour count, and 3-byte palette entries.
  if (infoBytes == kCoreHeaderBytes) {
    layout.width = Get16(data, info + 4);
    layout.height = Get16(data, info + 6);
    layout.depth = Get16(data, info + 10);
    paletteEntryBytes = 3;
  } else {
    layout.width = header.width;
    layout.height = header.height;
    layout.depth = header.depth;
    // Compression lies at bytes 16..19 of the information header and the colour count at 32..35,
    // so each is read only when the header reaches that far.
    if (infoBytes >= 20) layout.compression = header.compression;
    if (infoBytes >= 36) coloursUsed = header.coloursUsed;
  }
  if (layout.height < 0) {
    layout.topDown = true;
    layout.height = -layout.height;
  }
  if (!SizeAccepted(layout.width, layout.height)) return std::nullopt;

  std::size_t next = info + infoBytes;
  const bool fields = layout.compression == kBitFields || layout.compression == kAlphaBitFields;
  if (fields) {
    const std::size_t maskCount = layout.compression == kAlphaBitFields ? 4 : 3;
    std::size_t at = info + kInfoHeaderBytes;
    // A 40-byte header is followed by its masks, which move the palette and pixels along; a longer
    // header must hold them itself, so one of 44 bytes is refused.
    if (infoBytes == kInfoHeaderBytes)
      next += 4 * maskCount;  // masks follow the header
    else if (infoBytes < kInfoHeaderBytes + 4 * maskCount)
      return std::nullopt;
    if (next > data.size()) return std::nullopt;
    for (std::size_t k = 0; k < maskCount; ++k, at += 4)
      layout.channels[k] = Channel(Get32(data, at));
    // A header of 56 bytes or more holds an alpha mask at its byte 52.
    if (infoBytes >= 56) layout.channels[3] = Channel(Get32(data, info + 52));
  } else if (layout.depth == 16) {
    // Defaults without masks: 5 bits each of red, green and blue at 16 bits, 8 bits each at 32
    // bits, neither with alpha.
    layout.channels = {Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel()};
  } else if (layout.depth == 32) {
    layout.channels = {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF), Channel()};
  }
  if (infoBytes >= 56 && !fields && layout.depth == 32 && layout.compression == kRgb) {
    layout.channels[3] = Channel(Get32(data, info + 52));
  }

  // The pixel offset field, when it is plausible, also bounds the palette.
  const std::uint32_t offset = header.dataOffset;
  // An offset inside the header or masks, or at or past the file's end, is ignored and the pixels
  // are taken to follow the palette.
  const bool offsetGiven = offset >= next && offset < data.size();
  if (layout.depth >= 1 && layout.depth <= 8) {
    const std::size_t most = std::size_t{1} << layout.depth;
    // Depth 8 with a colour count of 0 or 300 allows 256 entries; the bytes before the pixel
    // offset then cap it, so 64 bytes of 4-byte entries leave 16. A palette of none is refused.
    std::size_t count = coloursUsed == 0 || coloursUsed > most ? most : coloursUsed;
    count = std::min(count, ((offsetGiven ? offset : data.size()) - next) / paletteEntryBytes);
    if (count == 0) return std::nullopt;
    layout.palette.resize(count);
    for (std::size_t i = 0; i < count; ++i, next += paletteEntryBytes) {
      layout.palette[i] = {data[next], data[next + 1], data[next + 2]};
    }
  }
  layout.pixelOffset = offsetGiven ? offset : next;
  return layout;
}

// Compression and depth pairs the readers below handle; JPEG and PNG data are dispatched before
// this is asked.
bool KnownKind(const Layout& layout) {
  switch (layout.compression) {
    case kRgb:
      return layout.depth == 1 || layout.depth == 2 || layout.depth == 4 || layout.depth == 8 ||
             layout.depth == 16 || layout.depth == 24 || layout.depth == 32;
    case kRle8:
      return layout.depth == 8;
    case kRle4:
      return layout.depth == 4;
    case kBitFields:
    case kAlphaBitFields:
      return layout.depth == 16 || layout.depth == 32;
    default:
      return false;
  }
}

// Uncompressed rows; false when the file ends before the last row.
bool ReadRows(Data data, const Layout& layout, DecodedPicture& picture,
              std::vector<std::uint8_t>& alpha) {
  const auto width = static_cast<std::size_t>(layout.width);
  const auto rowBytes = static_cast<std::size_t>(bmp::RowBytes(layout.width, layout.depth));
  const std::size_t lastRowBytes = (width * layout.depth + 7) / 8;
  const auto height = static_cast<std::size_t>(layout.height);
  const std::size_t available = data.size() - layout.pixelOffset;
  // Only the last row's used bytes are required, not its padding: width 5 at 24 bits has 16-byte
  // rows with 15 used, so two rows need 31 bytes.
  if (available < (height - 1) * rowBytes + lastRowBytes) return false;
  const bool hasAlpha = layout.channels[3].mask != 0;
  if (hasAlpha) alpha.assign(width * height, 0);
  for (std::size_t fileRow = 0; fileRow < height; ++fileRow) {
    const std::uint8_t* in = data.data() + layout.pixelOffset + fileRow * rowBytes;
    // Bottom-up files store the lowest row first, so file row 0 lands at row height - 1.
    const int top = static_cast<int>(layout.topDown ? fileRow : height - 1 - fileRow);
    std::uint8_t* out = picture.Row(top);
    if (layout.depth == 24) {
      // 24-bit rows already hold blue, green, red, so they are copied directly.
      std::copy(in, in + 3 * width, out);
    } else if (layout.depth <= 8) {
      for (std::size_t x = 0; x < width; ++x, out += 3) {
        const std::size_t index = bmp::PaletteIndex(in, x, layout.depth);
        if (index < layout.palette.size())
          std::copy_n(layout.palette[index].data(), 3, out);
        else
          std::fill_n(out, 3, 0);
      }
    } else {
      const std::size_t bytes = layout.depth / 8;
      std::uint8_t* rowAlpha =
          hasAlpha ? alpha.data() + static_cast<std::size_t>(top) * width : nullptr;
      for (std::size_t x = 0; x < width; ++x, in += bytes, out += 3) {
        // Pixels are little-endian, two bytes at 16 bits and four at 32, and are written blue
        // first; with the 5-5-5 default, 0x7FFF gives 255 in all three.
        std::uint32_t value = std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8;
        if (bytes == 4) value |= std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24;
        out[0] = layout.channels[2].Of(value);
        out[1] = layout.channels[1].Of(value);
        out[2] = layout.channels[0].Of(value);
        if (rowAlpha != nullptr) rowAlpha[x] = layout.channels[3].Of(value);
      }
    }
  }
  return true;
}

// RLE8 and RLE4 data; pixels that the data skips stay black. False when the data ends before
// the end-of-picture code and before the last row.
bool ReadRunLengths(Data data, const Layout& layout, DecodedPicture& picture) {
  const bool four = layout.compression == kRle4;
  const auto width = static_cast<std::int64_t>(layout.width);
  const auto height = static_cast<std::int64_t>(layout.height);
  std::size_t at = layout.pixelOffset;
  std::int64_t x = 0;
  std::int64_t y = 0;  // file row, from the first stored
  // Drops a pixel outside the picture or with an index past the palette, but always moves x on, so
  // the rest of the run keeps its place.
  auto put = [&](std::size_t index) {
    if (x < width && y < height && index < layout.palette.size()) {
      const int top = static_cast<int>(layout.topDown ? y : height - 1 - y);
      std::copy_n(layout.palette[index].data(), 3, picture.Row(top) + 3 * x);
    }
    ++x;
  };
  auto indexAt = [&](std::uint8_t byte, std::size_t i) -> std::size_t {
    if (!four) return byte;
    // RLE4 alternates high and low nibbles: count 3 with byte 0x3A gives indexes 3, 10, 3.
    return i % 2 == 0 ? byte >> 4 : byte & 15;
  };
  while (y < height) {
    if (at + 2 > data.size()) return false;
    const std::uint8_t count = data[at];
    const std::uint8_t value = data[at + 1];
    at += 2;
    if (count > 0) {
      // An encoded run stops at the row's end; what is left of its count is dropped.
      for (std::size_t i = 0; i < count && x < width; ++i) put(indexAt(value, i));
      continue;
    }
    if (value == 0) {  // end of row
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture
      return true;
    } else if (value == 2) {  // move right and up
      if (at + 2 > data.size()) return false;
      // A delta moves x right and y to later file rows; a y at or past the height ends the loop as
      // a success.
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {  // a literal run of `value` indexes, padded to a 16-bit boundary
      // A literal run of 5 RLE4 indexes takes 3 bytes plus 1 pad byte; 3 RLE8 indexes take 3 bytes
      // plus 1.
      const std::size_t bytes = four ? (value + 1u) / 2 : value;
      if (at + bytes > data.size()) return false;
      for (std::size_t i = 0; i < value; ++i) put(indexAt(data[at + (four ? i / 2 : i)], i));
      at += bytes + (bytes & 1);
    }
  }
  return true;
}

}  // namespace

std::optional<DecodedPicture> DecodeBmp(Data data) {
  const std::optional<Layout> layout = ReadLayout(data);
  if (!layout) return std::nullopt;
  if (layout->compression == kJpeg || layout->compression == kPng) {
    // pixelOffset never lies past the end of the data, so the subspan is valid; the wrapped file
    // goes to the matching decoder with none of this header's fields.
    const Data wrapped = data.subspan(layout->pixelOffset);
    return layout->compression == kJpeg ? DecodeJpeg(wrapped) : DecodePng(wrapped);
  }
  if (!KnownKind(*layout)) return std::nullopt;
  std::optional<DecodedPicture> picture = DecodedPicture::Create(layout->width, layout->height);
  if (!picture) return std::nullopt;
  if (layout->compression == kRle8 || layout->compression == kRle4) {
    // Cleared first because runs and deltas can leave pixels unwritten.
    picture->FillBlack();
    if (!ReadRunLengths(data, *layout, *picture)) return std::nullopt;
    return picture;
  }
  // Stays empty unless the layout has an alpha mask, and then the blending below is skipped.
  std::vector<std::uint8_t> alpha;
  if (!ReadRows(data, *layout, *picture, alpha)) return std::nullopt;
  // Many writers leave the alpha bytes zero: a picture without any opaque pixel is shown
  // as if it had no alpha channel.
  if (std::any_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a != 0; })) {
    // Marked only when some pixel is less than fully opaque; alpha of all 255 leaves the picture
    // unmarked.
    if (std::any_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a != 255; })) {
      picture->MarkFlattened();
    }
    const int width = picture->Width();
    for (int top = 0; top < picture->Height(); ++top) {
      std::uint8_t* bgr = picture->Row(top);
      const std::uint8_t* a = alpha.data() + static_cast<std::size_t>(top) * width;
      for (int x = 0; x < width; ++x, bgr += 3) {
        for (int k = 0; k < 3; ++k) bgr[k] = OverBackground(bgr[k], a[x]);
      }
    }
  }
  return picture;
}

}  // namespace platform::convert
