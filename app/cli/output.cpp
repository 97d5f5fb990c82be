// Writing the result picture of `nerav bitmap` by the output name's extension.
#include "app/cli/output.h"

#include <algorithm>
#include <cctype>

#include "platform/convert.h"

namespace nerav::cli {
namespace {

// JPEG outputs: best quality, optimised Huffman tables, no smoothing.
constexpr int kJpegQuality = 100;
constexpr int kJpegSmoothing = 0;

bool EndsWithNoCase(const std::string& name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<long>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

std::optional<OutputWriter> FindOutputWriter(const std::string& name) {
  if (name == "-") return [](Bitmap&, const std::string&) { return true; };
  if (EndsWithNoCase(name, ".bmp")) {
    return [](Bitmap& picture, const std::string& path) { return picture.SaveBmp(path); };
  }
  if (EndsWithNoCase(name, ".png")) {
    return [](Bitmap& picture, const std::string& path) {
      return platform::ConvertMemoryToPng(picture.ToBmpBytes(), path) == platform::kConvertOk;
    };
  }
  if (EndsWithNoCase(name, ".jpg") || EndsWithNoCase(name, ".jpeg")) {
    return [](Bitmap& picture, const std::string& path) {
      return platform::ConvertMemoryToJpeg(picture.ToBmpBytes(), path, false, kJpegQuality, true,
                                           kJpegSmoothing) == platform::kConvertOk;
    };
  }
  return std::nullopt;
}

}  // namespace nerav::cli
