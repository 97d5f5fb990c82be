// Recognising a picture's format by its first bytes.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

// True only when `signature` lies whole at offset `at`; the size check runs first, so memcmp never
// reads past the end and a short buffer gives false.
bool StartsWith(Data data, std::string_view signature, std::size_t at = 0) {
  return data.size() >= at + signature.size() &&
         std::memcmp(data.data() + at, signature.data(), signature.size()) == 0;
}

// HEIF files open with a file-type box naming their brands: the major one at 8, compatible ones
// after the minor version. AVIF is HEIF holding AV1; the other image brands hold HEVC.
std::string_view HeifBrand(Data data) {
  if (!StartsWith(data, "ftyp", 4)) return {};
  // The box size is big-endian in bytes 0 to 3: 00 00 00 1C gives 28.
  const std::size_t boxBytes =
      std::size_t{data[0]} << 24 | std::size_t{data[1]} << 16 | std::size_t{data[2]} << 8 | data[3];
  const std::size_t end = std::min(boxBytes, data.size());
  bool heic = false;
  // The step from 8 goes to 16, skipping the minor version at 12, then moves 4 at a time; a
  // 28-byte box reads 8, 16, 20 and 24.
  for (std::size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4) {
    // An AV1 brand anywhere in the box wins, even after a HEVC brand was seen.
    if (StartsWith(data, "avif", at) || StartsWith(data, "avis", at)) return "AVIF";
    for (const std::string_view brand : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1"}) {
      heic = heic || StartsWith(data, brand, at);
    }
  }
  return heic ? "HEIC" : "";
}

}  // namespace

// The checks run in a fixed order and the first match wins; unknown data gives an empty view. The
// sv literals keep their embedded NUL bytes, which plain string literals would end at.
std::string_view SniffFormat(Data data) {
  using namespace std::string_view_literals;
  if (StartsWith(data, "BM")) return "BMP";
  if (StartsWith(data, "\xFF\xD8\xFF"sv)) return "JPEG";
  if (StartsWith(data, "\x89PNG\r\n\x1A\n"sv)) return "PNG";
  if (StartsWith(data, "II*\0"sv) || StartsWith(data, "MM\0*"sv) || StartsWith(data, "II+\0"sv) ||
      StartsWith(data, "MM\0+"sv)) {
    return "TIFF";
  }
  if (StartsWith(data, "GIF87a") || StartsWith(data, "GIF89a")) return "GIF";
  // WebP is a RIFF container whose form type sits at offset 8.
  if (StartsWith(data, "RIFF") && StartsWith(data, "WEBP", 8)) return "WebP";
  return HeifBrand(data);
}

// Only the JPEG decoder is given rowsDone; any other format that is not recognised gives nullopt.
std::optional<DecodedPicture> DecodePicture(Data data, const RowsDone& rowsDone) {
  const std::string_view format = SniffFormat(data);
  if (format == "BMP") return DecodeBmp(data);
  if (format == "JPEG") return DecodeJpeg(data, rowsDone);
  if (format == "PNG") return DecodePng(data);
  if (format == "TIFF") return DecodeTiff(data);
  if (format == "GIF") return DecodeGif(data);
  if (format == "WebP") return DecodeWebp(data);
  if (format == "HEIC" || format == "AVIF") return DecodeHeif(data);
  return std::nullopt;
}

}  // namespace platform::convert
