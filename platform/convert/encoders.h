// The converter's encoders: a DecodedPicture to the bytes of a PNG or a JPEG file.
#pragma once

#include <functional>
#include <optional>

#include "platform/convert/decoded_picture.h"

namespace platform::convert {

// Deflate level of the PNG encoder: 1 (fastest) .. 12 (smallest). On a 20-megapixel photo level
// 1 takes about 0.8 s for a file 7 % larger than libpng's default (which takes about 10 s);
// level 2 costs 60 % more time for 4 % less, level 6 three times the time for 6 % less.
inline constexpr int kDefaultPngLevel = 1;

// A PNG with 8-bit RGB samples, rows filtered by a per-row choice of the five PNG filters
// (smallest sum of absolute values) and compressed with libdeflate at `level`. Filtering takes
// two threads, compression one: `besideCompression` (which must not throw), when given, runs
// on a second thread while the rows are compressed, and has ended when EncodePng returns; it
// runs whenever the rows were filtered. An interruption request (platform/interrupt.h) stops
// the filtering, or the wait for the compression (whose libdeflate call then ends on its own
// thread), and the encoder answers nullopt within milliseconds.
std::optional<Bytes> EncodePng(const DecodedPicture& picture, int level = kDefaultPngLevel,
                               const std::function<void()>& besideCompression = {});

// The fast PNG writer: the same 8-bit RGB PNG, each row's filter chosen from a sample of the
// row, compressed in bands of rows on all cores (each band a part of the one zlib stream) by
// Deflate blocks that hold only Huffman-coded bytes and runs of one byte, with codes built per
// block. On a 20 MP photo it takes about 40 % of level 1's processor time, for a file 7 %
// smaller (screenshots: about a fifth larger). `besideCompression` as for EncodePng. Always
// gives a file; the optional matches EncodePng's.
std::optional<Bytes> EncodePngFast(const DecodedPicture& picture,
                                   const std::function<void()>& besideCompression = {});

struct JpegSettings {
  bool grey = false;
  int quality = 75;       // 1..100
  bool optimise = false;  // optimised Huffman tables
  int smoothing = 0;      // 0..100
};

// Why an encoder gave no file.
enum class EncodeFailure {
  kNoMemory,     // an allocation failed
  kTooLarge,     // a side is beyond what the format holds
  kInterrupted,  // an interruption request (platform/interrupt.h) stopped it
  kLibrary,      // any other failure of the library
};

// The longest side a JPEG file may have.
inline constexpr int kMaxJpegSide = 65500;

// A baseline JPEG, 4:2:0 colour or one grey component. Nullopt when it cannot be made or an
// interruption request stopped it, with why in `failure` when given.
std::optional<Bytes> EncodeJpeg(const DecodedPicture& picture, const JpegSettings& settings,
                                EncodeFailure* failure = nullptr);

}  // namespace platform::convert
