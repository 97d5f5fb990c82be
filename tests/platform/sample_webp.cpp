// Lossless WebP sample files, written by libwebp.
#include <webp/encode.h>

#include <vector>

#include "tests/platform/sample_files.h"

namespace nerav::test {

// Lossless encoding keeps every sample, so the decoded colours should equal the input's.
FileBytes WebpLosslessFile(const Rgba& picture, bool alpha) {
  std::uint8_t* output = nullptr;
  std::size_t size = 0;
  if (alpha) {
    size = WebPEncodeLosslessRGBA(picture.samples.data(), picture.width, picture.height,
                                  4 * picture.width, &output);
  } else {
    // Without alpha, the RGBA samples are repacked into a tight RGB buffer with a stride of 3 *
    // width.
    std::vector<std::uint8_t> rgb;
    for (std::size_t i = 0; i < picture.samples.size(); i += 4) {
      rgb.insert(rgb.end(), picture.samples.begin() + static_cast<long>(i),
                 picture.samples.begin() + static_cast<long>(i) + 3);
    }
    size = WebPEncodeLosslessRGB(rgb.data(), picture.width, picture.height, 3 * picture.width,
                                 &output);
  }
  // libwebp allocates the output, which is copied here and released with WebPFree; a failed encode
  // returns size 0, which gives empty bytes.
  FileBytes bytes(output, output + size);
  WebPFree(output);
  return bytes;
}

}  // namespace nerav::test
