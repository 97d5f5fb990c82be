// Recognising a picture's format by its first bytes.
#include <cstring>
#include <string_view>

#include "platform/convert/decoders.h"

namespace platform::convert {
namespace {

bool StartsWith(Data data, std::string_view signature, std::size_t at = 0) {
  return data.size() >= at + signature.size() &&
         std::memcmp(data.data() + at, signature.data(), signature.size()) == 0;
}

}  // namespace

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
  if (StartsWith(data, "RIFF") && StartsWith(data, "WEBP", 8)) return "WebP";
  return {};
}

std::optional<Canvas> DecodePicture(Data data, const RowsDone& rowsDone) {
  const std::string_view format = SniffFormat(data);
  if (format == "BMP") return DecodeBmp(data);
  if (format == "JPEG") return DecodeJpeg(data, rowsDone);
  if (format == "PNG") return DecodePng(data);
  if (format == "TIFF") return DecodeTiff(data);
  if (format == "GIF") return DecodeGif(data);
  if (format == "WebP") return DecodeWebp(data);
  return std::nullopt;
}

}  // namespace platform::convert
