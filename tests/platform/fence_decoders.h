// Test-only decoders that misbehave, for the fence to contain: files starting with one of the
// signatures below are "decoded" by them, everything else by the converter.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/convert/decoders.h"

namespace nerav::test {

inline constexpr std::string_view kAbortingFormat = "TEST-ABORT";
inline constexpr std::string_view kHoggingFormat = "TEST-HOG";     // allocates without end
inline constexpr std::string_view kSpinningFormat = "TEST-SPIN";   // computes for ever
inline constexpr std::string_view kSleepingFormat = "TEST-SLEEP";  // never returns, idle
// A 1 × 1 picture whose red sample counts the writable descriptors the decoder holds, and
// whose green sample is 1 when opening a file failed.
inline constexpr std::string_view kInspectingFormat = "TEST-FDS";
// A picture of kStrayWidth × kStrayHeight whose byte x of row y is StraySample(x, y), whose
// decoder reports rows of another canvas, beyond the picture, and later rows while earlier ones
// go untold.
inline constexpr std::string_view kStrayRowsFormat = "TEST-STRAY";
inline constexpr int kStrayWidth = 5;
inline constexpr int kStrayHeight = 300;
inline std::uint8_t StraySample(int x, int y) {
  return static_cast<std::uint8_t>(7 * x + 3 * y);
}

std::optional<platform::convert::DecodedPicture> DecodeWithTestFormats(
    platform::convert::Data data, const platform::convert::RowsDone& rowsDone);

}  // namespace nerav::test
