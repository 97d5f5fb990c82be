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

std::optional<Canvas> DecodePicture(Data data, const RowsDone& rowsDone) {
  using namespace std::string_view_literals;
  if (StartsWith(data, "BM")) return DecodeBmp(data);
  if (StartsWith(data, "\xFF\xD8\xFF"sv)) return DecodeJpeg(data, rowsDone);
  if (StartsWith(data, "\x89PNG\r\n\x1A\n"sv)) return DecodePng(data);
  if (StartsWith(data, "II*\0"sv) || StartsWith(data, "MM\0*"sv) || StartsWith(data, "II+\0"sv) ||
      StartsWith(data, "MM\0+"sv)) {
    return DecodeTiff(data);
  }
  if (StartsWith(data, "GIF87a") || StartsWith(data, "GIF89a")) return DecodeGif(data);
  if (StartsWith(data, "RIFF") && StartsWith(data, "WEBP", 8)) return DecodeWebp(data);
  return std::nullopt;
}

}  // namespace platform::convert
