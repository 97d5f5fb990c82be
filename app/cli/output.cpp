// Writing the result picture of `nerav bitmap` by the output name's extension.
#include "app/cli/output.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <new>

#include "bitmap/interrupt.h"
#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"
#include "platform/file.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

namespace convert = platform::convert;

// JPEG outputs: best quality, optimised Huffman tables, no smoothing.
constexpr int kJpegQuality = 100;
constexpr int kJpegSmoothing = 0;

// Case-insensitive suffix test, so "OUT.PNG" matches ".png"; a name shorter than the suffix never
// matches.
bool EndsWithNoCase(const std::string& name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<long>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

WriteResult Interrupted() {
  return {.status = WriteStatus::kInterrupted};
}

// The outcome of a writer that failed with errno set, or was interrupted.
WriteResult CannotWrite(int error) {
  // An interrupt takes precedence over errno, so an interrupted write is never reported as an I/O
  // error.
  if (InterruptRequested()) return Interrupted();
  return {.status = WriteStatus::kCannotWrite, .error = error};
}

WriteResult Replace(const std::string& path, const platform::Bytes& bytes) {
  platform::ReplacingWriter writer(path);
  // Both the write and the commit must succeed; either failure reports the writer's own error
  // code.
  if (writer.Write(bytes) && writer.Commit()) return {};
  return CannotWrite(writer.Error());
}

// Encodes the picture with `encode` (a DecodedPicture to the file's bytes, or nullopt with why) and
// writes it; an allocation that fails on the way is told as such.
template <typename Encode>
WriteResult EncodeAndWrite(Bitmap& picture, const std::string& path, const Encode& encode) {
  std::optional<platform::Bytes> bytes;
  convert::EncodeFailure failure = convert::EncodeFailure::kLibrary;
  try {
    // The picture travels as BMP bytes, then a decoded canvas, then the encoder's bytes, and
    // finally the file, with an interrupt check between the steps.
    platform::Bytes bmp = picture.ToBmpBytes();
    if (InterruptRequested()) return Interrupted();
    const std::optional<convert::DecodedPicture> canvas = convert::DecodeBmp(bmp);
    // Swapping with an empty buffer frees the BMP bytes before encoding, so they are not held
    // alongside the canvas and the encoded output.
    platform::Bytes().swap(bmp);
    // A BMP that fails to decode is reported as a memory shortage.
    if (!canvas) return {.status = WriteStatus::kNoMemory};
    if (InterruptRequested()) return Interrupted();
    bytes = encode(*canvas, failure);
  } catch (const std::bad_alloc&) {
    return {.status = WriteStatus::kNoMemory};
  }
  if (InterruptRequested()) return Interrupted();
  if (!bytes) {
    switch (failure) {
      case convert::EncodeFailure::kNoMemory:
        return {.status = WriteStatus::kNoMemory};
      case convert::EncodeFailure::kTooLarge:
        return {.status = WriteStatus::kTooLarge};
      case convert::EncodeFailure::kInterrupted:
        return Interrupted();
      case convert::EncodeFailure::kLibrary:
        return {.status = WriteStatus::kCannotWrite};
    }
  }
  return Replace(path, *bytes);
}

}  // namespace

std::optional<OutputWriter> FindOutputWriter(const std::string& name) {
  // "-" writes nothing and reports success.
  if (name == "-") return [](Bitmap&, const std::string&) { return WriteResult{}; };
  if (EndsWithNoCase(name, ".bmp")) {
    return [](Bitmap& picture, const std::string& path) {
      errno = 0;
      // errno is cleared first so that a failure which sets no errno reaches DescribeWriteFailure
      // as 0 and is printed without a reason.
      return picture.SaveBmp(path) ? WriteResult{} : CannotWrite(errno);
    };
  }
  if (EndsWithNoCase(name, ".png")) {
    return [](Bitmap& picture, const std::string& path) {
      return EncodeAndWrite(
          picture, path,
          [](const convert::DecodedPicture& canvas, convert::EncodeFailure& failure) {
            auto png = convert::EncodePng(canvas);
            // The PNG encoder gives no reason for failing, so any failure is counted as a memory
            // shortage.
            if (!png) failure = convert::EncodeFailure::kNoMemory;
            return png;
          });
    };
  }
  if (EndsWithNoCase(name, ".jpg") || EndsWithNoCase(name, ".jpeg")) {
    return [](Bitmap& picture, const std::string& path) {
      return EncodeAndWrite(
          picture, path,
          [](const convert::DecodedPicture& canvas, convert::EncodeFailure& failure) {
            return convert::EncodeJpeg(
                canvas, {.quality = kJpegQuality, .optimise = true, .smoothing = kJpegSmoothing},
                &failure);
          });
    };
  }
  // Any other extension gets no writer, and the caller decides what to report.
  return std::nullopt;
}

std::string DescribeWriteFailure(const WriteResult& result, const std::string& name) {
  const std::string quoted = "'" + platform::Printable(name) + "'";
  switch (result.status) {
    case WriteStatus::kNoMemory:
      return "not enough memory to write " + quoted;
    case WriteStatus::kTooLarge:
      return "cannot write " + quoted + ": JPEG sides are at most " +
             std::to_string(convert::kMaxJpegSide);
    case WriteStatus::kCannotWrite:
      return "cannot write " + quoted +
             (result.error != 0 ? ": " + platform::ErrorText(result.error) : std::string());
    case WriteStatus::kWritten:
    // These statuses fall through to the generic "cannot write" text below.
    case WriteStatus::kInterrupted:
      break;
  }
  return "cannot write " + quoted;
}

}  // namespace nerav::cli
