// Fuzz target: any bytes through one of the converter's decoders (chosen at build time by
// NERAV_FUZZ_DECODER), and a small decoded picture through both encoders.
#include <cstddef>
#include <cstdint>

#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"

namespace {
// Encoding takes time in proportion to the picture; small pictures reach every branch.
constexpr std::int64_t kMaxEncodedPixels = 1 << 10;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<platform::convert::DecodedPicture> picture =
      platform::convert::NERAV_FUZZ_DECODER(std::span<const std::uint8_t>(data, size));
  if (picture && std::int64_t{picture->Width()} * picture->Height() <= kMaxEncodedPixels) {
    platform::convert::EncodePng(*picture, 1);
    platform::convert::EncodeJpeg(*picture, {.grey = size % 2 == 0,
                                             .quality = 90,
                                             .optimise = true,
                                             .smoothing = static_cast<int>(size % 101)});
  }
  return 0;
}
